// The custom caret: a style without a text cursor, a blink timer and the painting.
#include "ui/controls/edit_caret.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QTimerEvent>

namespace {

// The application's style with a text cursor of no width.
class NoTextCursorStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

CKEditCaret::CKEditCaret(QLineEdit* e) : edit(e) {}

CKEditCaret::~CKEditCaret() = default;

void CKEditCaret::Show(const QImage& caretShape, QSize caretSize) {
    shape = caretShape;
    size = caretSize;
    // Show may be called again while the caret is shown; the style is then kept and only the
    // shape, size and blink phase are renewed.
    if (!hidingStyle) {
        hidingStyle = std::make_unique<NoTextCursorStyle>();
        edit->setStyle(hidingStyle.get());
    }
    shown = true;
    visiblePhase = true;
    // The flash time covers a full on and off cycle, so 1000 ms toggles the caret every 500 ms. At
    // 0 or less no timer is started and the caret does not blink.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (flash > 0)
        blink.start(flash / 2, this);
    edit->update();
}

void CKEditCaret::Hide() {
    // Makes repeated calls harmless: losing the focus and the edit's destructor both call Hide.
    if (!shown)
        return;
    shown = false;
    blink.stop();
    // setStyle does not take ownership, so the edit must let go of the style before reset destroys
    // it.
    edit->setStyle(nullptr);
    hidingStyle.reset();
    edit->update();
}

void CKEditCaret::Paint(QPainter& painter, const QRect& cursor) const {
    if (!shown || !visiblePhase)
        return;
    const QPoint at(cursor.center().x(), cursor.top());
    if (shape.isNull())
        painter.fillRect(QRect(at, size), edit->palette().color(QPalette::Text));
    else
        painter.drawImage(at, shape);
}

void CKEditCaret::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink.timerId())
        return QObject::timerEvent(event);
    visiblePhase = !visiblePhase;
    edit->update();
}
