// Window placement on Qt top-level widgets: show state from the window state, the normal rectangle
// from the normal geometry, the two icon positions as widget properties.
#include "platform/qt/window_placement.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

// Converts between a top-level widget's state and a placement record. SetWindowPlacement stores
// the two icon positions as widget properties, applies the normal rectangle and then the show
// command; GetWindowPlacement rebuilds the record from the widget. They shift the rectangle by the
// work area's origin in opposite directions, so both must use the same origin for a round trip.
const char kMinPosition[] = "kovi.ptMinPosition";
const char kMaxPosition[] = "kovi.ptMaxPosition";

// A property that was never set reads as an invalid QVariant, which gives (-1, -1).
POINT StoredPoint(const QWidget* window, const char* property) {
    const QVariant value = window->property(property);
    if (!value.canConvert<QPoint>())
        return POINT{-1, -1};
    const QPoint p = value.toPoint();
    return POINT{p.x(), p.y()};
}

// Without a screen the origin is (0, 0), so workspace and screen coordinates coincide.
QPoint WorkAreaOrigin() {
    RECT area;
    return GetWorkArea(area) ? QPoint(area.left, area.top) : QPoint();
}

bool IsMinimisingCommand(UINT showCmd) {
    return showCmd == SW_SHOWMINIMIZED || showCmd == SW_MINIMIZE || showCmd == SW_SHOWMINNOACTIVE ||
           showCmd == SW_FORCEMINIMIZE;
}

void Show(QWidget* window, UINT showCmd, UINT flags) {
    if (showCmd == SW_HIDE) {
        window->hide();
    } else if (IsMinimisingCommand(showCmd)) {
        // Both bits together mean minimised now and maximised once restored; GetWindowPlacement
        // turns the pair back into WPF_RESTORETOMAXIMIZED.
        Qt::WindowStates state = Qt::WindowMinimized;
        if (flags & WPF_RESTORETOMAXIMIZED)
            state |= Qt::WindowMaximized;
        window->setWindowState(state);
        window->show();
    } else if (showCmd == SW_SHOWMAXIMIZED) {
        window->showMaximized();
    } else {
        // SW_SHOW and SW_SHOWNA end here too, so they restore the window, whereas ShowWindow keeps
        // its state.
        window->showNormal();
    }
}

} // namespace

BOOL GetWindowPlacement(const QWidget* window, WINDOWPLACEMENT* placement) {
    if (!window || !window->isWindow() || !placement)
        return FALSE;
    WINDOWPLACEMENT p;
    p.length = sizeof(WINDOWPLACEMENT);
    p.flags = IsIconic(window) && window->isMaximized() ? UINT(WPF_RESTORETOMAXIMIZED) : 0u;
    p.showCmd = IsIconic(window) ? SW_SHOWMINIMIZED : IsZoomed(window) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    p.ptMinPosition = StoredPoint(window, kMinPosition);
    p.ptMaxPosition = StoredPoint(window, kMaxPosition);
    QRect normal = window->normalGeometry();
    // Qt may have no normal geometry yet, for instance before the window is first shown; the
    // current geometry then stands in.
    if (!normal.isValid())
        normal = window->geometry();
    // With a 30-pixel panel at the top, a window at screen y 130 is recorded at y 100.
    normal.translate(-WorkAreaOrigin());
    // Right and bottom are exclusive. QRect::right() would be one less: left 100 and width 300
    // give 400 here, not 399.
    p.rcNormalPosition =
        RECT{normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    *placement = p;
    return TRUE;
}

BOOL SetWindowPlacement(QWidget* window, const WINDOWPLACEMENT* placement) {
    if (!window || !window->isWindow() || !placement || placement->length != sizeof(WINDOWPLACEMENT) ||
        placement->showCmd > SW_FORCEMINIMIZE)
        return FALSE;
    const WINDOWPLACEMENT& p = *placement;
    window->setProperty(kMinPosition, QPoint(p.ptMinPosition.x, p.ptMinPosition.y));
    window->setProperty(kMaxPosition, QPoint(p.ptMaxPosition.x, p.ptMaxPosition.y));
    const RECT& r = p.rcNormalPosition;
    // An empty or inverted rectangle leaves the geometry alone, but the show command still runs.
    if (r.right > r.left && r.bottom > r.top) {
        // Back to the normal state first, so that the rectangle becomes the normal geometry and
        // not that of a maximised or full-screen window.
        if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            window->setWindowState(Qt::WindowNoState);
        window->setGeometry(
            QRect(QPoint(r.left, r.top) + WorkAreaOrigin(), QSize(r.right - r.left, r.bottom - r.top)));
    }
    Show(window, p.showCmd, p.flags);
    return TRUE;
}

BOOL IsIconic(const QWidget* window) {
    return window && window->isMinimized();
}

BOOL IsZoomed(const QWidget* window) {
    return window && window->isMaximized() && !window->isMinimized();
}

BOOL GetWorkArea(RECT& area) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return FALSE;
    const QRect g = screen->availableGeometry();
    area = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return TRUE;
}
