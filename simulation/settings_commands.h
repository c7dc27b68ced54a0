// The settings that the document's commands take from their dialogs, read from and applied to a
// simulation in one place: the window's commands hand them to the dialogs and apply what comes back,
// and the batch mode applies its options through the same functions, so both reach the same states.
// The screen dialog applies its fields to its copy of the screen through ApplyScreen, as the batch
// mode does to the document's.
#pragma once

#include "display/screen.h"
#include "model/real_rect.h"
#include "platform/core/types.h"
#include "simulation/draw_mode.h"
#include "simulation/timer_settings.h"

#include <cstdint>
#include <vector>

class CKSimulation;

// The drawing mode as the dialog shows it (the fixed index read through EffectiveFixedIndex), for
// the current bodies.
CKDrawMode DrawModeOf(const CKSimulation& simulation);
// Trails in both views, the centre-of-mass marker and the fixed display.
void ApplyDrawMode(CKSimulation& simulation, const CKDrawMode& mode);

// The colours of the colour dialog: one per body, the background and the centre-of-mass marker's.
struct CKColorSettings {
    std::vector<COLORREF> bodies;
    COLORREF background = 0;
    COLORREF centre = 0;
};

// The colours of the left view's table (both tables hold the same colours).
CKColorSettings ColorsOf(const CKSimulation& simulation);
// The colours into both views' tables; `bodies` holds one colour per body.
void ApplyColors(CKSimulation& simulation, const CKColorSettings& colors);

// The physics beyond point masses: the softening length of the forces and merging on contact.
struct CKPhysicsSettings {
    double softening = 0.0;
    bool merge = false;
};

// The physics of the current bodies.
CKPhysicsSettings PhysicsOf(const CKSimulation& simulation);
// Into the current and the initial bodies, in place: a paused run goes on from where it is with
// them, and reset keeps them.
void ApplyPhysics(CKSimulation& simulation, const CKPhysicsSettings& physics);

// The fields of the screen dialog: the world rectangle, the depth of the screen plane, the eyes'
// distance from it and their separation, and the viewing axis (a CKScreen::Axis, or any other value
// as read from a file).
struct CKScreenSettings {
    CKRealRect world;
    double screenPosition = 0.0;
    double eyeDistance = 0.0;
    double eyeSeparation = 0.0;
    std::int32_t axis = CKScreen::AxisZ;
};

CKScreenSettings ScreenOf(const CKScreen& screen);
// In this order: the world rectangle as a whole (the mapping follows), the screen position, the eye
// distance and separation, the eyes placed again, then the axis. The view size stays.
void ApplyScreen(CKScreen& screen, const CKScreenSettings& settings);

// The timer settings of the timer dialog: the display interval and the ticks per interval.
CKTimerSettings TimerOf(const CKSimulation& simulation);
// Interval and ticks; a running timer keeps its period until the next start.
void ApplyTimer(CKSimulation& simulation, const CKTimerSettings& timer);
