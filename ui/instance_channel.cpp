// The local socket between a second launch and the running instance.
#include "ui/instance_channel.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The limit in bytes, 1048576, for a request as gathered so far.
constexpr qint64 kMaxRequest = 1 << 20;
constexpr int kProbeMilliseconds = 500;
// The newline after the last URL and the empty line that follows it.
const QByteArray kEnd = "\n\n";
const QByteArray kAnswer = "OK\n";

// Lines that are not local file URLs are skipped. A request without files, "\n", is shorter than
// the end mark and leaves a single empty line, so the list is empty.
QStringList ParseRequest(const QByteArray& request) {
    QStringList files;
    for (const QByteArray& line : request.left(request.size() - kEnd.size()).split('\n')) {
        const QUrl url = QUrl::fromEncoded(line);
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace

// The access option has to be set before listen(), which creates the socket with it.
CKInstanceChannel::CKInstanceChannel(QObject* parent) : QObject(parent), server(new QLocalServer(this)) {
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &CKInstanceChannel::Accept);
}

CKInstanceChannel::~CKInstanceChannel() = default;

QString CKInstanceChannel::ServerName() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/kovi-instance";
}

bool CKInstanceChannel::HandOver(const QStringList& files, int timeout) {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(timeout))
        return false;
    QByteArray request;
    // Paths are made absolute here because the running instance may have another working
    // directory. Encoding keeps a newline in a file name from being read as the end of a line.
    for (const QString& file : files)
        request += QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded() + '\n';
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(timeout))
        return false;
    QByteArray answer;
    // The answer may come in pieces. The timeout applies to each wait, not to the whole exchange.
    while (!answer.contains('\n') && socket.waitForReadyRead(timeout))
        answer += socket.readAll();
    return answer == kAnswer;
}

bool CKInstanceChannel::Listen() {
    const QString name = ServerName();
    if (server->listen(name))
        return true;
    // Listening also fails when a socket file is left over. A connection that succeeds proves a
    // live instance; otherwise the file is removed and listening tried once more.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(kProbeMilliseconds))
        return false;
    QLocalServer::removeServer(name);
    return server->listen(name);
}

void CKInstanceChannel::Accept() {
    // One signal may stand for several waiting connections.
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request can arrive in several reads, so each socket carries its own partial text
            // in a property.
            QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            if (request.size() > kMaxRequest) {
                socket->abort();
                return;
            }
            socket->setProperty("request", request);
            if (!request.endsWith(kEnd) && request != "\n")
                return;
            // The answer is sent before the files are announced, so the second launch does not
            // wait while they are opened.
            socket->write(kAnswer);
            socket->flush();
            socket->disconnectFromServer();
            emit filesReceived(ParseRequest(request));
        });
    }
}
