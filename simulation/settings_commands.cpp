// Reading the dialogs' settings from a simulation and applying them to it.
#include "simulation/settings_commands.h"

#include "simulation/simulation.h"

// Copies groups of settings out of a simulation or a screen and back in, so that a caller can read
// a group, edit the copy and apply it whole. What is held twice, the tables of the two views and
// the current and initial bodies, is read from one side and written to both, which keeps the two
// alike. Nothing here asks for a redraw or starts a timer.
CKDrawMode DrawModeOf(const CKSimulation& simulation) {
    CKDrawMode mode;
    mode.leaveTrails = simulation.leftColors.Trail();
    mode.drawCenterOfMass = simulation.drawCenterOfMass;
    mode.fixedIndex = simulation.EffectiveFixedIndex();
    mode.bodyCount = simulation.current.count;
    return mode;
}

void ApplyDrawMode(CKSimulation& simulation, const CKDrawMode& mode) {
    simulation.leftColors.SetTrail(mode.leaveTrails);
    simulation.rightColors.SetTrail(mode.leaveTrails);
    simulation.drawCenterOfMass = mode.drawCenterOfMass;
    simulation.fixedIndex = mode.fixedIndex;
}

CKColorSettings ColorsOf(const CKSimulation& simulation) {
    const UINT n = simulation.current.count;
    const CKColorTable& table = simulation.leftColors;
    CKColorSettings colors;
    colors.bodies.resize(n);
    for (UINT i = 0; i < n; ++i)
        colors.bodies[i] = table.markers[i].color;
    colors.background = table.background;
    // The centre of mass follows the last body: with 3 bodies, markers 0 to 2 are theirs and
    // marker 3 is the centre's.
    colors.centre = table.markers[n].color;
    return colors;
}

void ApplyColors(CKSimulation& simulation, const CKColorSettings& colors) {
    const UINT n = simulation.current.count;
    for (CKColorTable* table : {&simulation.leftColors, &simulation.rightColors}) {
        for (UINT i = 0; i < n; ++i)
            table->markers[i].color = colors.bodies[i];
        table->background = colors.background;
        table->markers[n].color = colors.centre;
    }
}

CKPhysicsSettings PhysicsOf(const CKSimulation& simulation) {
    return {simulation.current.softening, simulation.current.mergeOnContact};
}

// A tick job that is out still carries the old values; CKSimulation::TakeJob puts these back after
// its swap.
void ApplyPhysics(CKSimulation& simulation, const CKPhysicsSettings& physics) {
    for (CKBodyList* list : {&simulation.current, &simulation.initial}) {
        list->softening = physics.softening;
        list->mergeOnContact = physics.merge;
    }
}

CKScreenSettings ScreenOf(const CKScreen& screen) {
    // Filled by position: the three doubles would compile in any order, so they must follow the
    // struct's declaration.
    return {screen.world, screen.screenPosition, screen.eyeDistance, screen.eyeSeparation, screen.mode};
}

void ApplyScreen(CKScreen& screen, const CKScreenSettings& settings) {
    screen.SetWorld(settings.world);
    screen.screenPosition = settings.screenPosition;
    screen.eyeDistance = settings.eyeDistance;
    screen.eyeSeparation = settings.eyeSeparation;
    // After the distance and the separation, so that the eyes are placed with the new values.
    screen.UpdateEyes();
    screen.mode = settings.axis;
}

CKTimerSettings TimerOf(const CKSimulation& simulation) {
    return simulation.timer;
}

void ApplyTimer(CKSimulation& simulation, const CKTimerSettings& timer) {
    simulation.timer.interval = timer.interval;
    simulation.timer.ticks = timer.ticks;
}
