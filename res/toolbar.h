// Tool bar 128: its buttons from left to right, each a command with its picture, with separators
// between the groups. The buttons' tool tips and prompts come from the string table.
#pragma once

#include "res/pictures.h"

#include "platform/core/types.h"

#include <span>

namespace res {

struct ToolBarButton {
    UINT command;           // ID_SEPARATOR (0) for a separator
    const Picture* picture; // nullptr for a separator
};

struct ToolBarResource {
    UINT id;
    int buttonWidth; // picture size in pixels
    int buttonHeight;
    std::span<const ToolBarButton> buttons;
};

// The tool bar with this resource id, or nullptr.
const ToolBarResource* FindToolBar(UINT id);

} // namespace res
