// The clipboard's text through QClipboard.
#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

BOOL GetClipboardText(std::string& text) {
    // QGuiApplication::clipboard() needs a QGuiApplication; with no application, or a plain
    // QCoreApplication, the cast gives null and text stays as it was.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return FALSE;
    text = data->text().toStdString();
    return TRUE;
}
