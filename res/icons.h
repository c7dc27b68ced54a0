// The icons: 128 the application's (main frame, about box), 129 the document type's (document
// windows, the shell's file type). 32 x 32 pixels each.
#pragma once

#include "res/pictures.h"

#include "platform/core/types.h"

namespace res {

// The icon with this resource id, or nullptr.
const Picture* FindIcon(UINT id);

} // namespace res
