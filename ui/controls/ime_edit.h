// CKIMEEdit: an edit control for text in the user's language. It opens the input method when it
// gains the focus and, when it loses the focus, gives the input method back the open state it had.
#pragma once

#include "platform/core/types.h"
#include "ui/controls/limit_edit.h"

class CKIMEEdit : public CKLimitEdit {
    Q_OBJECT
public:
    explicit CKIMEEdit(QWidget* parent = nullptr);

    // The input method's open state when the control gained the focus.
    bool savedImeOpen = false;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
