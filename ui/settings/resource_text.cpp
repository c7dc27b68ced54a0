// Looking up the tables' texts for the interface language.
#include "ui/settings/resource_text.h"

#include "res/strings.h"
#include "res/translatable.h"

#include <QCoreApplication>

namespace {

// Passes the texts of the resource tables through Qt's translation, each under its table's
// context; a null text becomes an empty QString and is not looked up.
QString Translated(const char* context, const char* text) {
    return text ? QCoreApplication::translate(context, text) : QString();
}

} // namespace

QString MenuText(const char* text) {
    return Translated(res::kMenuContext, text);
}

QString DialogText(const char* text) {
    return Translated(res::kDialogContext, text);
}

// Qt looks texts up by their UTF-8 source. The temporary byte array lives until the call has
// returned, so its pointer is valid throughout.
QString ExampleText(const QString& name) {
    return QCoreApplication::translate(res::kExampleContext, name.toUtf8().constData());
}

QString StringText(UINT id) {
    return Translated(res::kStringContext, res::LoadResourceString(id));
}
