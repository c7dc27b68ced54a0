// The enable rules of a run.
#include "window_document/run_commands.h"

#include "window_document/document.h"

BOOL WhileRunning(const CKDocument& document) {
    return document.simulation.runTimer.IsRunning();
}

BOOL WhileStopped(const CKDocument& document) {
    return !document.simulation.runTimer.IsRunning();
}
