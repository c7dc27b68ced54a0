// A caret of the program's own shape for an edit control: a bitmap, or a solid block of a given
// size, drawn at the edit's cursor and blinking at the desktop's cursor flash rate, in place of the
// standard text cursor (which is hidden through a style that gives it no width). The edit owns it as
// a member and hides it before the edit goes away.
#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QObject>
#include <QSize>

#include <memory>

class QLineEdit;
class QPainter;
class QProxyStyle;
class QRect;

class CKEditCaret : public QObject {
public:
    explicit CKEditCaret(QLineEdit* edit);
    ~CKEditCaret() override;

    // Replaces the standard cursor: shape when it is not null, else a solid block of size.
    void Show(const QImage& shape, QSize size);
    // Gives the edit its standard cursor back.
    void Hide();
    bool IsShown() const { return shown; }
    // Draws the caret, in its visible phase, with its top-left corner where the cursor stands.
    // cursor is the edit's cursor rectangle, which has a margin on either side of the cursor.
    void Paint(QPainter& painter, const QRect& cursor) const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QLineEdit* edit;
    std::unique_ptr<QProxyStyle> hidingStyle;
    QBasicTimer blink;
    QImage shape;
    QSize size;
    bool shown = false;
    bool visiblePhase = false;
};
