// CKSimulation: the model of one document. It holds the current bodies (advanced by the run, drawn,
// saved and exported) and the initial bodies (restored by reset), the screen through which both views
// look, the timer settings, one colour table per view and the drawing mode, and the window timer of
// its run. It reads and writes the document file (.Kvi) and the text data file, advances the run one
// timer message at a time and draws the bodies into the two views, fully (a repaint) or
// incrementally (a drawing pass of the run).
//
// A timer message can also be handled in two halves, so that its integration runs on another thread:
// BeginTick copies the current bodies into a job, the job is computed elsewhere, and FinishTick puts
// the result in place and draws. Every installation of bodies (SetBodies, a load, an import) starts a
// new generation, so a job begun before one is recognised and dropped.
//
// Invariant after every installation, load and import: `current` and `initial` hold the same number
// of bodies n, and both colour tables hold n + 1 markers (the last for the centre of mass). A list
// that merges on contact loses bodies during a run: each merge takes the leaving body's marker out
// of both tables, so that they always hold one marker per current body and the centre of mass, and
// reset gives the initial bodies their colours back. The document file of softened or merging bodies
// ends with the physics block (physics_block.h), which also keeps their G and unit time.
#pragma once

#include "display/screen.h"
#include "model/body_list.h"
#include "simulation/color_table.h"
#include "simulation/draw_mode.h"
#include "simulation/run_timer.h"
#include "simulation/tick_job.h"
#include "simulation/timer_settings.h"
#include "simulation/trail_history.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CDC;
class CWnd;

class CKSimulation final : public CKValue {
public:
    static constexpr UINT kDefaultBodyCount = 2;

    CKSimulation();
    CKSimulation(const CKSimulation&) = delete;
    CKSimulation& operator=(const CKSimulation&) = delete;

    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    // Installs a copy of `list` as the initial and the current bodies, with both clocks at zero, and
    // sizes the colour tables to match. All or nothing: when memory runs out (std::bad_alloc) the
    // simulation is left as it was.
    void SetBodies(const CKBodyList& list);

    std::int32_t EffectiveFixedIndex() const;
    std::optional<CKVector3> ReferencePoint() const;

    // A position, reduced by the reference point when there is one, projected for the eye.
    CKVector2 ProjectBody(const CKVector3& position, const std::optional<CKVector3>& reference,
                          Eye eye) const;

    // Redraws one view after its background was erased: one dot per marker, after the kept trails
    // when trails are kept and the view's table leaves trails.
    void DrawAll(CDC& dc, Eye eye);
    // One drawing pass of the run into both views (either may be null), the left view first.
    void DrawFrame(CWnd* left, CWnd* right);
    // One timer message: an integrator tick, and a drawing pass on every `ticks`-th message.
    void Tick(CWnd* left, CWnd* right);

    // The integration of a timer message on a copy of the current bodies; std::bad_alloc when the
    // copy cannot be had. The run that launches it knows that it is out (threaded_run.h).
    std::shared_ptr<CKTickJob> BeginTick() const;
    // The rest of the timer message once the job is computed: its bodies become the current ones,
    // the message is counted and, on every `ticks`-th, drawn. A job that failed rethrows its failure
    // and a job of an earlier generation is dropped (false); either way nothing changes.
    bool FinishTick(CKTickJob& job, CWnd* left, CWnd* right);
    // A single step while paused, once its job is computed: as FinishTick, but drawn whatever the
    // count, which it leaves alone.
    bool FinishStep(CKTickJob& job, CWnd* left, CWnd* right);
    // The timer messages whose ticks were completed since the bodies were installed.
    std::uint64_t Messages() const { return messages; }
    // Changes with every installation of bodies.
    std::uint64_t BodiesGeneration() const { return bodiesGeneration; }

    CKBodyList current;
    CKBodyList initial;
    CKScreen screen;
    CKTimerSettings timer;
    // The window timer of the run, set from `timer` (run_loop.h); run state, never stored.
    CKRunTimer runTimer;
    CKColorTable leftColors;
    CKColorTable rightColors;
    bool drawCenterOfMass = false;
    std::int32_t fixedIndex = FixNone;

    // Kept trails, opt-in: while on and a table leaves trails, every drawing pass (and the repaint
    // that starts them) goes into the history, and a repaint draws the history again under the
    // screen's mapping of the moment. Off (the default) forgets the history. An installation of
    // bodies and a pass without trails forget it too.
    void SetKeepTrails(bool keep);
    bool KeepsTrails() const { return keepTrails; }
    const CKTrailHistory& KeptTrails() const { return trailHistory; }

private:
    // One pass of the kept trails: what DrawMarkers marks, reduced by the reference point. Without
    // the memory for it the history is forgotten rather than the run stopped.
    void KeepPass(const std::optional<CKVector3>& reference) noexcept;
    void DrawKeptTrails(CDC& dc, Eye eye, const CKColorTable& table) const;

    // Set while Tick runs, so that a message arriving meanwhile (from a drawing that lets the events
    // through) is dropped rather than ticked inside the tick.
    bool ticking = false;
    // The bodies and colour tables of an installation, prepared aside so that putting them in place
    // cannot fail.
    struct Installation;
    Installation Prepare(const CKBodyList& list) const;
    void Commit(Installation& installation) noexcept;
    // The rest of a timer message after its integrator tick.
    void CountAndDraw(CWnd* left, CWnd* right);
    // The computed job's bodies in place of the current ones; false for a job of an earlier generation.
    bool TakeJob(CKTickJob& job);
    // Follows the merges of a tick in the colour tables and the fixed display.
    void ApplyMerges(const std::vector<CKMerge>& merges);

    // Draws the markers of one table for one eye: Plot for a repaint, MoveTo for a pass of the run.
    template <typename Mark>
    void DrawMarkers(CKColorTable& table, const std::optional<CKVector3>& reference, Eye eye, Mark mark);
    // Puts in place what a load or an import read into copies of its own, so that one that fails
    // part way (a file cut short, invalid data) leaves the simulation as it was.
    void Install(const CKBodyList& bodies, const CKColorTable& colors, const CKScreen& readScreen,
                 const CKTimerSettings& readTimer, BYTE centerFlag, std::int32_t fixed);

    std::uint64_t bodiesGeneration = 0;
    std::uint64_t messages = 0;
    // The dots of merged-away bodies, per eye, that the next drawing pass paints over unless they
    // leave trails; a repaint or an installation forgets them.
    std::vector<POINT> goneDots[2];
    bool keepTrails = false;
    CKTrailHistory trailHistory;
    // The colours of the markers as installed, kept at the first merge since, for reset.
    std::vector<COLORREF> installedColors;
};
