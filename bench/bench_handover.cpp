// A burst of hand-overs: what a running copy goes through when a file manager starts one copy per
// selected reading file. Hundreds of readings are handed over at once; the benchmark gives the
// longest time the event loop went without a turn while they were opened, and the memory before
// and after. A small harness, not a QtTest benchmark: what counts is the worst moment, not the
// average.
#include "app/Application.h"
#include "app/HandOverMessage.h"
#include "app/ReadingHandOver.h"
#include "core/format/ReadingFileCodec.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// Resident memory of this process, in MiB.
double ResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Counts the details windows shown: one per opened reading.
class ShownCount : public QObject {
public:
    ShownCount() { qApp->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == u"frmSignDetails")
            ++shown;
        return false;
    }
};

// Connects to the running copy's socket and sends the message without waiting for the answer,
// as a copy started by the file manager does, the running copy being this very process.
int SendWithoutWaiting(const QByteArray& message, const QString& socketPath) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::send(socket, message.constData(), std::size_t(message.size()), MSG_NOSIGNAL) !=
            message.size())
        std::fprintf(stderr, "could not send %s\n", message.constData());
    return socket;
}

struct Burst {
    qint64 longestStallMs = 0;
    qint64 totalMs = 0;
    double memoryBeforeMiB = 0;
    double memoryAfterMiB = 0;
};

Burst HandOverBurst(int readings, const QString& folder) {
    const QString socketPath = ReadingHandOver::DefaultServerPath();
    ShownCount count;
    Burst burst;
    burst.memoryBeforeMiB = ResidentMiB();

    // A probe that should run every 5 ms: the longest gap between two runs is the longest stall.
    QElapsedTimer clock;
    clock.start();
    qint64 lastProbe = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        burst.longestStallMs = std::max(burst.longestStallMs, now - lastProbe);
        lastProbe = now;
    });

    std::vector<int> senders;
    for (int i = 0; i < readings; ++i) {
        const QString file = folder + QStringLiteral("/%1.zod").arg(i % 2 ? "bob" : "ann");
        senders.push_back(SendWithoutWaiting(HandOverMessage(file), socketPath));
    }
    clock.restart();
    probe.start(5);
    while (count.shown < readings && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    burst.totalMs = clock.elapsed();
    probe.stop();
    for (const int socket : senders)
        ::close(socket);
    // The windows left behind go when control is back in the event loop.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    burst.memoryAfterMiB = ResidentMiB();
    if (count.shown < readings)
        std::fprintf(stderr, "only %d of %d readings opened\n", count.shown, readings);
    return burst;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Outlives the lock the program holds until it ends.
    static QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCoreApplication::setApplicationName(QStringLiteral("solvane"));
    QTemporaryDir folder;
    const auto write = [&folder](const char* name, const SavedReading& saved) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        WriteReadingFile(file, saved);
    };
    write("ann.zod", {QStringLiteral("Ann"), QStringLiteral("Female"), QStringLiteral("March"),
                      QStringLiteral("21"), QStringLiteral("1980")});
    write("bob.zod", {QStringLiteral("Bob"), QStringLiteral("Male"), QStringLiteral("August"),
                      QStringLiteral("5"), QStringLiteral("1975")});
    if (!StartApplication())
        return 1;
    // One reading first, so that what is made once (fonts, pictures) is not counted.
    HandOverBurst(1, folder.path());
    std::printf("hand-over burst       longest stall   all opened   memory before -> after\n");
    for (const int readings : {100, 500}) {
        const Burst burst = HandOverBurst(readings, folder.path());
        std::printf("%4d readings at once  %6lld ms       %6.1f s      %6.1f -> %6.1f MiB\n",
                    readings, static_cast<long long>(burst.longestStallMs),
                    double(burst.totalMs) / 1000.0, burst.memoryBeforeMiB, burst.memoryAfterMiB);
    }
    return 0;
}
