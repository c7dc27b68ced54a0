// Lock keys from the X keyboard extension's named indicators.
#include "ui/frames/keyboard_locks.h"

#include <QGuiApplication>

#ifdef KOVI_WITH_X11
#include <X11/XKBlib.h>
#endif

std::optional<LockKeyState> QueryLockKeys() {
#ifdef KOVI_WITH_X11
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    const auto indicator = [display](const char* name) {
        const Atom atom = XInternAtom(display, name, True);
        int on = 0;
        return atom != 0 && XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
    };
    return LockKeyState{indicator("Caps Lock"), indicator("Num Lock"), indicator("Scroll Lock")};
#else
    return std::nullopt;
#endif
}
