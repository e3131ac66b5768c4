#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>

class QSocketNotifier;

// Hands reading files from a second start of the program to the copy already running.
//
// The running copy listens on a local (Unix domain) socket beside its single-instance lock, in
// the user's own runtime folder, and the socket itself is open to its owner only. It is driven
// by the event loop through a socket notifier: Qt's network library would bring ten more
// libraries into every start, a twentieth more instructions before the first window. Each
// connection carries one message: the absolute path of a reading file, encoded as the file system
// names it, ended by a line feed. A message that is too long, not a path, or not ended within a few
// seconds is dropped with its connection.
//
// Paths that arrive are queued and handed on one at a time through readingArrived, never while a
// modal dialog or message box is open: they wait until it closes.
class ReadingHandOver : public QObject {
    Q_OBJECT

public:
    explicit ReadingHandOver(const QString& serverPath = DefaultServerPath(),
                             QObject* parent = nullptr);
    ~ReadingHandOver() override;

    // Starts listening. A socket left by a copy that crashed is removed first: only the holder
    // of the single-instance lock calls this. False when the socket cannot be made.
    bool listen();

    // Queues paths to be handed on as if they had arrived through the socket.
    void enqueue(const QStringList& paths);

    // Sends each path to the running copy; false when one could not be delivered (no copy
    // listens, or it did not take the message). Relative paths are made absolute first.
    static bool SendReadings(const QStringList& paths,
                             const QString& serverPath = DefaultServerPath());

    // Beside the single-instance lock, in the same per-user folder.
    static QString DefaultServerPath();

    // The longest message taken: a path of PATH_MAX bytes and its line feed.
    static constexpr qsizetype maximumMessageSize = 4096 + 1;

signals:
    // One reading file to open; the next follows only once control returns to the event loop
    // with no modal window open.
    void readingArrived(const QString& path);

private:
    void acceptConnections();
    void deliverNext();

    QString m_serverPath;
    int m_listener = -1;
    QSocketNotifier* m_listening = nullptr;
    std::deque<QString> m_waiting;
    QTimer m_retry;
};
