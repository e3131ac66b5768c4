// The hand-over channel on Windows: a named pipe through Qt's local server and socket, which
// only this user may open (UserAccessOption). The pipe's name is the channel's path, under
// \\.\pipe\ as Qt places it; Windows removes a pipe with the process that made it, so a copy
// that crashed leaves nothing to take over.
#include "app/HandOverChannel.h"
#include "app/HandOverMessage.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace {

// How long a sender may take to send its message, and the running copy to answer it.
constexpr int messageDeadlineMs = 5000;

// One accepted connection: reads its message, at most one byte past the longest, answers it when
// it was taken, then closes. A sender that never finishes loses its connection at the deadline.
class Connection : public QObject {
public:
    Connection(QLocalSocket* socket, const HandOverServer::Taker& take, QObject* parent)
        : QObject(parent)
        , m_socket(socket)
        , m_take(take) {
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, &Connection::readMore);
        connect(socket, &QLocalSocket::disconnected, this, &Connection::finish);
        QTimer::singleShot(messageDeadlineMs, this, &Connection::finish);
        readMore();
    }

private:
    void readMore() {
        while (!m_done && m_socket->bytesAvailable() > 0) {
            // Room for the longest message and one byte more, which tells a longer one.
            m_message += m_socket->read(maximumHandOverMessage + 1 - m_message.size());
            if (m_message.contains('\n') || m_message.size() > maximumHandOverMessage)
                finish();
        }
    }

    void finish() {
        if (m_done)
            return;
        m_done = true;
        disconnect(m_socket, nullptr, this, nullptr);
        if (m_take(m_message))
            m_socket->write(&handOverAnswer, 1);
        // Closing waits for the answer to be written; a sender that has gone misses nothing.
        connect(m_socket, &QLocalSocket::disconnected, this, &QObject::deleteLater);
        m_socket->disconnectFromServer();
        if (m_socket->state() == QLocalSocket::UnconnectedState)
            deleteLater();
        else
            QTimer::singleShot(messageDeadlineMs, this, &QObject::deleteLater);
    }

    QLocalSocket* m_socket;
    const HandOverServer::Taker& m_take;
    QByteArray m_message;
    bool m_done = false;
};

} // namespace

struct HandOverServer::Private {
    QString name;
    Taker take;
    QLocalServer* server = nullptr;
};

HandOverServer::HandOverServer(const QString& address, Taker take, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>()) {
    d->name = address;
    d->take = std::move(take);
}

HandOverServer::~HandOverServer() = default;

bool HandOverServer::listen() {
    if (d->server)
        return true;
    if (d->name.isEmpty())
        return false;
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(d->name)) {
        delete server;
        return false;
    }
    d->server = server;
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = d->server->nextPendingConnection())
            new Connection(socket, d->take, this);
    });
    return true;
}

bool SendHandOverMessage(const QByteArray& message, const QString& address) {
    if (message.isEmpty() || address.isEmpty())
        return false;
    const QDeadlineTimer deadline(messageDeadlineMs);
    QLocalSocket socket;
    socket.connectToServer(address);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == handOverAnswer;
}
