#include "app/ReadingHandOver.h"

#include "app/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

// How long a sender may take to send its message, and how long a second start waits for a copy
// that holds the lock but is not listening yet, because it started a moment earlier.
constexpr int messageDeadlineMs = 5000;
constexpr int listenerDeadlineMs = 5000;
// How often a waiting reading looks whether the modal window in its way has closed.
constexpr int modalPollMs = 100;

// The path in a complete message, or an empty string when the message is not one.
QString PathInMessage(const QByteArray& message) {
    if (!message.endsWith('\n') || message.size() > ReadingHandOver::maximumMessageSize)
        return {};
    const QByteArray bytes = message.chopped(1);
    if (bytes.isEmpty() || bytes.contains('\0') || bytes.contains('\n'))
        return {};
    const QString path = QFile::decodeName(bytes);
    // Bytes the file system encoding cannot name would open some other file.
    if (QFile::encodeName(path) != bytes || !QDir::isAbsolutePath(path))
        return {};
    return path;
}

bool SendOne(const QString& path, const QString& serverPath) {
    const QByteArray message = QFile::encodeName(QFileInfo(path).absoluteFilePath()) + '\n';
    if (message.size() > ReadingHandOver::maximumMessageSize)
        return false;
    QLocalSocket socket;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        socket.connectToServer(serverPath);
        if (socket.waitForConnected(listenerDeadlineMs))
            break;
        if (waited.elapsed() > listenerDeadlineMs)
            return false;
        QThread::msleep(100);
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(messageDeadlineMs))
        return false;
    // The running copy closes the connection once it has the message.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(messageDeadlineMs);
    return true;
}

} // namespace

ReadingHandOver::ReadingHandOver(const QString& serverPath, QObject* parent)
    : QObject(parent)
    , m_serverPath(serverPath) {
    m_retry.setSingleShot(true);
    m_retry.setInterval(modalPollMs);
    connect(&m_retry, &QTimer::timeout, this, &ReadingHandOver::deliverNext);
}

ReadingHandOver::~ReadingHandOver() = default;

bool ReadingHandOver::listen() {
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &ReadingHandOver::acceptConnections);
    }
    if (m_server->isListening())
        return true;
    QLocalServer::removeServer(m_serverPath);
    return m_server->listen(m_serverPath);
}

void ReadingHandOver::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A sender that never finishes its message loses its connection.
        QTimer::singleShot(messageDeadlineMs, socket, [socket] { socket->abort(); });
        readMessage(socket);
    }
}

void ReadingHandOver::readMessage(QLocalSocket* socket) {
    // Reads no further than one byte past the longest message, so a flood is never held.
    QByteArray message = socket->property("message").toByteArray();
    message += socket->read(maximumMessageSize + 1 - message.size());
    if (!message.contains('\n') && message.size() <= maximumMessageSize) {
        socket->setProperty("message", message);
        return;
    }
    const QString path = message.endsWith('\n') ? PathInMessage(message) : QString();
    socket->disconnectFromServer();
    if (!path.isEmpty())
        enqueue({path});
}

void ReadingHandOver::enqueue(const QStringList& paths) {
    m_waiting.insert(m_waiting.end(), paths.cbegin(), paths.cend());
    if (!m_retry.isActive())
        QTimer::singleShot(0, this, &ReadingHandOver::deliverNext);
}

void ReadingHandOver::deliverNext() {
    if (m_waiting.empty())
        return;
    if (QApplication::activeModalWidget()) {
        m_retry.start();
        return;
    }
    const QString path = m_waiting.front();
    m_waiting.pop_front();
    emit readingArrived(path);
    if (!m_waiting.empty())
        QTimer::singleShot(0, this, &ReadingHandOver::deliverNext);
}

bool ReadingHandOver::SendReadings(const QStringList& paths, const QString& serverPath) {
    for (const QString& path : paths) {
        if (!SendOne(path, serverPath))
            return false;
    }
    return true;
}

QString ReadingHandOver::DefaultServerPath() {
    return QFileInfo(SingleInstanceLock::DefaultLockFilePath()).absolutePath() + u'/' +
           QCoreApplication::applicationName() + QStringLiteral(".socket");
}
