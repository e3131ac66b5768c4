/*
 * Tests the kit's fonts, cursor, link label, program icon and group-box frame against reference
 * drawings and against what Qt does on its own. Missing designed faces fall back to DejaVu Sans at
 * the designed size and style. The hand cursor and the program icon are checked to be single
 * shared pixmaps, by comparing cache keys. A link label is compared pixel for pixel with a
 * focusable QLabel, whichever way it draws. The group-box frame is checked to land in the global
 * QPixmapCache under the key Qt looks up, so tests touching that cache clear it first.
 */
#include "kit/Fonts.h"
#include "kit/GroupBoxFrame.h"
#include "kit/HandCursor.h"
#include "kit/LinkLabel.h"
#include "kit/ProgramIconEngine.h"
#include "kit/ProgramWindow.h"
#include "support/ArtReference.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmapCache>
#include <QTest>
#include <QWidget>

#include <algorithm>

class KitTest : public QObject {
    Q_OBJECT

private slots:
    void fontsKeepSizeAndStyle_data();
    void fontsKeepSizeAndStyle();
    void missingFacesBecomeTheStandIn();
    void handIsDrawnOnceAndShownOverLinks();
    void linkDrawsAsALabelWithATextDocument_data();
    void linkDrawsAsALabelWithATextDocument();
    void windowsShareOneIcon();
    void iconLooksAsItsVectorSourceDrawsIt_data();
    void iconLooksAsItsVectorSourceDrawsIt();
    void groupBoxFrameIsReadOnceAsQtReadsIt();
    void groupBoxFrameUnderAnotherKeyLeavesQtToReadIt();
};

void KitTest::fontsKeepSizeAndStyle_data() {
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

// The designed face where the machine has it, otherwise DejaVu Sans; the designed size and style
// either way, and a face that needs no stand-in.
void KitTest::fontsKeepSizeAndStyle() {
    QFETCH(QFont, font);
    QFETCH(QString, designedFamily);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, underlined);
    const QString expectedFamily =
        QFontDatabase::hasFamily(designedFamily) ? designedFamily : QStringLiteral("DejaVu Sans");
    QCOMPARE(font.family(), expectedFamily);
    // QFontInfo reports the face actually matched, not just the family asked for, so a requested
    // but unavailable family fails here.
    QCOMPARE(QFontInfo(font).family(), expectedFamily);
    // Exact equality, so fractional sizes such as 8.25 must come through unrounded.
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underlined);
}

// Never the desktop's default face, which may be far wider than the designed one.
void KitTest::missingFacesBecomeTheStandIn() {
    const QString missing = QStringLiteral("Solvane Missing Face");
    QVERIFY(!QFontDatabase::hasFamily(missing));
    const QFont desktopFont = QGuiApplication::font();
    // With the application default set to a serif face, a fallback to the desktop default would
    // show up as DejaVu Serif. It is restored before the checks, so a failure does not leave it
    // changed.
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 12));
    const QFont font = MakeFont(missing, 8.25);
    QGuiApplication::setFont(desktopFont);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
}

void KitTest::handIsDrawnOnceAndShownOverLinks() {
    // Equal cache keys across two calls show that one pixmap is shared rather than drawn anew each
    // time.
    QCOMPARE(HandCursor().pixmap().cacheKey(), HandCursor().pixmap().cacheKey());
    QCOMPARE(HandCursor().pixmap().size(), QSize(32, 32));
    QCOMPARE(HandCursor().hotSpot(), QPoint(11, 1));
    // Converted to one fixed format so the comparison is of pixels alone.
    QCOMPARE(HandCursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             ArtReference(QStringLiteral("cursors/hand"), QSize(32, 32)));

    QWidget window;
    window.resize(200, 100);
    auto* link =
        new LinkLabel(QStringLiteral("link"), QStringLiteral("Visit"), Verdana(8.25), &window);
    link->setGeometry(10, 10, 100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Moving over empty window space first shows that the link sets no cursor of its own until the
    // pointer is over it.
    QTest::mouseMove(&window, QPoint(150, 80));
    QVERIFY(!link->testAttribute(Qt::WA_SetCursor));
    QTest::mouseMove(link, QPoint(5, 5));
    // QTRY because the cursor changes only once the move event has been handled.
    QTRY_COMPARE(link->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(link->cursor().pixmap().cacheKey(), HandCursor().pixmap().cacheKey());
}

void KitTest::linkDrawsAsALabelWithATextDocument_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("styleSheet");
    // Whether the link draws its text itself, without laying it out in a text document.
    QTest::addColumn<bool>("drawnPlainly");

    const QString visit = QStringLiteral("Click Here To Visit www.solvane.example Now");
    const int topCentre = Qt::AlignHCenter | Qt::AlignTop;
    // An empty style sheet, for the rows that use none.
    const QString none;
    // The rows that stay on the plain path are single-line, top-aligned, unwrapped, narrower than
    // the box and unstyled. Vertical centring, wrapping, overflow, a newline, a tab or a style
    // sheet each move the link to a text document.
    QTest::newRow("one line, top centre") << visit << topCentre << false << 300 << none << true;
    QTest::newRow("one line, top left")
        << visit << int(Qt::AlignLeft | Qt::AlignTop) << false << 300 << none << true;
    QTest::newRow("one line, top right")
        << visit << int(Qt::AlignRight | Qt::AlignTop) << false << 300 << none << true;
    QTest::newRow("ampersand") << QStringLiteral("Terms & Conditions") << topCentre << false << 200
                               << none << true;
    QTest::newRow("centred both ways")
        << visit << int(Qt::AlignCenter) << false << 300 << none << false;
    QTest::newRow("wrapped") << visit << topCentre << true << 300 << none << false;
    QTest::newRow("wider than its box") << visit << topCentre << false << 80 << none << false;
    QTest::newRow("two lines") << QStringLiteral("Visit\nus") << topCentre << false << 300 << none
                               << false;
    QTest::newRow("tab") << QStringLiteral("Visit\tus") << topCentre << false << 300 << none
                         << false;
    QTest::newRow("under a style sheet")
        << visit << topCentre << false << 300 << QStringLiteral("QLabel { color: teal }") << false;
}

// A label that can take the focus lays its text out in a text document; a link draws the same
// pixels, whether or not it takes the cheaper way of drawing them.
void KitTest::linkDrawsAsALabelWithATextDocument() {
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, wordWrap);
    QFETCH(int, width);
    QFETCH(QString, styleSheet);
    QFETCH(bool, drawnPlainly);

    const QRect box(0, 0, width, 40);
    // Left without a parent and never shown; grab renders it off screen at the set geometry.
    LinkLabel link(QStringLiteral("link"), text, Verdana(8.25), nullptr);
    link.setStyleSheet(styleSheet);
    link.setGeometry(box);
    link.setAlignment(Qt::Alignment(alignment));
    link.setWordWrap(wordWrap);

    QLabel documentLabel;
    documentLabel.setStyleSheet(styleSheet);
    documentLabel.setTextFormat(Qt::PlainText);
    documentLabel.setText(text);
    documentLabel.setFont(link.font());
    // The focus policy is what gives this label its text document. The link's own font is copied
    // so that only the drawing path differs between the two.
    documentLabel.setFocusPolicy(Qt::TabFocus);
    documentLabel.setGeometry(box);
    documentLabel.setAlignment(Qt::Alignment(alignment));
    documentLabel.setWordWrap(wordWrap);

    const QImage drawn = link.grab().toImage();
    // The two grabs must match exactly, pixel for pixel.
    QCOMPARE(drawn, documentLabel.grab().toImage());

    // Qt keeps a label's text document in a child object; the cheap way makes none.
    const auto laysOutADocument = [](const QLabel& label) {
        const QList<QObject*> children = label.findChildren<QObject*>();
        return std::any_of(children.begin(), children.end(), [](const QObject* child) {
            // Matched by class name, because QWidgetTextControl is private to Qt.
            return qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0;
        });
    };
    // Guards the premise: without a document in the reference label, the next comparison would
    // prove nothing.
    QVERIFY(laysOutADocument(documentLabel));
    QCOMPARE(laysOutADocument(link), !drawnPlainly);
}

void KitTest::windowsShareOneIcon() {
    QWidget first;
    QWidget second;
    SetUpProgramWindow(&first, QStringLiteral("first"), 1500, 1500);
    SetUpProgramWindow(&second, QStringLiteral("second"), 1500, 1500);
    QVERIFY(!first.windowIcon().isNull());
    // Equal cache keys for the icon and for its 32-pixel rendering show that both windows share
    // one icon and one drawing of it.
    QCOMPARE(first.windowIcon().cacheKey(), second.windowIcon().cacheKey());
    QCOMPARE(first.windowIcon().pixmap(32).cacheKey(), second.windowIcon().pixmap(32).cacheKey());
}

void KitTest::iconLooksAsItsVectorSourceDrawsIt_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("preDrawn");
    // The sizes X11 asks of a window icon come pre-drawn; others are drawn when asked for.
    QTest::newRow("16") << 16 << true;
    QTest::newRow("32") << 32 << true;
    QTest::newRow("64") << 64 << true;
    QTest::newRow("128") << 128 << true;
    QTest::newRow("24") << 24 << false;
    QTest::newRow("48") << 48 << false;
}

void KitTest::iconLooksAsItsVectorSourceDrawsIt() {
    QFETCH(int, side);
    QFETCH(bool, preDrawn);
    const QSize size(side, side);
    // The expected picture, drawn from the vector source at exactly this size.
    const QImage drawn = ArtReference(QStringLiteral("icons/solvane"), size);
    QCOMPARE(drawn.size(), size);

    // PreDrawnPicture gives an empty path for sizes without a stored picture; where one exists, it
    // must match the vector drawing.
    const QString picture = ProgramIconEngine::PreDrawnPicture(side);
    QCOMPARE(!picture.isEmpty(), preDrawn);
    if (preDrawn) {
        const QImage stored(picture);
        QCOMPARE(stored.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    }
    // A device pixel ratio of 1.0 keeps the pixmap exactly side by side pixels, matching the
    // reference.
    const QImage shown = ProgramIcon().pixmap(size, 1.0).toImage().convertToFormat(
        QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, drawn);
}

void KitTest::groupBoxFrameIsReadOnceAsQtReadsIt() {
    const QString frame = FusionGroupBoxFrame();
    QVERIFY2(QFileInfo::exists(frame), "Fusion no longer draws group boxes from this picture");
    // Cleared so that this read is a fresh read by Qt itself.
    QPixmapCache::clear();
    const QImage asQtReadsIt = QPixmap(frame).toImage();
    QVERIFY(!asQtReadsIt.isNull());

    // Cleared again, so any entry found next can only have come from ReadGroupBoxFrameOnce.
    QPixmapCache::clear();
    // If this fails, the Qt in use no longer finds the frame where it is left: start-up reads it
    // as before (nothing breaks), but the saving is gone.
    QVERIFY2(ReadGroupBoxFrameOnce(), "Qt no longer finds the frame read ahead of it");
    QPixmap cached;
    // Finding the entry under Qt's file key, and QPixmap(frame) returning the same cache key, show
    // that Qt reuses it instead of reading the file again.
    QVERIFY(QPixmapCache::find(PixmapFileCacheKey(frame), &cached));
    QCOMPARE(QPixmap(frame).cacheKey(), cached.cacheKey());
    QCOMPARE(QPixmap(frame).toImage(), asQtReadsIt);
}

void KitTest::groupBoxFrameUnderAnotherKeyLeavesQtToReadIt() {
    const QString frame = FusionGroupBoxFrame();
    // The trailing "0" gives a key that QPixmap(frame) never looks up.
    const QString otherKey = PixmapFileCacheKey(frame) + QStringLiteral("0");
    QPixmapCache::clear();
    const QImage asQtReadsIt = QPixmap(frame).toImage();

    QPixmapCache::clear();
    // PlaceInPixmapCache reports false for such a key and caches nothing. Qt then reads the file
    // itself, with the same result.
    QVERIFY(!PlaceInPixmapCache(frame, otherKey));
    QPixmap leftBehind;
    QVERIFY(!QPixmapCache::find(otherKey, &leftBehind));
    QCOMPARE(QPixmap(frame).toImage(), asQtReadsIt);
}

// A full application, since these tests show widgets.
QTEST_MAIN(KitTest)
#include "tst_kit.moc"
