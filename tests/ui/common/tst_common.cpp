#include "ui/common/Fonts.h"
#include "ui/common/HandCursor.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/ProgramWindow.h"
#include "ui/common/ReadableColor.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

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

class CommonTest : public QObject {
    Q_OBJECT

private slots:
    void fontsKeepSizeAndStyle_data();
    void fontsKeepSizeAndStyle();
    void missingFacesBecomeTheDefaultFace();
    void handIsDrawnOnceAndShownOverLinks();
    void windowsShareOneIcon();
    void contrastRatio_data();
    void contrastRatio();
    void readableColor_data();
    void readableColor();
};

void CommonTest::fontsKeepSizeAndStyle_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("designedFamily");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("Verdana 8.25") << Verdana(8.25) << "Verdana" << 8.25 << false << false;
    QTest::newRow("Verdana 9.75 bold")
        << Verdana(9.75, FontStyle::Bold) << "Verdana" << 9.75 << true << false;
    QTest::newRow("MS Sans Serif 8.25 underlined")
        << MsSansSerif(8.25, FontStyle::Underlined) << "MS Sans Serif" << 8.25 << false << true;
    const QString installed = QFontInfo(QGuiApplication::font()).family();
    QTest::newRow("installed face bold underlined")
        << MakeFont(installed, 14.25, FontStyle::BoldUnderlined) << installed << 14.25 << true
        << true;
}

// The designed face where the machine has it, otherwise the desktop's default face; the
// designed size and style either way, and a face that needs no stand-in.
void CommonTest::fontsKeepSizeAndStyle() {
    QFETCH(QFont, font);
    QFETCH(QString, designedFamily);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, underlined);
    const QString expectedFamily = QFontDatabase::hasFamily(designedFamily)
                                       ? designedFamily
                                       : QFontInfo(QGuiApplication::font()).family();
    QCOMPARE(font.family(), expectedFamily);
    QCOMPARE(QFontInfo(font).family(), expectedFamily);
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underlined);
}

void CommonTest::missingFacesBecomeTheDefaultFace() {
    const QString missing = QStringLiteral("Solvane Missing Face");
    QVERIFY(!QFontDatabase::hasFamily(missing));
    QCOMPARE(MakeFont(missing, 8.25).family(), QFontInfo(QGuiApplication::font()).family());
}

void CommonTest::handIsDrawnOnceAndShownOverLinks() {
    QCOMPARE(HandCursor().pixmap().cacheKey(), HandCursor().pixmap().cacheKey());
    QCOMPARE(HandCursor().pixmap().size(), QSize(32, 32));
    QCOMPARE(HandCursor().hotSpot(), QPoint(11, 1));

    QWidget window;
    window.resize(200, 100);
    auto* link =
        new LinkLabel(QStringLiteral("link"), QStringLiteral("Visit"), Verdana(8.25), &window);
    link->setGeometry(10, 10, 100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, QPoint(150, 80));
    QVERIFY(!link->testAttribute(Qt::WA_SetCursor));
    QTest::mouseMove(link, QPoint(5, 5));
    QTRY_COMPARE(link->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(link->cursor().pixmap().cacheKey(), HandCursor().pixmap().cacheKey());
}

void CommonTest::windowsShareOneIcon() {
    QWidget first;
    QWidget second;
    SetUpProgramWindow(&first, QStringLiteral("first"), 1500, 1500);
    SetUpProgramWindow(&second, QStringLiteral("second"), 1500, 1500);
    QVERIFY(!first.windowIcon().isNull());
    QCOMPARE(first.windowIcon().cacheKey(), second.windowIcon().cacheKey());
    QCOMPARE(first.windowIcon().pixmap(32).cacheKey(), second.windowIcon().pixmap(32).cacheKey());
}

void CommonTest::contrastRatio_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor("#336699") << QColor("#336699") << 1.0;
    QTest::newRow("#767676 on white, just readable")
        << QColor("#767676") << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white, just short") << QColor("#777777") << QColor(Qt::white) << 4.48;
    QTest::newRow("navy on black") << QColor("#000080") << QColor(Qt::black) << 1.31;
}

void CommonTest::contrastRatio() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(ContrastRatio(first, second) - ratio) < 0.005,
             qPrintable(QString::number(ContrastRatio(first, second))));
}

void CommonTest::readableColor_data() {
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

void CommonTest::readableColor() {
    QFETCH(QColor, designed);
    QFETCH(QColor, background);
    QFETCH(QColor, expected);
    const QColor chosen = ReadableOn(designed, background);
    QVERIFY2(CloseTo(chosen, expected),
             qPrintable(chosen.name() + QStringLiteral(" instead of ") + expected.name()));
    QVERIFY(ContrastRatio(chosen, background) >= readableContrast);
}

QTEST_MAIN(CommonTest)
#include "tst_common.moc"
