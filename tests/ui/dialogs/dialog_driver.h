// Drives the program's dialogs as a user does: the dialog shown and active, fields clicked into, their
// text selected with the keyboard and typed over, the focus moved on with Tab, list entries chosen
// with the arrow keys, buttons clicked with the mouse. Every control is found by its template id.
#pragma once

#include <QString>

class CDialog;
class CKNumberEdit;
class QComboBox;
class QWidget;

class DialogDriver {
public:
    explicit DialogDriver(CDialog& driven) : dialog(driven) {}

    // Shows the dialog and waits until it is the active window; false when it never becomes active.
    [[nodiscard]] bool Open();
    QWidget* Control(int id) const;
    CKNumberEdit* NumberEdit(int id) const;
    QComboBox* ComboBox(int id) const;
    // The control's window text.
    QString Text(int id) const;

    // Clicks into the field, selects all its text with End and Shift+Home and types text over it.
    void Type(int id, const QString& text);
    // Type, then Tab to the next control, so that the field loses the focus.
    void Enter(int id, const QString& text);
    // A mouse click in the middle of the control.
    void Click(int id);
    // Moves to the entry with the arrow keys, one step at a time, as the user walks through the list.
    void Choose(int id, int index);
    void PressKey(int key);

private:
    CDialog& dialog;
};
