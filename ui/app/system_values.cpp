// System colours and metrics from the primary screen and the palette.
#include "ui/app/system_values.h"

#include "platform/core/system.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>

namespace {

// Copies the primary screen's size and four palette colours into the program's system values.
// ColorOf reads the application's palette, so the QApplication must exist first. It takes the
// Active group's colour and drops the alpha.
COLORREF ColorOf(QPalette::ColorRole role) {
    const QColor color = QApplication::palette().color(QPalette::Active, role);
    return RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
}

} // namespace

void SetSystemValuesFromDesktop() {
    // Without a primary screen both size metrics keep their earlier values.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        SetSystemMetric(SM_CXSCREEN, screen->geometry().width());
        SetSystemMetric(SM_CYSCREEN, screen->geometry().height());
    }
    SetSysColor(COLOR_WINDOW, ColorOf(QPalette::Base));
    SetSysColor(COLOR_BTNTEXT, ColorOf(QPalette::ButtonText));
    SetSysColor(COLOR_BTNFACE, ColorOf(QPalette::Button));
    SetSysColor(COLOR_BTNSHADOW, ColorOf(QPalette::Dark));
}
