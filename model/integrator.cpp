// The N-body integrator of CKBodySystem: Newtonian attraction between every pair of bodies,
// integrated with the classical fourth-order Runge–Kutta method, kSubsteps steps per Advance.
//
// The plain loops of ComputeDerivativesPlain and of Step are the reference: the fast paths
// (block_integrator.cpp), which run the steps over columns of the state, must give the same bits, so
// each expression keeps the order of operations written here. Every vector that is assigned to a rate or to
// the working state passes IsInRange first; a candidate out of range or non-finite is dropped and the vector
// keeps its previous value. That rule alone handles close encounters: two bodies at one point give a zero
// cube, an infinite factor (IEEE division, which never traps) and a NaN term, which the check drops, so
// coincident bodies exert no force on each other. With a softening length the cube of every pair is
// positive, and coincident bodies still exert none: their difference, and so their term, is 0.
#include "model/body_system.h"

#include "model/integration_settings.h"

#include <cmath>
#include <vector>

namespace {

// The weighted sum k1 + 2·k2 + 2·k3 + k4 of one body's rates over the four stages of a step.
struct WeightedRates {
    CKVector3 position;
    CKVector3 velocity;
};

// W = X + factor·D for every body, each vector through its range check.
void SetTrialState(CKBody* w, const CKBody* x, const CKBody* d, UINT n, double factor) {
    for (UINT i = 0; i < n; ++i) {
        w[i].SetPosition(x[i].position + d[i].position * factor);
        w[i].SetVelocity(x[i].velocity + d[i].velocity * factor);
    }
}

// S = S + weight·D for every body.
void AddRates(std::vector<WeightedRates>& sums, const CKBody* d, double weight) {
    for (std::size_t i = 0; i < sums.size(); ++i) {
        sums[i].position = sums[i].position + d[i].position * weight;
        sums[i].velocity = sums[i].velocity + d[i].velocity * weight;
    }
}

} // namespace

void CKBodySystem::ComputeDerivatives() {
    if (const RateKernel kernel = CurrentRateKernel())
        ComputeDerivativesInBlocks(kernel);
    else
        ComputeDerivativesPlain();
}

void CKBodySystem::ComputeDerivativesPlain() {
    const std::size_t n = count;
    if (n == 0)
        return;
    if (!cubes)
        AllocateCubes();

    // Softened, a pair's cube is s·√s with s = r² + ε², r² summed as Length sums it.
    const double softening2 = softening * softening;
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t i = a + 1; i < n; ++i) {
            double cube;
            if (softening == 0.0) {
                const CKReal distance((work[a].position - work[i].position).Length());
                cube = Cube(distance).value;
            } else {
                const double s = (work[a].position - work[i].position).LengthSquared() + softening2;
                cube = s * std::sqrt(s);
            }
            cubes[a * n + i] = cube;
            cubes[i * n + a] = cube;
        }
    }

    for (std::size_t b = 0; b < n; ++b) {
        CKBody& rate = rates[b];
        rate.SetPosition(work[b].velocity);
        rate.SetVelocity(CKVector3(0.0, 0.0, 0.0));
        for (std::size_t s = 0; s < n; ++s) {
            if (s == b)
                continue;
            const double k = (work[s].mass.value * constantG) / cubes[b * n + s];
            const CKVector3 term = (work[s].position - work[b].position) * k;
            rate.SetVelocity(rate.velocity + term);
        }
    }
}

void CKBodySystem::Step(double h) {
    if (const RateKernel kernel = CurrentRateKernel()) {
        StepInBlocks(kernel, h, 1, false);
        return;
    }
    const CKBody* x = bodies.get();
    CKBody* w = work.get();
    const CKBody* d = rates.get();
    std::vector<WeightedRates> sums(count);

    ComputeDerivativesPlain(); // k1, from w == x
    for (UINT i = 0; i < count; ++i)
        sums[i] = {d[i].position, d[i].velocity};

    SetTrialState(w, x, d, count, h * 0.5);
    ComputeDerivativesPlain(); // k2
    AddRates(sums, d, 2.0);

    SetTrialState(w, x, d, count, h * 0.5);
    ComputeDerivativesPlain(); // k3
    AddRates(sums, d, 2.0);

    SetTrialState(w, x, d, count, h);
    ComputeDerivativesPlain(); // k4
    AddRates(sums, d, 1.0);

    const double sixth = h * (1.0 / 6);
    for (UINT i = 0; i < count; ++i) {
        w[i].SetPosition(x[i].position + sums[i].position * sixth);
        w[i].SetVelocity(x[i].velocity + sums[i].velocity * sixth);
    }
}

void CKBodySystem::Advance() {
    const double h = (targetTime - time) * 0.2;
    if (const RateKernel kernel = CurrentRateKernel()) {
        StepInBlocks(kernel, h, kSubsteps, true);
        time = targetTime;
        return;
    }
    for (int step = 0; step < kSubsteps; ++step) {
        Step(h);
        time = time + h;
        for (UINT i = 0; i < count; ++i)
            bodies[i] = work[i];
    }
    time = targetTime;
}
