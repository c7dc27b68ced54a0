// The static text with its cut display and mnemonic, the owner-drawn button, the check box that the
// dialog sets, and the group box with its caption on the frame.
#include "ui/controls/template_controls.h"

#include <QHelpEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

// Paints and handles four kinds of dialog control inside rectangles that the dialog layout sets.
// For the static text, Fit is the single source for the painting, the displayed text and the tool
// tip, so these agree. It is worked out afresh at each use from the current text, font and width,
// so a change of these leaves nothing stale. The mnemonic works differently: it is read from the
// text once, when the action is set.
CStaticText::CStaticText(const QString& text, bool plainText, QWidget* parent)
    : QLabel(text, parent), noPrefix(plainText) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CStaticText::SetMnemonicAction(std::function<void()> action) {
    mnemonicAction = std::move(action);
    // The earlier key is released first, so that a second call does not leave two keys grabbed. An
    // id of 0 means that no key is held.
    if (shortcutId != 0)
        releaseShortcut(shortcutId);
    shortcutId = 0;
    // "&Mass" gives Alt+M. After a change of text the action has to be set again for the key to
    // follow.
    const QKeySequence key = noPrefix ? QKeySequence() : QKeySequence::mnemonic(text());
    if (mnemonicAction && !key.isEmpty())
        shortcutId = grabShortcut(key);
}

int CStaticText::TextFlags() const {
    return Qt::AlignLeft | Qt::AlignTop | (noPrefix ? 0 : int(Qt::TextShowMnemonic));
}

TextFit CStaticText::Fit() const {
    return FitText(fontMetrics(), text(), TextFlags(), contentsRect().width());
}

QString CStaticText::DisplayedText() const {
    return Fit().shown;
}

bool CStaticText::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->shortcutId() == shortcutId &&
        shortcutId != 0) {
        // The function is never empty here, because shortcutId is non-zero only while an action is
        // set.
        mnemonicAction();
        return true;
    }
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        // A text that is merely narrowed is still whole and gets no tip; only a cut one differs
        // from text().
        if (DisplayedText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}

void CStaticText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const TextFit fit = Fit();
    painter.translate(area.topLeft());
    painter.scale(fit.compression, 1.0);
    // The scale also shrinks the rectangle, so it is widened to match: at a width of 100 and a
    // compression of 0.8 it becomes 125. FitText never returns a compression of 0, so the division
    // holds.
    const QRect scaled(0, 0, int(std::ceil(area.width() / fit.compression)), area.height());
    style()->drawItemText(&painter, scaled, TextFlags(), palette(), isEnabled(), fit.shown, foregroundRole());
}

COwnerDrawButton::COwnerDrawButton(QWidget* parent) : QAbstractButton(parent) {}

void COwnerDrawButton::SetDrawItem(DrawItem draw) {
    drawItem = std::move(draw);
    update();
}

void COwnerDrawButton::paintEvent(QPaintEvent*) {
    if (!drawItem)
        return;
    QPainter painter(this);
    drawItem(painter, rect());
}

CManualCheckBox::CManualCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

// Qt calls this on a click to move to the next state. Doing nothing keeps the state, while
// setChecked still works.
void CManualCheckBox::nextCheckState() {}

namespace {

// The caption starts this far from the frame's left edge, with this much of the frame left out on
// each side of it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

} // namespace

CGroupBox::CGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect CGroupBox::FrameRect() const {
    // With a font 16 pixels high the frame starts at y = 8, level with the middle of the caption.
    const int top = fontMetrics().height() / 2;
    return QRect(0, top, width(), height() - top);
}

QRect CGroupBox::CaptionRect() const {
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, title());
    // A long caption is limited so that the indent stays free on the right too: at most 84 pixels
    // in a box 100 wide.
    return QRect(kCaptionIndent, 0, std::min(text.width(), width() - 2 * kCaptionIndent), text.height());
}

void CGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = FrameRect();
    const QRect caption =
        title().isEmpty() ? QRect() : CaptionRect().adjusted(-kCaptionGap, 0, kCaptionGap, 0);
    // Etched: a shadow line with a light line inside and below it; the top edge leaves the caption out.
    const auto etch = [&](const QRect& edge, QPalette::ColorRole role) {
        painter.setPen(palette().color(role));
        const int top = edge.top();
        if (caption.isNull()) {
            painter.drawLine(edge.left(), top, edge.right(), top);
        } else {
            painter.drawLine(edge.left(), top, caption.left() - 1, top);
            painter.drawLine(caption.right() + 1, top, edge.right(), top);
        }
        painter.drawLine(edge.left(), top, edge.left(), edge.bottom());
        painter.drawLine(edge.right(), top, edge.right(), edge.bottom());
        painter.drawLine(edge.left(), edge.bottom(), edge.right(), edge.bottom());
    };
    // In a box 100 wide the dark lines run from x = 0 to 98 and the light ones from 1 to 99. The
    // light ones come second and win where the two cross.
    etch(frame.adjusted(0, 0, -1, -1), QPalette::Dark);
    etch(frame.adjusted(1, 1, 0, 0), QPalette::Light);
    if (!caption.isNull())
        style()->drawItemText(&painter, CaptionRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                              palette(), isEnabled(), title(), QPalette::WindowText);
}
