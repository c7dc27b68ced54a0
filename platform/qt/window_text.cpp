// Setting and reading the text of the widget kinds that dialogs hold.
#include "platform/qt/window_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Sets and reads a control's text by trying each known kind in turn. CWindowText is tested first,
// so a control that handles its own text does so even when it is also a line edit. A null control
// fails each cast and is ignored.
void SetWindowText(QWidget* control, const QString& text) {
    if (auto* own = dynamic_cast<CWindowText*>(control))
        own->SetWindowText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
}

// Reads any combo box, though SetWindowText writes only to editable ones. A null or unknown
// control gives an empty string.
QString GetWindowText(const QWidget* control) {
    if (const auto* own = dynamic_cast<const CWindowText*>(control))
        return own->GetWindowText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return QString();
}
