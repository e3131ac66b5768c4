#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The local channel between the running copy and a second start, open to the user alone: a
// Unix-domain socket on Linux, a named pipe on Windows. It carries the messages of
// HandOverMessage.h, one per connection.

// The running copy's end. Each complete message, or what arrived before the sender hung up or
// took too long, goes to `take`; when it returns true (the reading is queued) the sender gets
// the answer. The connection is closed either way.
class HandOverServer : public QObject {
public:
    using Taker = std::function<bool(const QByteArray& message)>;

    HandOverServer(const QString& address, Taker take, QObject* parent = nullptr);
    ~HandOverServer() override;

    // Starts listening. Only the holder of the single-instance lock calls this: a channel left
    // by a copy that crashed is removed first. False when none can be made.
    bool listen();

    struct Private;

private:
    std::unique_ptr<Private> d;
};

// Sends one message and waits a bounded time for the answer. True only once it came: false when
// nobody listens at address, or the running copy closed, ended or froze before answering.
bool SendHandOverMessage(const QByteArray& message, const QString& address);
