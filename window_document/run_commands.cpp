// The command rules of a run, and whether a command is enabled now.
#include "window_document/run_commands.h"

#include "res/resource_ids.h"
#include "simulation/simulation.h"

RunRule RunRuleOf(UINT commandId) {
    switch (commandId) {
    case res::ID_SETTINGS_PAUSE:
        return RunRule::WhileRunning;
    case res::ID_SETTINGS_START:
    case res::ID_SETTINGS_RESET:
    case res::ID_SETTINGS_OBJECTS:
    case res::ID_SETTINGS_RANDOM_OBJECTS:
    case res::ID_SETTINGS_SCREEN:
    case res::ID_SETTINGS_TIMER:
    case res::ID_SETTINGS_COLORS:
    case res::ID_SETTINGS_DRAW_MODE:
        return RunRule::WhileStopped;
    default:
        return RunRule::Always;
    }
}

BOOL IsCommandEnabled(UINT commandId, const CKSimulation& simulation) {
    switch (RunRuleOf(commandId)) {
    case RunRule::WhileRunning:
        return simulation.timer.IsRunning();
    case RunRule::WhileStopped:
        return !simulation.timer.IsRunning();
    case RunRule::Always:
        break;
    }
    return TRUE;
}
