/*
 * Checks the shared UI helpers. Fonts from Verdana, MsSansSerif and MakeFont keep their size and
 * style, and fall back to DejaVu Sans only for a face the machine lacks. The hand cursor's pixmap
 * is built once and appears over a LinkLabel only after the pointer reaches it. Windows set up by
 * SetUpProgramWindow share one icon. Sameness is judged by cacheKey, which matches only when
 * pixmap or icon data is shared.
 */
#include "ui/common/Fonts.h"
#include "ui/common/HandCursor.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/ProgramWindow.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

class CommonTest : public QObject {
    Q_OBJECT

private slots:
    void fontsKeepSizeAndStyle_data();
    void fontsKeepSizeAndStyle();
    void missingFacesBecomeTheStandIn();
    void handIsDrawnOnceAndShownOverLinks();
    void windowsShareOneIcon();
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
    // The face the application font resolves to is surely installed, so this row expects that
    // family itself and never the fallback.
    const QString installed = QFontInfo(QGuiApplication::font()).family();
    QTest::newRow("installed face bold underlined")
        << MakeFont(installed, 14.25, FontStyle::BoldUnderlined) << installed << 14.25 << true
        << true;
}

// The designed face where the machine has it, otherwise DejaVu Sans; the designed size and style
// either way, and a face that needs no stand-in.
void CommonTest::fontsKeepSizeAndStyle() {
    QFETCH(QFont, font);
    QFETCH(QString, designedFamily);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, underlined);
    const QString expectedFamily =
        QFontDatabase::hasFamily(designedFamily) ? designedFamily : QStringLiteral("DejaVu Sans");
    QCOMPARE(font.family(), expectedFamily);
    // QFontInfo names the face actually matched, so a family that is set on the font but not
    // available would fail here.
    QCOMPARE(QFontInfo(font).family(), expectedFamily);
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underlined);
}

// Never the desktop's default face, which may be far wider than the designed one.
void CommonTest::missingFacesBecomeTheStandIn() {
    const QString missing = QStringLiteral("Solvane Missing Face");
    QVERIFY(!QFontDatabase::hasFamily(missing));
    const QFont desktopFont = QGuiApplication::font();
    // A distinct application font sharpens the check: falling back to the application default
    // would yield DejaVu Serif, not DejaVu Sans.
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 12));
    const QFont font = MakeFont(missing, 8.25);
    // The font is restored before comparing, since a failing QCOMPARE returns at once and would
    // leave the changed font for later tests.
    QGuiApplication::setFont(desktopFont);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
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
    // The point (150, 80) lies outside the label's area from (10, 10) to (110, 30), so no cursor
    // has been set on the label yet.
    QTest::mouseMove(&window, QPoint(150, 80));
    QVERIFY(!link->testAttribute(Qt::WA_SetCursor));
    QTest::mouseMove(link, QPoint(5, 5));
    // QTRY_COMPARE polls, because the cursor is set in reaction to the mouse events and not at
    // once.
    QTRY_COMPARE(link->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(link->cursor().pixmap().cacheKey(), HandCursor().pixmap().cacheKey());
}

void CommonTest::windowsShareOneIcon() {
    QWidget first;
    QWidget second;
    SetUpProgramWindow(&first, QStringLiteral("first"), 1500, 1500);
    SetUpProgramWindow(&second, QStringLiteral("second"), 1500, 1500);
    QVERIFY(!first.windowIcon().isNull());
    // Equal cache keys for the icons and for their 32-pixel pixmaps mean one shared icon, not two
    // equal copies.
    QCOMPARE(first.windowIcon().cacheKey(), second.windowIcon().cacheKey());
    QCOMPARE(first.windowIcon().pixmap(32).cacheKey(), second.windowIcon().pixmap(32).cacheKey());
}

QTEST_MAIN(CommonTest)
#include "tst_common.moc"
