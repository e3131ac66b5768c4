#include "kit/ReadableColor.h"

#include <QTest>

#include <cstdlib>

namespace {

// Text reads well from this contrast ratio on (WCAG 2, level AA for body text).
constexpr double readableContrast = 4.5;

bool CloseTo(const QColor& actual, const QColor& expected) {
    return std::abs(actual.red() - expected.red()) <= 2 &&
           std::abs(actual.green() - expected.green()) <= 2 &&
           std::abs(actual.blue() - expected.blue()) <= 2;
}

} // namespace

// The readable-colour rule on its own, away from the windows that use it.
class ColorsTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void readableOn_data();
    void readableOn();
    void readableColorChosen_data();
    void readableColorChosen();
};

void ColorsTest::contrastRatio_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0, 0, 128) << QColor(0, 0, 128) << 1.0;
    // Mid grey #777777 is the well-known edge of readable on white.
    QTest::newRow("mid grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white, just readable")
        << QColor("#767676") << QColor(Qt::white) << 4.54;
    QTest::newRow("navy on black") << QColor("#000080") << QColor(Qt::black) << 1.31;
}

void ColorsTest::contrastRatio() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(first, second))));
}

void ColorsTest::readableOn_data() {
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("keptAsDesigned");

    const QColor white(Qt::white);
    const QColor darkBase(0x2a, 0x2a, 0x2a);
    const QColor navy(0, 0, 128);
    QTest::newRow("navy on white") << navy << white << true;
    QTest::newRow("black on white") << QColor(Qt::black) << white << true;
    QTest::newRow("white on navy") << white << navy << true;
    QTest::newRow("yellow on navy") << QColor(Qt::yellow) << navy << true;
    QTest::newRow("navy on a dark base") << navy << darkBase << false;
    QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << false;
    QTest::newRow("dark olive on a dark base") << QColor(0x40, 0x40, 0) << darkBase << false;
    QTest::newRow("yellow on white") << QColor(Qt::yellow) << white << false;
    QTest::newRow("teal on a mid grey")
        << QColor(0, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << false;
    QTest::newRow("white on white") << white << white << false;
}

void ColorsTest::readableOn() {
    QFETCH(QColor, designed);
    QFETCH(QColor, background);
    QFETCH(bool, keptAsDesigned);
    const QColor chosen = ReadableOn(designed, background);
    // Text stands out from what lies under it by at least 4.5 to 1.
    QVERIFY2(ContrastRatio(chosen, background) >= 4.5, qPrintable(chosen.name()));
    QCOMPARE(chosen == designed, keptAsDesigned);
    // A counterpart keeps the designed hue; greys have none to keep.
    if (!keptAsDesigned && designed.hslSaturation() > 0 && chosen.hslSaturation() > 0)
        QVERIFY2(qAbs(chosen.hslHue() - designed.hslHue()) <= 2, qPrintable(chosen.name()));
}

void ColorsTest::readableColorChosen_data() {
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("expected");
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor darkBox("#2b2b2b");
    const QColor navy("#000080");
    const QColor teal("#008080");
    const QColor yellow("#ffff00");
    // Readable as designed: kept.
    QTest::newRow("black on white") << black << white << black;
    QTest::newRow("teal on white, 4.77:1") << teal << white << teal;
    QTest::newRow("yellow on navy") << yellow << navy << yellow;
    // Too dark on dark: the same hue with its lightness mirrored, as a dark desktop shows it.
    QTest::newRow("black on black") << black << black << white;
    QTest::newRow("black on a dark box") << black << darkBox << white;
    QTest::newRow("dark grey on a dark box") << QColor("#404040") << darkBox << QColor("#bfbfbf");
    QTest::newRow("navy on black") << navy << black << QColor("#7f7fff");
    QTest::newRow("teal on black, 4.40:1") << teal << black << QColor("#7fffff");
    QTest::newRow("dark olive on black") << QColor("#404000") << black << QColor("#ffffbf");
    // Too light on light: mirrored darker.
    QTest::newRow("white on white") << white << white << black;
    // Mid-lightness mirrors onto itself: the lightest (or darkest) readable shade of the hue.
    QTest::newRow("yellow on white") << yellow << white << QColor("#7b7b00");
    QTest::newRow("blue on black") << QColor("#0000ff") << black << QColor("#5e5eff");
}

void ColorsTest::readableColorChosen() {
    QFETCH(QColor, designed);
    QFETCH(QColor, background);
    QFETCH(QColor, expected);
    const QColor chosen = ReadableOn(designed, background);
    QVERIFY2(CloseTo(chosen, expected),
             qPrintable(chosen.name() + QStringLiteral(" instead of ") + expected.name()));
    QVERIFY(ContrastRatio(chosen, background) >= readableContrast);
}

QTEST_GUILESS_MAIN(ColorsTest)
#include "tst_colors.moc"
