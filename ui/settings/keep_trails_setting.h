// Whether the document windows keep their trails through a zoom, a pan, a fit and a resize (the
// checked item of the view menu), kept per user as "Viewing"\"Keep Trails" under the application key:
// a dword, 1 to keep them; a missing value, or one that is not a dword, reads as 0.
#pragma once

#include "platform/core/types.h"

bool KeepTrailsSetting();
// false when the setting could not be written.
bool SaveKeepTrailsSetting(bool keep);
