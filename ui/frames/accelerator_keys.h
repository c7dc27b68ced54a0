// The keys of the accelerator table as Qt key sequences: the window system's virtual-key codes
// (letters, function keys, arrows, page up and down) with the shift, control and alt modifiers.
#pragma once

#include <QKeySequence>

namespace res {
struct Accelerator;
}

// Empty for a key that has no Qt key.
QKeySequence KeySequenceOf(const res::Accelerator& accelerator);
