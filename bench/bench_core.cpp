#include "core/Proceed.h"
#include "core/Reading.h"

#include <QTest>

// A whole Proceed (sign rule, date text and profile copy) runs on every reading.
class CoreBenchmark : public QObject {
    Q_OBJECT

private slots:
    void proceed();
};

void CoreBenchmark::proceed() {
    Reading reading;
    const ProceedInput input{QStringLiteral("Ann"), false, QStringLiteral("21"),
                             QStringLiteral("March"), QStringLiteral("1980")};
    QBENCHMARK {
        ApplyProceed(reading, input);
    }
    QCOMPARE(reading.StarSign, QStringLiteral("Aries"));
}

QTEST_GUILESS_MAIN(CoreBenchmark)
#include "bench_core.moc"
