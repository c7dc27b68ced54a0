// The channel through which a second launch hands its files to the instance already running for
// the same user, as the shell's open requests reach a running program. The running instance listens
// on a local socket in the user's runtime directory ($XDG_RUNTIME_DIR, private to the user), which
// only the user can connect to. A request is the files as encoded file URLs, one per line, ended by
// an empty line; the instance answers "OK" and then opens the files.
#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

class CKInstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit CKInstanceChannel(QObject* parent = nullptr);
    ~CKInstanceChannel() override;

    // The socket's path.
    static QString ServerName();
    // Sends the files to the running instance; false when there is none or it did not answer.
    static bool HandOver(const QStringList& files, int timeoutMilliseconds = 3000);

    // Starts listening unless another instance already does (a socket left by a program that
    // ended is replaced); false when not listening.
    bool Listen();

signals:
    void filesReceived(const QStringList& files);

private:
    void Accept();

    QLocalServer* server;
};
