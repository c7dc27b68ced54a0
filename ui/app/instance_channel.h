// The channel through which a second launch hands its files to the instance already running for
// the same user on the same display, as the shell's open requests reach a running program; a launch
// on another display starts an instance of its own there. The running instance listens on a local
// socket in the user's runtime directory ($XDG_RUNTIME_DIR, private to the user), named after the
// user and the display, which only the user can connect to. A request is the files as encoded file
// URLs, one per line, ended by an empty line; the instance answers "OK" and then opens the files.
#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

class CKInstanceChannel : public QObject {
    Q_OBJECT
public:
    static constexpr int kHandOverMilliseconds = 1000;

    explicit CKInstanceChannel(QObject* parent = nullptr);
    ~CKInstanceChannel() override;

    // The display part of the socket's name: the X display without its screen number (":1.0" and
    // ":1" are one display), the Wayland socket, or the name of another platform.
    static QString DisplayScope(const QString& platform, const QString& x11Display,
                                const QString& waylandDisplay);
    // The socket's path, for the user and the display of the application.
    static QString ServerName();
    // Sends the files to the running instance; false when there is none or it did not answer within
    // the time (all steps together), so that a hung instance holds a new launch up only that long.
    static bool HandOver(const QStringList& files, int timeoutMilliseconds = kHandOverMilliseconds);

    // Starts listening unless another instance already does (a socket left by a program that
    // ended is replaced); false when not listening.
    bool Listen();

signals:
    void filesReceived(const QStringList& files);

private:
    void Accept();

    QLocalServer* server;
};
