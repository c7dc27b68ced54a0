// CKNumberEdit: the number text rules applied to the control's text and selection, and the display
// of the whole value while the field is not being edited.
#include "ui/controls/number_edit.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>

namespace {

// The edit control keeps this much room between its contents rectangle and the text on either side.
constexpr int kTextMargin = 2;
constexpr int kTextFlags = Qt::AlignVCenter | Qt::TextSingleLine;

} // namespace

CKNumberEdit::CKNumberEdit(QWidget* parent) : CKColorEdit(parent) {}

bool CKNumberEdit::NormalizeText(std::string& text) {
    return NormalizeNumberText(format, text);
}

bool CKNumberEdit::AcceptChar(char32_t c) {
    const EditState state = State();
    const CharDecision decision = NumberAcceptChar(format, state.text, state.selStart, state.selEnd, c);
    if (decision.accept && decision.moveSelection)
        SetSelection(decision.selStart, decision.selEnd);
    return decision.accept;
}

bool CKNumberEdit::CheckSyntax(std::string_view text) {
    return CheckNumberSyntax(format, text);
}

bool CKNumberEdit::CheckLimits(std::string_view text) {
    return CheckNumberLimits(format, text);
}

void CKNumberEdit::SetFormat(bool isSigned, std::uint16_t intDigits, std::uint16_t fracDigits) {
    format = NumberFormat{isSigned, intDigits, fracDigits};
}

void CKNumberEdit::GetLong(std::int32_t& value) const {
    value = ReadLong(GetWindowText().toStdString());
}

QRect CKNumberEdit::LineRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return contents.adjusted(kTextMargin, 0, -kTextMargin, 0);
}

TextFit CKNumberEdit::Displayed() const {
    if (hasFocus())
        return {1.0, text()};
    // The edit control scrolls a text that needs more than this, bearings and the caret's pixel included.
    const QFontMetrics metrics = fontMetrics();
    const int available = LineRect().width() - 1 - std::max(0, -metrics.minLeftBearing()) -
                          std::max(0, -metrics.minRightBearing());
    const TextFit fit = FitText(metrics, text(), kTextFlags, available);
    if (!fit.IsCut(text()))
        return fit;
    // As narrow as a label may be drawn, then cut: as much of the value's start as can be shown.
    return {kMinTextCompression,
            metrics.elidedText(text(), Qt::ElideRight, int(available / kMinTextCompression), kTextFlags)};
}

bool CKNumberEdit::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        if (Displayed().IsCut(text()))
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return CKColorEdit::event(e);
}

void CKNumberEdit::paintEvent(QPaintEvent* e) {
    const TextFit fit = Displayed();
    if (fit.compression == 1.0 && !fit.IsCut(text())) {
        CKColorEdit::paintEvent(e);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect line = LineRect();
    painter.setClipRect(line);
    painter.translate(line.topLeft());
    painter.scale(fit.compression, 1.0);
    const QRect scaled(0, 0, int(line.width() / fit.compression), line.height());
    // A cut value shows its start.
    const int horizontal =
        fit.IsCut(text()) ? int(Qt::AlignLeft) : int(alignment() & Qt::AlignHorizontal_Mask);
    style()->drawItemText(&painter, scaled, horizontal | kTextFlags, palette(), isEnabled(), fit.shown,
                          QPalette::Text);
}
