// The hand-over channel on Linux: a Unix-domain socket driven by Qt's socket notifiers. Qt's
// network library would bring ten more libraries into every start, a twentieth more
// instructions before the first window.
#include "app/HandOverChannel.h"
#include "app/HandOverMessage.h"
#include "core/format/FileNames.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long a sender may take to send its message, and the running copy to answer it.
constexpr int messageDeadlineMs = 5000;
// Out of file descriptors, accepting pauses this long instead of retrying at once.
constexpr int acceptPauseMs = 200;

// The socket's address. A path longer than an address holds (a deep cache folder) is reached
// through the folder opened on its own: /proc/self/fd/N/name, as short as a path can be and still
// inside the same private folder. The folder stays open as long as the address is used.
class SocketAddress {
public:
    explicit SocketAddress(const QString& path) {
        std::memset(&m_address, 0, sizeof(m_address));
        m_address.sun_family = AF_UNIX;
        const QByteArray bytes = NativeFileName(path);
        if (bytes.isEmpty())
            return;
        if (Fits(bytes)) {
            Set(bytes);
            return;
        }
        const QFileInfo info(path);
        m_folder = ::open(NativeFileName(info.absolutePath()).constData(),
                          O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (m_folder < 0)
            return;
        const QByteArray viaFolder =
            "/proc/self/fd/" + QByteArray::number(m_folder) + '/' + NativeFileName(info.fileName());
        if (Fits(viaFolder))
            Set(viaFolder);
    }

    ~SocketAddress() {
        if (m_folder >= 0)
            ::close(m_folder);
    }

    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    bool isValid() const { return m_valid; }
    const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    socklen_t size() const { return sizeof(m_address); }
    const char* path() const { return m_address.sun_path; }

private:
    bool Fits(const QByteArray& bytes) const {
        return bytes.size() < qsizetype(sizeof(m_address.sun_path));
    }
    void Set(const QByteArray& bytes) {
        std::memcpy(m_address.sun_path, bytes.constData(), std::size_t(bytes.size()));
        m_valid = true;
    }

    sockaddr_un m_address;
    int m_folder = -1;
    bool m_valid = false;
};

void Answer(int socket) {
    const char answer = handOverAnswer;
    // The sender waits for exactly this byte; a sender that has gone misses nothing.
    static_cast<void>(::send(socket, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT));
}

// One accepted connection: reads its message, at most one byte past the longest, answers it when
// it was taken, then closes. A sender that never finishes loses its connection at the deadline.
class Connection : public QObject {
public:
    Connection(int socket, const HandOverServer::Taker& take, QObject* parent)
        : QObject(parent)
        , m_socket(socket)
        , m_take(take)
        , m_readable(socket, QSocketNotifier::Read, this) {
        connect(&m_readable, &QSocketNotifier::activated, this, &Connection::readMore);
        QTimer::singleShot(messageDeadlineMs, this, [this] { finish(); });
    }

    ~Connection() override { ::close(m_socket); }

private:
    void readMore() {
        // Room for the longest message and one byte more, which tells a longer one.
        char buffer[maximumHandOverMessage + 1];
        for (;;) {
            const auto room = std::size_t(qsizetype(sizeof(buffer)) - m_message.size());
            const ssize_t received = ::recv(m_socket, buffer, room, 0);
            if (received < 0 && errno == EINTR)
                continue;
            if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (received <= 0) {
                // Hung up, or failed, before the line feed.
                finish();
                return;
            }
            m_message.append(buffer, received);
            if (m_message.contains('\n') || m_message.size() > maximumHandOverMessage) {
                finish();
                return;
            }
        }
    }

    void finish() {
        if (m_done)
            return;
        m_done = true;
        m_readable.setEnabled(false);
        if (m_take(m_message))
            Answer(m_socket);
        deleteLater();
    }

    int m_socket;
    const HandOverServer::Taker& m_take;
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

bool ReceiveAnswer(int socket) {
    char answer = 0;
    for (;;) {
        const ssize_t received = ::recv(socket, &answer, 1, 0);
        if (received < 0 && errno == EINTR)
            continue;
        return received == 1 && answer == handOverAnswer;
    }
}

} // namespace

struct HandOverServer::Private {
    QString path;
    Taker take;
    int listener = -1;
    QSocketNotifier* listening = nullptr;
    QTimer resume;
};

HandOverServer::HandOverServer(const QString& address, Taker take, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>()) {
    d->path = address;
    d->take = std::move(take);
    d->resume.setSingleShot(true);
    d->resume.setInterval(acceptPauseMs);
}

HandOverServer::~HandOverServer() {
    if (d->listener >= 0)
        ::close(d->listener);
}

bool HandOverServer::listen() {
    if (d->listener >= 0)
        return true;
    const SocketAddress address(d->path);
    if (!address.isValid())
        return false;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return false;
    // Only the holder of the single-instance lock gets here: a socket already there was left by
    // a copy that crashed. Made for its owner alone from the start.
    ::unlink(address.path());
    const mode_t previousMask = ::umask(0177);
    const bool bound = ::bind(listener, address.address(), address.size()) == 0;
    ::umask(previousMask);
    if (!bound || ::listen(listener, SOMAXCONN) != 0) {
        ::close(listener);
        return false;
    }
    d->listener = listener;
    d->listening = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    const auto acceptConnections = [this] {
        for (;;) {
            const int socket =
                ::accept4(d->listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (socket >= 0) {
                new Connection(socket, d->take, this);
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Out of descriptors or memory, the waiting connection stays waiting and the
            // notifier would fire again at once: pause instead, until some are free again.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                d->listening->setEnabled(false);
                d->resume.start();
            }
            return;
        }
    };
    connect(d->listening, &QSocketNotifier::activated, this, acceptConnections);
    connect(&d->resume, &QTimer::timeout, this, [this] { d->listening->setEnabled(true); });
    return true;
}

bool SendHandOverMessage(const QByteArray& message, const QString& address) {
    const SocketAddress socketAddress(address);
    if (message.isEmpty() || !socketAddress.isValid())
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const timeval deadline{messageDeadlineMs / 1000, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &deadline, sizeof(deadline));
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &deadline, sizeof(deadline));
    const bool answered = ::connect(socket, socketAddress.address(), socketAddress.size()) == 0 &&
                          WriteAll(socket, message) && ReceiveAnswer(socket);
    ::close(socket);
    return answered;
}
