/*
 * Checks ContrastRatio against known values and ReadableOn against a table of designed text
 * colours on backgrounds. Whatever ReadableOn chooses must reach 4.5 to 1 against its background;
 * a row says whether the designed colour must come back unchanged. A replaced colour must keep the
 * designed hue within 2 degrees, unless either colour is a grey.
 */
#include "ui/colors/ReadableColor.h"

#include <QTest>

// The readable-colour rule on its own, away from the windows that use it.
class ColorsTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void readableOn_data();
    void readableOn();
};

void ColorsTest::contrastRatio_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");

    // The ratio does not depend on order: both ways round give 21, the largest possible.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Equal colours give the smallest ratio, 1.
    QTest::newRow("same colour") << QColor(0, 0, 128) << QColor(0, 0, 128) << 1.0;
    // Mid grey #777777 is the well-known edge of readable on white.
    QTest::newRow("mid grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
}

void ColorsTest::contrastRatio() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // Compared within 0.01, since the expected 4.48 is rounded.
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
    // The true rows must come back unchanged, so each already reaches 4.5 to 1; the false rows
    // must come back as another colour.
    QTest::newRow("navy on white") << navy << white << true;
    QTest::newRow("black on white") << QColor(Qt::black) << white << true;
    QTest::newRow("white on navy") << white << navy << true;
    QTest::newRow("yellow on navy") << QColor(Qt::yellow) << navy << true;
    QTest::newRow("navy on a dark base") << navy << darkBase << false;
    // Black has saturation 0, so only the ratio is checked on its replacement.
    QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << false;
    QTest::newRow("dark olive on a dark base") << QColor(0x40, 0x40, 0) << darkBase << false;
    QTest::newRow("yellow on white") << QColor(Qt::yellow) << white << false;
    QTest::newRow("teal on a mid grey")
        << QColor(0, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << false;
    // White is a grey as well, so its replacement is judged by contrast alone.
    QTest::newRow("white on white") << white << white << false;
}

void ColorsTest::readableOn() {
    QFETCH(QColor, designed);
    QFETCH(QColor, background);
    QFETCH(bool, keptAsDesigned);
    const QColor chosen = ReadableOn(designed, background);
    // Text stands out from what lies under it by at least 4.5 to 1.
    QVERIFY2(ContrastRatio(chosen, background) >= 4.5, qPrintable(chosen.name()));
    // Exact equality: kept means the very colour designed, not a near one.
    QCOMPARE(chosen == designed, keptAsDesigned);
    // A counterpart keeps the designed hue; greys have none to keep.
    if (!keptAsDesigned && designed.hslSaturation() > 0 && chosen.hslSaturation() > 0)
        QVERIFY2(qAbs(chosen.hslHue() - designed.hslHue()) <= 2, qPrintable(chosen.name()));
}

// No widgets are made, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ColorsTest)
#include "tst_colors.moc"
