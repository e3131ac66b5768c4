/*
 * Takes reading paths from later starts through the hand-over server, queues them and emits them
 * one at a time for opening, waiting while a modal window is open; also sends a second start's
 * paths and names the socket beside the single-instance lock.
 */
#include "app/ReadingHandOver.h"

#include "app/HandOverChannel.h"
#include "app/HandOverMessage.h"
#include "app/SingleInstance.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// How often a waiting reading looks whether the modal window in its way has closed.
constexpr int modalPollMs = 100;

} // namespace

ReadingHandOver::ReadingHandOver(const QString& serverPath, QObject* parent)
    : QObject(parent)
    , m_server(new HandOverServer(
          serverPath, [this](const QByteArray& message) { return take(message); }, this)) {
    // A timer, not a posted call: timers, input and painting due meanwhile come first.
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &ReadingHandOver::deliverNext);
}

bool ReadingHandOver::listen() {
    return m_server->listen();
}

// The server calls this for each message; returning true makes it send the answer byte to the
// sender.
bool ReadingHandOver::take(const QByteArray& message) {
    const QString path = PathInHandOverMessage(message);
    if (path.isEmpty())
        return false;
    enqueue({path});
    return true;
}

void ReadingHandOver::enqueue(const QStringList& paths) {
    m_waiting.insert(m_waiting.end(), paths.cbegin(), paths.cend());
    if (!m_waiting.empty() && !m_next.isActive())
        m_next.start(0);
}

void ReadingHandOver::deliverNext() {
    if (m_waiting.empty())
        return;
    // A modal window is open, so the path stays queued and this retries after 100 ms.
    if (QApplication::activeModalWidget()) {
        m_next.start(modalPollMs);
        return;
    }
    const QString path = m_waiting.front();
    m_waiting.pop_front();
    emit readingArrived(path);
    // Each later path waits for its own timer turn, so events due between emits run first.
    if (!m_waiting.empty())
        m_next.start(0);
}

QStringList ReadingHandOver::SendReadings(const QStringList& paths, const QString& serverPath) {
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // Stops at the first path that is not delivered: with three paths and the second failing,
        // paths two and three are returned.
        if (!SendHandOverMessage(HandOverMessage(paths.at(i)), serverPath))
            return paths.mid(i);
    }
    return {};
}

QString ReadingHandOver::DefaultServerPath() {
    const QString lock = SingleInstanceLock::DefaultLockFilePath();
    if (lock.isEmpty())
        return {};
    return QFileInfo(lock).absolutePath() + u'/' + QCoreApplication::applicationName() +
           QStringLiteral(".socket");
}
