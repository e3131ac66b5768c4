#include "core/Proceed.h"
#include "core/Reading.h"
#include "support/EveryWindow.h"
#include "support/LayoutFaults.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <functional>
#include <memory>

// The windows have fixed sizes and places. Whatever face the desktop uses by default, each text
// stays whole inside its control and no control runs into its neighbour.
class FacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsFitWhateverTheDesktopFace_data();
    void textsFitWhateverTheDesktopFace();

private:
    QFont m_desktopFont;
};

void FacesTest::initTestCase() {
    m_desktopFont = QApplication::font();
    ApplyProceed(TheReading(), {QStringLiteral("Bartholomew"), true, QStringLiteral("23"),
                                QStringLiteral("September"), QStringLiteral("1980")});
}

void FacesTest::textsFitWhateverTheDesktopFace_data() {
    QTest::addColumn<QFont>("desktopFont");
    QTest::addColumn<int>("window");
    const QList<std::pair<const char*, QFont>> faces{
        {"desktop default", QApplication::font()},
        {"DejaVu Serif 10", QFont(QStringLiteral("DejaVu Serif"), 10)},
        {"DejaVu Serif 12", QFont(QStringLiteral("DejaVu Serif"), 12)},
        {"DejaVu Sans Condensed 10", QFont(QStringLiteral("DejaVu Sans Condensed"), 10)},
    };
    for (const auto& [faceName, font] : faces) {
        for (int window = 0; window < int(EveryWindow().size()); ++window)
            QTest::addRow("%s, %s", qPrintable(EveryWindow()[window].ObjectName), faceName)
                << font << window;
    }
}

void FacesTest::textsFitWhateverTheDesktopFace() {
    QFETCH(QFont, desktopFont);
    QFETCH(int, window);
    // The named faces must really be there, or the row would test the default face again. Qt's
    // font database on Windows files the condensed face under its family, DejaVu Sans, with no
    // family of its own to name.
    if (desktopFont != QApplication::font()) {
        if (!QFontDatabase::hasFamily(desktopFont.family()))
            QSKIP("the font database here has no family of that name");
        QCOMPARE(QFontInfo(desktopFont).family(), desktopFont.family());
    }
    QApplication::setFont(desktopFont);
    Reading& reading = TheReading();
    // Deleted without closing: closing would run the window's unload, which may end the program.
    const std::unique_ptr<QWidget> shown(EveryWindow()[window].Make(reading));
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    shown->show();
    QApplication::processEvents();
    const QStringList faults = LayoutFaults(shown.get());
    QApplication::setFont(m_desktopFont);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(FacesTest)
#include "tst_faces.moc"
