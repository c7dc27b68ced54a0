// CKViewPointer: what the mouse does in a view. The wheel zooms about the pointer, a drag with the
// left button pans, a double-click fits the world rectangle to the bodies (the fit command), and a
// click without moving shows the facts of the nearest drawn body beside the pointer, or hides them
// when no body is near (as Esc does). Every change of the world repaints the document's views, as
// the view commands do, so it works during a run too.
//
// Positions are in the pixels of the view the pointer maps to: the view's own in parallel, cross and
// at the eyes' width, the left view's where one picture shows both (anaglyph_panes.h).
#pragma once

#include <QPoint>
#include <QPointF>

#include <optional>

class CKView;
class QLabel;
class QWidget;

class CKViewPointer {
public:
    explicit CKViewPointer(CKView& view);

    // The wheel turned by angleDelta eighths of a degree (120 a notch; forward zooms in).
    void Wheel(const QPointF& at, int angleDelta);
    void Press(const QPointF& at);
    // The pointer moved with the left button down.
    void Drag(const QPointF& at);
    // The left button released. A click that did not move shows the facts on `shownOn`, beside
    // `shownAt` (that widget's position of the pointer).
    void Release(const QPointF& at, QWidget& shownOn, const QPoint& shownAt);
    void DoubleClick();

    // Hides the facts shown by any view; false when none were shown.
    static bool HideFacts();
    // The facts shown now, or null.
    static QLabel* ShownFacts();

private:
    void ShowFacts(const QPointF& at, QWidget& shownOn, const QPoint& shownAt);

    CKView& view;
    std::optional<QPointF> pressedAt;
    QPointF lastAt;
    bool dragging = false;
    int wheelRemainder = 0;
};
