// Loaded through QT_QPA_GENERIC_PLUGINS into a program whose start-up is measured, so that the
// program itself needs no measuring code. Once the first window has been exposed (and painted)
// and the event loop has had a turn with nothing left to do, it writes
// "idle <CPU microseconds> <peak resident KiB>" to standard output and leaves the event loop,
// without closing any window, so that the program ends as soon as it can. Under callgrind it
// also stops the count there, so that the instructions counted are those to the first idle.

#include "ProcessUsage.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWindow>

#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

void ReportUsage() {
    const ProcessUsage usage = UsageSoFar();
    std::printf("idle %lld %lld\n", usage.cpuMicroseconds, usage.peakKibibytes);
    std::fflush(stdout);
    CALLGRIND_STOP_INSTRUMENTATION;
}

class FirstIdleProbe : public QObject {
public:
    FirstIdleProbe() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == this)
            return false;
        if (m_exposed) {
            m_busy = true;
        } else if (event->type() == QEvent::Expose && watched->isWindowType() &&
                   static_cast<QWindow*>(watched)->isExposed()) {
            m_exposed = true;
            m_busy = true;
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                    this, &FirstIdleProbe::LoopTurnEnded);
        }
        return false;
    }

private:
    // The loop is about to wait. It is idle only if its last turn delivered no event but this
    // probe's own; otherwise another turn is made sure of and looked at.
    void LoopTurnEnded() {
        if (m_busy) {
            m_busy = false;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            return;
        }
        disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
        QCoreApplication::instance()->removeEventFilter(this);
        ReportUsage();
        QCoreApplication::exit(0);
    }

    bool m_exposed = false;
    bool m_busy = false;
};

} // namespace

class FirstIdlePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstIdle.json")

public:
    QObject* create(const QString&, const QString&) override { return new FirstIdleProbe; }
};

#include "FirstIdlePlugin.moc"
