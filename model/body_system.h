// CKBodySystem: the storage of a body list and its integrator state: the current bodies, the
// integrator's working and rate arrays, the matrix of pair-distance cubes, the constant G, the clock
// and the unit time. CKBodyList adds the stored forms on top of it.
//
// `bodies` is the state that is shown and stored; `work` and `rates` belong to the integrator
// (integrator.cpp): in `rates`, `position` holds the rate of change of position and `velocity` that
// of velocity. `count` and the arrays change only through Resize, Clear and SetCount (and
// assignment, which uses them); the other fields may be read and written directly, but constantG and
// unitTime reach the document's lists only through assignment, which keeps them in range.
//
// Memory. How the rates are evaluated is set for the whole program (integration_settings.h). The
// plain reference loops keep the cubes matrix, count × count doubles (800 MB at 9999 bodies); the
// fast paths, the default, compute each pair's distance when they need it and keep only the state
// columns, 28 doubles per body (2.2 MB at 9999 bodies). Each is allocated on the first derivative evaluation
// that uses it after a Resize, not by Resize itself, so a list that never integrates (a dialog's copy, the
// initial state, a fresh random list) holds neither; Resize, Clear and copying drop both, and an
// evaluation on a fast path drops the matrix. Their contents are rewritten by every evaluation, or
// by the start of every Step and Advance, before they are read, so when they are allocated does not
// change any result. When memory cannot
// be had, std::bad_alloc reaches the caller and `count` always agrees with the arrays: Resize (and so
// SetCount and assignment to a different count) leaves the system empty, with count 0 and no
// arrays; an integration that cannot get its memory leaves count and the arrays as they were, and
// since the matrix or the columns are had on the first evaluation, before anything moves, a Tick
// that fails for them changes nothing.
#pragma once

#include "model/body.h"
#include "model/rate_columns.h"
#include "platform/core/types.h"

#include <memory>

constexpr UINT kMaxBodies = 9999; // the largest count SetCount accepts
// The counts a user may give a list (the object and random objects dialogs, the batch mode).
constexpr CKRange<UINT> kBodyCountRange{1, kMaxBodies};
// The constants that assignment copies, and the dialogs accept.
constexpr CKRange<double> kConstantGRange{0.00001, 99999.99999};
constexpr CKRange<double> kUnitTimeRange{0.0001, 999.9999};
// The softening lengths a list takes: 0 is Newton's point masses.
constexpr CKRange<double> kSofteningRange{0.0, 999999.99999};
constexpr int kSubsteps = 5; // Runge–Kutta steps per Advance

struct CKStateColumns;

class CKBodySystem {
public:
    explicit CKBodySystem(UINT n);
    // Copies the constants, the clock and the lost energy as they are, then the three body arrays; no
    // cubes or columns.
    CKBodySystem(const CKBodySystem& other);
    // Copies the body arrays, the clock, the merging and the lost energy; constantG, unitTime and
    // softening only when the other's are in range.
    CKBodySystem& operator=(const CKBodySystem& other);

    virtual ~CKBodySystem();
    // Gives an empty system (after construction or Clear) n default bodies in each array, none
    // when n is 0.
    virtual void Resize(UINT n);
    // Releases every array; count becomes 0. The constants and the clock stay.
    virtual void Clear();

    // Changes the number of bodies, keeping the first min(n, count) of each array; ignored when n is
    // the current count, 0, or above kMaxBodies.
    void SetCount(UINT n);
    // Clock and lost energy to zero and work = bodies: the state from which a run starts.
    void ResetRun();
    // Exchanges everything with other; never fails, so a list prepared aside can be put in place
    // without any chance of being left half changed.
    void Swap(CKBodySystem& other) noexcept;

    // The integrator, in integrator.cpp.
    // Fills rates from the masses and positions in work, on the path in force; the plain path also
    // fills cubes.
    void ComputeDerivatives();
    // One classical Runge–Kutta step of length h from bodies; the result is left in work.
    void Step(double h);
    // kSubsteps steps from time to targetTime, copying work into bodies after each.
    void Advance();

    UINT count = 0;
    std::unique_ptr<CKBody[]> bodies;
    std::unique_ptr<CKBody[]> work;
    std::unique_ptr<CKBody[]> rates;
    std::unique_ptr<double[]> cubes;       // row-major count × count; the diagonal is never used
    std::unique_ptr<double[]> rateColumns; // the fast paths' columns (state_columns.h)
    double constantG = 1.0;
    double time = 0.0;
    double targetTime = 0.0;
    double unitTime = 0.5;
    // Softening length ε: with ε > 0 each pair's cube is s·√s with s = r² + ε² (integrator.cpp).
    double softening = 0.0;
    // Bodies that touch become one after every tick (body_merging.cpp).
    bool mergeOnContact = false;
    // The energy that merges have taken out since ResetRun (energy_check.h).
    double lostEnergy = 0.0;

private:
    // The reference loops (integrator.cpp).
    void ComputeDerivativesPlain();
    void AllocateCubes();
    // The fast paths with `kernel`, range by range of bodies on the integration pool
    // (block_integrator.cpp): one evaluation, and `steps` steps of length h, which with `advance`
    // also take the clock forward and leave the result in bodies, as Advance does.
    void ComputeDerivativesInBlocks(RateKernel kernel);
    void StepInBlocks(RateKernel kernel, double h, int steps, bool advance);
    // The fast paths' columns over rateColumns, had on first use.
    CKStateColumns StateColumns();
    void LoadStateColumns(const CKStateColumns& columns, bool step) const;
};
