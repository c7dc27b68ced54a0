// A registry file of a test's own, in a temporary folder, with the application key's names set to
// Tavren and Kovi; the previous file and names come back when the sandbox goes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

class RegistrySandbox {
public:
    RegistrySandbox();
    ~RegistrySandbox();
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

    const QString& FilePath() const { return path; }
    QString Folder() const { return dir.path(); }
    // The file's text; empty when there is no file.
    QByteArray Text() const;
    // Replaces the file's text, as a user or another program would.
    void Write(const QByteArray& text) const;
    // The entries of the folder other than the settings file and its lock.
    QStringList OtherFiles() const;

private:
    QTemporaryDir dir;
    QString path;
    QByteArray previousFile;
    std::string previousCompany;
    std::string previousApplication;
};
