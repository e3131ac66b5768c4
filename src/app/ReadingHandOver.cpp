#include "app/ReadingHandOver.h"

#include "app/SingleInstance.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a sender may take to send its message, and how long a second start waits for a copy
// that holds the lock but is not listening yet, because it started a moment earlier.
constexpr int messageDeadlineMs = 5000;
constexpr int listenerDeadlineMs = 5000;
// How often a waiting reading looks whether the modal window in its way has closed.
constexpr int modalPollMs = 100;

// The socket's address; false when the path is too long for one.
bool SocketAddress(const QString& path, sockaddr_un* address) {
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    if (bytes.isEmpty() || bytes.size() >= qsizetype(sizeof(address->sun_path)))
        return false;
    std::memcpy(address->sun_path, bytes.constData(), std::size_t(bytes.size()));
    return true;
}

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

// One accepted connection: reads its message, at most one byte past the longest, then closes.
// A sender that never finishes loses its connection at the deadline.
class Connection : public QObject {
public:
    Connection(int socket, std::function<void(const QByteArray&)> take, QObject* parent)
        : QObject(parent)
        , m_socket(socket)
        , m_take(std::move(take))
        , m_readable(socket, QSocketNotifier::Read, this) {
        connect(&m_readable, &QSocketNotifier::activated, this, &Connection::readMore);
        QTimer::singleShot(messageDeadlineMs, this, [this] { finish(false); });
    }

    ~Connection() override { ::close(m_socket); }

private:
    void readMore() {
        // Room for the longest message and one byte more, which tells a longer one.
        char buffer[ReadingHandOver::maximumMessageSize + 1];
        for (;;) {
            const auto room = std::size_t(qsizetype(sizeof(buffer)) - m_message.size());
            const ssize_t received = ::recv(m_socket, buffer, room, 0);
            if (received < 0 && errno == EINTR)
                continue;
            if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (received <= 0) {
                // Hung up, or failed, before the line feed.
                finish(false);
                return;
            }
            m_message.append(buffer, received);
            if (m_message.contains('\n') ||
                m_message.size() > ReadingHandOver::maximumMessageSize) {
                finish(true);
                return;
            }
        }
    }

    void finish(bool complete) {
        if (m_done)
            return;
        m_done = true;
        m_readable.setEnabled(false);
        if (complete)
            m_take(m_message);
        deleteLater();
    }

    int m_socket;
    std::function<void(const QByteArray&)> m_take;
    QSocketNotifier m_readable;
    QByteArray m_message;
    bool m_done = false;
};

bool WriteAll(int socket, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written = ::send(socket, bytes.constData() + sent,
                                       std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        sent += written;
    }
    return true;
}

// A socket connected to the running copy; -1 when none listens before the deadline.
int ConnectToServer(const sockaddr_un& address) {
    const QDeadlineTimer deadline(listenerDeadlineMs);
    for (;;) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return -1;
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return socket;
        const int error = errno;
        ::close(socket);
        // No socket yet, or no one listening on it yet: the copy may have just started.
        if ((error != ENOENT && error != ECONNREFUSED && error != EINTR) || deadline.hasExpired())
            return -1;
        QThread::msleep(100);
    }
}

bool SendOne(const QString& path, const QString& serverPath) {
    const QByteArray message = QFile::encodeName(QFileInfo(path).absoluteFilePath()) + '\n';
    sockaddr_un address;
    if (message.size() > ReadingHandOver::maximumMessageSize ||
        !SocketAddress(serverPath, &address))
        return false;
    const int socket = ConnectToServer(address);
    if (socket < 0)
        return false;
    const timeval deadline{messageDeadlineMs / 1000, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &deadline, sizeof(deadline));
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &deadline, sizeof(deadline));
    const bool delivered = WriteAll(socket, message);
    // The running copy closes the connection once it has the message; the next one follows.
    char ignored = 0;
    if (delivered)
        static_cast<void>(::recv(socket, &ignored, 1, 0));
    ::close(socket);
    return delivered;
}

} // namespace

ReadingHandOver::ReadingHandOver(const QString& serverPath, QObject* parent)
    : QObject(parent)
    , m_serverPath(serverPath) {
    m_retry.setSingleShot(true);
    m_retry.setInterval(modalPollMs);
    connect(&m_retry, &QTimer::timeout, this, &ReadingHandOver::deliverNext);
}

ReadingHandOver::~ReadingHandOver() {
    if (m_listener >= 0)
        ::close(m_listener);
}

bool ReadingHandOver::listen() {
    if (m_listener >= 0)
        return true;
    sockaddr_un address;
    if (!SocketAddress(m_serverPath, &address))
        return false;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return false;
    // Only the holder of the single-instance lock gets here: a socket already there was left by
    // a copy that crashed. Made for its owner alone from the start.
    ::unlink(address.sun_path);
    const mode_t previousMask = ::umask(0177);
    const bool bound =
        ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::umask(previousMask);
    if (!bound || ::listen(listener, SOMAXCONN) != 0) {
        ::close(listener);
        return false;
    }
    m_listener = listener;
    m_listening = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &ReadingHandOver::acceptConnections);
    return true;
}

void ReadingHandOver::acceptConnections() {
    for (;;) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        new Connection(
            socket,
            [this](const QByteArray& message) {
                const QString path = PathInMessage(message);
                if (!path.isEmpty())
                    enqueue({path});
            },
            this);
    }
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
