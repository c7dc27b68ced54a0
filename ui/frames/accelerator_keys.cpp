// Virtual-key codes as Qt keys.
#include "ui/frames/accelerator_keys.h"

#include "res/accelerators.h"
#include "res/win32_constants.h"

namespace {

// Turns an accelerator entry into a Qt key sequence: QtKey translates the code by range or by the
// small table, with 0 for no match, and KeySequenceOf adds the modifiers or gives an empty
// sequence.
constexpr WORD kFirstFunctionKey = 0x70; // VK_F1
constexpr WORD kLastFunctionKey = 0x87;  // VK_F24

struct NamedKey {
    WORD virtualKey;
    Qt::Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {res::VK_PRIOR, Qt::Key_PageUp}, {res::VK_NEXT, Qt::Key_PageDown}, {res::VK_LEFT, Qt::Key_Left},
    {res::VK_UP, Qt::Key_Up},        {res::VK_RIGHT, Qt::Key_Right},   {res::VK_DOWN, Qt::Key_Down},
};

int QtKey(WORD virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey; // Qt's letter and digit keys are their ASCII codes too
    // Both runs of codes are consecutive, so the offset carries over: 0x74 is 4 past F1 and
    // becomes Qt::Key_F5.
    if (virtualKey >= kFirstFunctionKey && virtualKey <= kLastFunctionKey)
        return Qt::Key_F1 + (virtualKey - kFirstFunctionKey);
    for (const NamedKey& named : kNamedKeys)
        if (named.virtualKey == virtualKey)
            return named.key;
    return 0;
}

} // namespace

QKeySequence KeySequenceOf(const res::Accelerator& accelerator) {
    const int key = QtKey(accelerator.key);
    // Without FVIRTKEY the entry holds a character code, which must not be read as a virtual key:
    // 'p' is 0x70, the code of F1.
    if (key == 0 || !(accelerator.flags & res::FVIRTKEY))
        return {};
    Qt::KeyboardModifiers modifiers;
    if (accelerator.flags & res::FSHIFT)
        modifiers |= Qt::ShiftModifier;
    if (accelerator.flags & res::FCONTROL)
        modifiers |= Qt::ControlModifier;
    if (accelerator.flags & res::FALT)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}
