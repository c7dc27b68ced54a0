// The enable rules of a run, as the enable-rule column of the document's command table names them:
// pause is enabled only while the document's run goes on; start, reset and the settings dialogs only
// while it is stopped.
#pragma once

#include "platform/core/types.h"

class CKDocument;

BOOL WhileRunning(const CKDocument& document);
BOOL WhileStopped(const CKDocument& document);
