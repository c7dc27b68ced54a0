// The pieces every example document is made of: bodies with their colours, the view of the screen,
// the run's pace, and the one step that turns them into a simulation that saves as a document.
//
// Units are the program's own: G is 1 and a tick advances the clock by 0.5 (the constant G and the
// unit time are not stored in a classic document, so every opened document runs with these). The examples
// are scaled to them, and built with arithmetic and square roots only, so the bytes of the documents
// do not depend on the mathematical library of the machine that makes them.
#pragma once

#include "model/vector.h"
#include "platform/core/types.h"
#include "simulation/simulation.h"

#include <cstdint>
#include <vector>

constexpr double kTickTime = 0.5; // simulation time between two ticks of an opened document

struct ExampleBody {
    double mass;
    CKVector3 position;
    CKVector3 velocity;
    COLORREF color;
};

struct ExampleView {
    CKRealRect world;
    double eyeDistance;
    double eyeSeparation;
    std::int32_t mode = CKScreen::AxisZ; // looking down the z axis onto the x-y plane
};

struct ExamplePace {
    double interval = 0.01;  // seconds per drawing
    std::uint32_t ticks = 1; // ticks per drawing
};

// Shifts positions and velocities so that the centre of mass is at rest at the origin.
void MoveToCentreOfMass(std::vector<ExampleBody>& bodies);

// Turns the bodies about the x axis by the angle whose cosine is 4/5 and sine 3/5 (about 36.9°), so
// that an orbit in the x-y plane is seen from above at a slant and shows its depth in stereo.
void TiltTowardViewer(std::vector<ExampleBody>& bodies);

// Installs bodies, colours (trails on, black background), view and pace in a fresh simulation, with
// the softening length of its forces (0: point masses; otherwise the document keeps it, with G 1 and
// the unit time 0.5, in its physics block).
void Compose(CKSimulation& simulation, const std::vector<ExampleBody>& bodies, const ExampleView& view,
             const ExamplePace& pace = {}, double softening = 0.0);
