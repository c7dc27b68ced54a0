// Which commands a run leaves enabled: pause only while running; start, reset and the six settings
// dialogs only while stopped; everything else always. The document's command-update handler asks here.
#pragma once

#include "platform/core/types.h"

class CKSimulation;

enum class RunRule { Always, WhileRunning, WhileStopped };

RunRule RunRuleOf(UINT commandId);
BOOL IsCommandEnabled(UINT commandId, const CKSimulation& simulation);
