// Accelerator table 128, the program's only one, used in every window: keys with their modifiers
// and the command each one sends.
#pragma once

#include "platform/core/types.h"

#include <span>

namespace res {

struct Accelerator {
    BYTE flags;   // FVIRTKEY, plus FSHIFT, FCONTROL and FALT for the modifiers that must be held
    WORD key;     // virtual-key code (VK_..., or the upper-case letter for a letter key)
    UINT command; // command id sent when the key is pressed
};

struct AcceleratorTable {
    UINT id;
    std::span<const Accelerator> entries;
};

// The accelerator table with this resource id, or nullptr.
const AcceleratorTable* FindAcceleratorTable(UINT id);

} // namespace res
