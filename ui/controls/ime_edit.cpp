// CKIMEEdit: the input method's open state around the focus.
#include "ui/controls/ime_edit.h"

#include "platform/qt/input_method.h"

#include <QFocusEvent>

// Keeps the input method open while the control has the focus. focusInEvent records the earlier
// state in savedImeOpen for focusOutEvent; both skip popup focus changes, since returning from a
// menu would otherwise overwrite the saved state.
CKIMEEdit::CKIMEEdit(QWidget* parent) : CKLimitEdit(parent) {}

void CKIMEEdit::focusInEvent(QFocusEvent* event) {
    CKLimitEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    HIMC context = ImmGetContext(this);
    savedImeOpen = ImmGetOpenStatus(context);
    if (!savedImeOpen)
        ImmSetOpenStatus(context, TRUE);
    ImmReleaseContext(this, context);
}

void CKIMEEdit::focusOutEvent(QFocusEvent* event) {
    CKLimitEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    HIMC context = ImmGetContext(this);
    // An input method the user has closed meanwhile stays closed.
    if (ImmGetOpenStatus(context))
        ImmSetOpenStatus(context, savedImeOpen);
    ImmReleaseContext(this, context);
}
