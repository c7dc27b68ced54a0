// The test registry sandbox.
#include "tests/platform/qt/support/registry_sandbox.h"

#include "platform/qt/profile.h"

#include <QDir>
#include <QFile>

// The initialisers run in the order the header declares the members, so dir exists before path is
// built inside it, and the previous file and names are read before the body replaces them.
RegistrySandbox::RegistrySandbox()
    : path(dir.filePath(QStringLiteral("registry.txt"))), previousFile(qgetenv("KOVI_REGISTRY_FILE")),
      previousCompany(RegistryCompany()), previousApplication(ProfileName()) {
    qputenv("KOVI_REGISTRY_FILE", path.toUtf8());
    SetRegistryKey("Tavren");
    SetProfileName("Kovi");
}

// The body runs before dir is destroyed, so the variable no longer names a file in the folder by
// the time that folder is removed.
RegistrySandbox::~RegistrySandbox() {
    qputenv("KOVI_REGISTRY_FILE", previousFile);
    SetRegistryKey(previousCompany);
    SetProfileName(previousApplication);
}

QByteArray RegistrySandbox::Text() const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void RegistrySandbox::Write(const QByteArray& text) const {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

QStringList RegistrySandbox::OtherFiles() const {
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("registry.txt"));
    names.removeAll(QStringLiteral("registry.txt.lock"));
    return names;
}
