// The local socket between a second launch and the running instance.
#include "ui/app/instance_channel.h"

#include "platform/qt/file_names.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Joins two processes over a local socket whose path both sides get from ServerName. A launch that
// has files calls HandOver, which writes them as encoded URL lines and waits for kAnswer. In the
// listening instance, Accept collects the bytes of a connection until the request is complete,
// answers, and emits filesReceived with what ParseRequest makes of it. Both ends rely on the same
// kEnd and kAnswer, so a change to either must suit both.
constexpr qint64 kMaxRequest = 1 << 20;
constexpr int kProbeMilliseconds = 500;
const QByteArray kEnd = "\n\n";
const QByteArray kAnswer = "OK\n";
// A socket's path must fit the address of a local socket (108 bytes with its end).
constexpr qsizetype kMaxSocketPath = 100;

QStringList ParseRequest(const QByteArray& request) {
    QStringList files;
    for (const QByteArray& line : request.left(request.size() - kEnd.size()).split('\n')) {
        const QUrl url = QUrl::fromEncoded(line);
        if (!url.isLocalFile())
            continue;
        // The path's bytes as they were sent, which need not be UTF-8.
        const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        files << (url.host().isEmpty() ? FromFileName(path.toStdString()) : url.toLocalFile());
    }
    return files;
}

} // namespace

CKInstanceChannel::CKInstanceChannel(QObject* parent) : QObject(parent), server(new QLocalServer(this)) {
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &CKInstanceChannel::Accept);
}

CKInstanceChannel::~CKInstanceChannel() = default;

QString CKInstanceChannel::DisplayScope(const QString& platform, const QString& x11, const QString& wayland) {
    if (platform == "xcb") {
        // The dot is searched for after the last colon, so dots in a host name do not count:
        // "a.b:1.0" gives "a.b:1". Without a dot or a colon the text is returned whole.
        const qsizetype colon = x11.lastIndexOf(':');
        const qsizetype dot = colon < 0 ? -1 : x11.indexOf('.', colon);
        return dot > colon ? x11.left(dot) : x11;
    }
    if (platform.startsWith("wayland"))
        return "wayland:" + (wayland.isEmpty() ? QString("wayland-0") : wayland);
    return platform;
}

QString CKInstanceChannel::ServerName() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString scope = QString::number(getuid()) + '-' +
                          DisplayScope(QGuiApplication::platformName(), qEnvironmentVariable("DISPLAY"),
                                       qEnvironmentVariable("WAYLAND_DISPLAY"));
    // Percent encoding turns a '/' in the scope into %2F, so a Wayland socket given as a path adds
    // no folders to the name.
    const QString readable = folder + "/kovi-instance-" + QString::fromLatin1(QUrl::toPercentEncoding(scope));
    // Measured in bytes, as the socket address is. A longer path has its scope replaced by a hash
    // of 40 hex digits, which is the same in both processes.
    if (readable.toLocal8Bit().size() <= kMaxSocketPath)
        return readable;
    return folder + "/kovi-instance-" +
           QString::fromLatin1(QCryptographicHash::hash(scope.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool CKInstanceChannel::HandOver(const QStringList& files, int timeout) {
    QElapsedTimer clock;
    clock.start();
    // The time left of one shared budget: with 1000 ms and 300 spent connecting, the next wait
    // gets 700. It stops at zero because Qt takes a wait of -1 as endless.
    const auto left = [&] { return int(std::max<qint64>(0, timeout - clock.elapsed())); };
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(left()))
        return false;
    QByteArray request;
    for (const QString& file : files) {
        // Encoded from the name's bytes, which Qt's file paths would keep only when they are UTF-8.
        const std::string name = ToFileName(file);
        std::error_code error;
        // Made absolute here because the receiving instance may have another working directory. If
        // that fails, the name is sent as given.
        const std::string absolute = std::filesystem::absolute(name, error).lexically_normal().string();
        request +=
            "file://" + QByteArray::fromStdString(error ? name : absolute).toPercentEncoding("/") + '\n';
    }
    // The last file's newline and this one together form kEnd. With no files the request is a lone
    // "\n", which Accept also takes as complete.
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(left()))
        return false;
    QByteArray answer; // read no further than the answer's length, whatever the other end sends
    while (answer.size() < kAnswer.size() && left() > 0 &&
           (socket.bytesAvailable() > 0 || socket.waitForReadyRead(left())))
        answer += socket.read(kAnswer.size() - answer.size());
    return answer == kAnswer;
}

bool CKInstanceChannel::Listen() {
    const QString name = ServerName();
    if (server->listen(name))
        return true;
    QLocalSocket probe;
    // Listening also fails on a socket file left behind, so only a connection that succeeds proves
    // that an instance is there. Otherwise the file is removed and listening tried once more.
    probe.connectToServer(name);
    if (probe.waitForConnected(kProbeMilliseconds))
        return false;
    QLocalServer::removeServer(name);
    return server->listen(name);
}

void CKInstanceChannel::Accept() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request may arrive in several pieces, so what has come so far is kept as a
            // property of its own socket, apart from other connections.
            QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            if (request.size() > kMaxRequest) {
                socket->abort();
                return;
            }
            socket->setProperty("request", request);
            if (!request.endsWith(kEnd) && request != "\n")
                return;
            // The answer goes out before the signal: directly connected slots run inside the emit,
            // and slow opening there could outlast the sender's timeout.
            socket->write(kAnswer);
            socket->flush();
            socket->disconnectFromServer();
            emit filesReceived(ParseRequest(request));
        });
    }
}
