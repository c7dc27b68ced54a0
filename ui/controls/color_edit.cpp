// CKColorEdit: its colours as a palette, applied while the control is enabled and writable.
#include "ui/controls/color_edit.h"

#include "platform/core/system.h"

#include <QEvent>

namespace {

// Shows a stored pair of colours through the widget's palette. SetColors keeps the pair and
// creates the brush, and ApplyColors decides whether they are used. changeEvent runs ApplyColors
// again when the enabled or read-only state changes, so the stored colours return without another
// SetColors.
QColor ColorOf(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

CKColorEdit::CKColorEdit(QWidget* parent) : CKEdit(parent), textColor(GetSysColor(COLOR_BTNTEXT)) {}

void CKColorEdit::SetColors(COLORREF text, COLORREF back) {
    textColor = text;
    backColor = back;
    backBrush = QBrush(ColorOf(back));
    ApplyColors();
    update();
}

void CKColorEdit::changeEvent(QEvent* event) {
    CKEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        ApplyColors();
}

void CKColorEdit::ApplyColors() {
    if (!backBrush || !isEnabled() || isReadOnly()) {
        // An empty palette drops the control's own entries, so the inherited colours show again.
        setPalette(QPalette());
        return;
    }
    QPalette colored = palette();
    colored.setColor(QPalette::Text, ColorOf(textColor));
    colored.setBrush(QPalette::Base, *backBrush);
    setPalette(colored);
}
