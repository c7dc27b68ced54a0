// The batch options applied in the order and through the operations of the window's commands.
#include "app/batch_settings.h"

#include "app/batch_options.h"
#include "simulation/random_objects.h"
#include "simulation/settings_commands.h"
#include "simulation/simulation.h"

namespace {

// The objects dialog edits a copy of the current list, which the document then installs.
void ApplyListValues(CKSimulation& simulation, const BatchOptions& options) {
    // With neither option given, the document's list is left alone rather than installed again.
    if (!options.constantG && !options.unitTime)
        return;
    // The copy carries over the bodies and whichever of the two values the options leave out.
    CKBodyList bodies(simulation.current);
    if (options.constantG)
        bodies.constantG = *options.constantG;
    if (options.unitTime)
        bodies.unitTime = *options.unitTime;
    simulation.SetBodies(bodies);
}

// The screen dialog's fields, those the options give replaced.
void ApplyScreenValues(CKScreen& screen, const BatchOptions& options) {
    // Starting from the screen's present fields keeps the values the options leave out; with none
    // given, the same fields are applied again.
    CKScreenSettings fields = ScreenOf(screen);
    if (options.world)
        fields.world = *options.world;
    if (options.screenPosition)
        fields.screenPosition = *options.screenPosition;
    if (options.eyeDistance)
        fields.eyeDistance = *options.eyeDistance;
    if (options.eyeSeparation)
        fields.eyeSeparation = *options.eyeSeparation;
    if (options.axis)
        fields.axis = *options.axis;
    ApplyScreen(screen, fields);
}

// Called even when neither option is given; the simulation then gets its own timer values back.
void ApplyTimerValues(CKSimulation& simulation, const BatchOptions& options) {
    CKTimerSettings timer = TimerOf(simulation);
    if (options.interval)
        timer.interval = *options.interval;
    if (options.ticksPerDraw)
        timer.ticks = *options.ticksPerDraw;
    ApplyTimer(simulation, timer);
}

} // namespace

std::string ApplyBatchSettings(CKSimulation& simulation, const BatchOptions& options) {
    // The random bodies go in first because later steps read the current list: the --fixed check
    // counts its bodies, and the list values are set on a copy of it.
    if (options.randomCount) {
        const CKBodyList fresh(*options.randomCount, options.mass, options.position, options.velocity);
        InstallRandomBodies(simulation, fresh, options.colorMode);
    }
    const UINT n = simulation.current.count;
    // The option holds an index from 0, the message a number from 1: with n = 3, index 3 is
    // refused as body 4. Negative values skip the check, and must be tested before the cast, which
    // would turn -1 into a huge number.
    if (options.fixedDisplay && *options.fixedDisplay >= 0 && UINT(*options.fixedDisplay) >= n)
        return (n == 0 ? std::string("--fixed takes com or none for a document without bodies")
                       : "--fixed takes a body from 1 to " + std::to_string(n) + ", com or none") +
               ": " + std::to_string(*options.fixedDisplay + 1);
    ApplyListValues(simulation, options);
    if (options.softening || options.merge) {
        CKPhysicsSettings physics = PhysicsOf(simulation);
        if (options.softening)
            physics.softening = *options.softening;
        if (options.merge)
            physics.merge = true;
        ApplyPhysics(simulation, physics);
    }
    ApplyScreenValues(simulation.screen, options);
    if (options.trail || options.centerOfMass || options.fixedDisplay) {
        CKDrawMode mode = DrawModeOf(simulation);
        // Trails can be switched on or off here, the centre of mass only on; without its option
        // the document's choice stays.
        if (options.trail)
            mode.leaveTrails = *options.trail;
        if (options.centerOfMass)
            mode.drawCenterOfMass = true;
        if (options.fixedDisplay)
            mode.fixedIndex = *options.fixedDisplay;
        ApplyDrawMode(simulation, mode);
    }
    if (options.background) {
        CKColorSettings colors = ColorsOf(simulation);
        colors.background = *options.background;
        ApplyColors(simulation, colors);
    }
    ApplyTimerValues(simulation, options);
    return {};
}
