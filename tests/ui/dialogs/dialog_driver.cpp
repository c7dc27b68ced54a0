// The dialog driver: focus, keys and clicks through QTest on the offscreen platform.
#include "tests/ui/dialogs/dialog_driver.h"

#include "platform/qt/dialog.h"
#include "platform/qt/window_text.h"
#include "ui/controls/number_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

// Looks controls up by id in the dialog and sends them synthetic keys and clicks, so that the
// dialog's own event handling runs as it does for a user. Open has to succeed first, since focus
// and key handling depend on an active window.
bool DialogDriver::Open() {
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

QWidget* DialogDriver::Control(int id) const {
    return dialog.GetDlgItem(id);
}

CKNumberEdit* DialogDriver::NumberEdit(int id) const {
    // Gives null when the control is of another class.
    return qobject_cast<CKNumberEdit*>(Control(id));
}

QComboBox* DialogDriver::ComboBox(int id) const {
    return qobject_cast<QComboBox*>(Control(id));
}

QString DialogDriver::Text(int id) const {
    return GetWindowText(Control(id));
}

void DialogDriver::Type(int id, const QString& text) {
    QWidget* field = Control(id);
    Click(id);
    QTest::keyClick(field, Qt::Key_End);
    // The selection runs from the end back to the start, so the first typed character replaces the
    // old text.
    QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(field, text);
}

void DialogDriver::Enter(int id, const QString& text) {
    Type(id, text);
    QTest::keyClick(Control(id), Qt::Key_Tab);
}

void DialogDriver::Click(int id) {
    QWidget* control = Control(id);
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void DialogDriver::Choose(int id, int index) {
    QComboBox* combo = ComboBox(id);
    combo->setFocus(Qt::TabFocusReason);
    // The direction is worked out anew for each key. The step limit ends the loop for an index
    // that cannot be reached: with three entries after four keys.
    for (int step = 0; step <= combo->count() && combo->currentIndex() != index; ++step)
        QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

void DialogDriver::PressKey(int key) {
    // Without a focused widget the key goes to the dialog itself.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}
