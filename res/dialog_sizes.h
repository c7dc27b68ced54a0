// The dialog templates' sizes for the languages whose texts need more room than the Japanese ones:
// per language and dialog, its width and the controls that move or widen, each by its place in the
// template's control list, so that every translated text fits its control. A dialog without an
// entry keeps its template's geometry.
#pragma once

#include "platform/core/types.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace res {

struct ControlPlace {
    std::size_t control; // index in the template's controls
    short x, cx;         // the new left edge and width, in dialog units
};

struct DialogSize {
    const char* language; // "en"
    UINT dialog;          // template id
    short cx;             // the dialog's client width, in dialog units
    std::span<const ControlPlace> controls;
};

// The entry for the dialog in the language, or nullptr.
const DialogSize* FindDialogSize(std::string_view language, UINT dialog);

} // namespace res
