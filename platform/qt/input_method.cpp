// Input contexts as handles to their widgets; the open state is the widget's input-method attribute.
#include "platform/qt/input_method.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

// Borrows the widget without owning it, so the widget must outlive the handle.
struct HIMC__ {
    QWidget* widget;
};

// Each call allocates a new handle, which the caller has to release.
HIMC ImmGetContext(QWidget* widget) {
    return widget ? new HIMC__{widget} : nullptr;
}

BOOL ImmReleaseContext(QWidget* widget, HIMC context) {
    // On a mismatch the handle is not deleted and stays usable.
    if (!context || context->widget != widget)
        return FALSE;
    delete context;
    return TRUE;
}

BOOL ImmGetOpenStatus(HIMC context) {
    return context && context->widget->testAttribute(Qt::WA_InputMethodEnabled);
}

BOOL ImmSetOpenStatus(HIMC context, BOOL open) {
    if (!context)
        return FALSE;
    context->widget->setAttribute(Qt::WA_InputMethodEnabled, open != FALSE);
    // The platform's input method serves the focused widget, so only a change there is reported.
    if (context->widget->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    return TRUE;
}
