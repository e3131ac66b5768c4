#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>

class HandOverServer;

// Hands reading files from a second start of the program to the copy already running, over the
// per-user channel of HandOverChannel.h beside the single-instance lock.
//
// Paths that arrive are queued and handed on one at a time through readingArrived, never while a
// modal dialog or message box is open: they wait until it closes. Between two, the event loop
// gets a turn, so that a burst of hundreds (one start per file of a selection) neither freezes
// the windows nor piles up the windows it leaves behind.
class ReadingHandOver : public QObject {
    Q_OBJECT

public:
    explicit ReadingHandOver(const QString& serverPath = DefaultServerPath(),
                             QObject* parent = nullptr);

    // Starts listening. A channel left by a copy that crashed is removed first: only the holder
    // of the single-instance lock calls this. False when none can be made.
    bool listen();

    // Queues paths to be handed on as if they had arrived through the channel.
    void enqueue(const QStringList& paths);

    // Sends each path to the running copy, in order, relative ones made absolute. Returns the
    // first path the running copy did not answer for and those after it: empty when every one
    // was delivered.
    static QStringList SendReadings(const QStringList& paths,
                                    const QString& serverPath = DefaultServerPath());

    // Beside the single-instance lock, in the same per-user folder; empty when there is no such
    // folder, for the channel is never put where other users could reach it.
    static QString DefaultServerPath();

signals:
    // One reading file to open; the next follows only once control returns to the event loop
    // with no modal window open.
    void readingArrived(const QString& path);

private:
    bool take(const QByteArray& message);
    void deliverNext();

    HandOverServer* m_server;
    std::deque<QString> m_waiting;
    QTimer m_next;
};
