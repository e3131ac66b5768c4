// Clicks go through the window, so the widget on top receives them and modal windows block them.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/WindowFlow.h"
#include "core/Proceed.h"
#include "core/Reading.h"
#include "core/format/ReadingFileCodec.h"
#include "support/ArtReference.h"
#include "support/ProgramWindows.h"
#include "support/UrlRecorder.h"
#include "support/WindowTestCase.h"
#include "ui/details/SignDetailsWindow.h"
#include "ui/details/SignPicture.h"
#include "ui/entry/EntryWindow.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <utility>

namespace {

// Object name of the details window, used both to look it up and to compare against the visible
// program windows.
const QString details = QStringLiteral("frmSignDetails");

// A reading whose profile texts show whether they arrive untouched.
Reading SampleReading(const QString& sex, const QString& name, const QString& sign) {
    Reading reading;
    reading.Name = name;
    reading.Sex = sex;
    reading.StarSign = sign;
    reading.Day = QStringLiteral("21");
    reading.Month = QStringLiteral("March");
    reading.Year = QStringLiteral("1980");
    reading.DOB = QStringLiteral("21/March/1980");
    // The spaces around Fire must survive, since formLoad compares the line boxes with the exact
    // field.
    reading.Element = QStringLiteral("  Fire  ");
    reading.RulingPlanet = QStringLiteral("Mars");
    // The plain text box is expected to show this CR LF pair as a single line break.
    reading.PositiveTraits = QStringLiteral("Brave\r\nand bold");
    reading.NegativeTraits = QStringLiteral("Impatient");
    reading.LuckyNumber = QStringLiteral("9");
    reading.LuckyColor = QStringLiteral("Red");
    reading.LuckyDay = QStringLiteral("Tuesday");
    // This text is too long for its line box, so formLoad can check that the box starts at its
    // front.
    reading.Compatibility = QStringLiteral("Leo & Sagittarius, and a long tail of further signs "
                                           "that does not fit the box");
    reading.FamousPersons = QStringLiteral("One\nTwo");
    reading.BirthStone = QStringLiteral("Diamond");
    reading.Quality = QStringLiteral("Cardinal");
    return reading;
}

// Counts how often a window of the given name is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QString name)
        : m_name(std::move(name)) {
        // The filter is installed on the application so it sees Show events for every object;
        // counting starts only at construction.
        qApp->installEventFilter(this);
    }
    int shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == m_name)
            ++m_shown;
        // Returning false lets each event go on to its target unchanged.
        return false;
    }

private:
    QString m_name;
    int m_shown = 0;
};

// Runs `drive` once the modal window that `start` opens is up, then returns.
void WhileModal(const std::function<void()>& start, const std::function<void(QWidget*)>& drive) {
    // The timer fires only while start runs a nested event loop, such as a modal window's exec; if
    // start returns without one, drive never runs.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal widget can be registered before it is shown, so polling goes on until it is
        // visible.
        if (!modal || !modal->isVisible())
            return;
        // Stopping first makes drive run once; drive must close the modal window so that start can
        // return.
        poll.stop();
        drive(modal);
    });
    poll.start();
    // The timer is started before start is called, so the poll is already pending when the nested
    // loop begins to spin.
    start();
}

} // namespace

class DetailsTest : public WindowTestCase {
    Q_OBJECT

private slots:
    void formLoad_data();
    void formLoad();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void markupIsShownAsText_data();
    void markupIsShownAsText();
    void departures_data();
    void departures();
    void printAndAboutAreModal_data();
    void printAndAboutAreModal();
    void entriesOpenTheirPages_data();
    void entriesOpenTheirPages();
    void makeMoneyCannotBeChosen();
    void tabOrder();
    void signPictures_data();
    void signPictures();
    void signPicturesDifferAndStopAtTwelve();

private:
    SignDetailsWindow* OpenDetails(WindowFlow& flow);

    // The flow tests use this reading: a Female reader named Ann, born under Aries.
    Reading m_reading =
        SampleReading(QStringLiteral("Female"), QStringLiteral("Ann"), QStringLiteral("Aries"));
};

// Shows the details window the way Proceed does: the entry window hands over and is gone.
SignDetailsWindow* DetailsTest::OpenDetails(WindowFlow& flow) {
    flow.ShowEntryWindow();
    auto* entry = qobject_cast<EntryWindow*>(ProgramWindow(QStringLiteral("frmMain")));
    if (!entry)
        return nullptr;
    emit entry->proceeded();
    // Deleting the entry window right after the hand-over leaves the details window as the only
    // program window, as departures checks before acting.
    delete entry;
    auto* window = qobject_cast<SignDetailsWindow*>(ProgramWindow(details));
    // A missing window or a failed wait gives null, which each caller catches with QVERIFY.
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void DetailsTest::formLoad_data() {
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("picture");

    QTest::newRow("Female Ann, Aries") << "Female"
                                       << "Ann"
                                       << "Aries"
                                       << "Ms. Ann" << 1;
    QTest::newRow("Male Tom, Taurus") << "Male"
                                      << "Tom"
                                      << "Taurus"
                                      << "Mr. Tom" << 2;
    // Only the exact text Male gives Mr.; lower-case male and an empty sex both give Ms.
    QTest::newRow("lower-case male") << "male"
                                     << "Tom"
                                     << "Pisces"
                                     << "Ms. Tom" << 12;
    QTest::newRow("no sex") << ""
                            << "Tom"
                            << "Gemini"
                            << "Ms. Tom" << 3;
    QTest::newRow("empty name, Male") << "Male"
                                      << ""
                                      << "Cancer"
                                      << "Mr. " << 4;
    QTest::newRow("empty name, Female") << "Female"
                                        << ""
                                        << "Virgo"
                                        << "Ms. " << 6;
    QTest::newRow("Leo") << "Female"
                         << "Ann"
                         << "Leo"
                         << "Ms. Ann" << 5;
    // Picture numbers follow the signs from Aries at 1 to Pisces at 12. An empty or lower-case
    // sign matches none and gives 0, so the match is case-sensitive: Leo gives 5 but leo gives 0.
    QTest::newRow("empty sign") << "Female"
                                << "Ann"
                                << ""
                                << "Ms. Ann" << 0;
    QTest::newRow("lower-case sign") << "Female"
                                     << "Ann"
                                     << "leo"
                                     << "Ms. Ann" << 0;
}

void DetailsTest::formLoad() {
    QFETCH(QString, sex);
    QFETCH(QString, name);
    QFETCH(QString, sign);
    QFETCH(QString, caption);
    QFETCH(int, picture);

    const Reading reading = SampleReading(sex, name, sign);
    auto* window = new SignDetailsWindow(reading);

    QCOMPARE(window->findChild<QLabel*>("lblName")->text(), caption);
    QCOMPARE(window->findChild<QLabel*>("lblDOB")->text(), reading.DOB);
    QCOMPARE(window->findChild<QGroupBox*>("fraStarUserSignDetails")->title(), sign);
    QCOMPARE(window->findChild<QLabel*>("lblStarSign")->text(), sign);

    const QList<std::pair<const char*, const QString*>> lineBoxes{
        {"txtElement", &reading.Element},         {"txtRulingPlanet", &reading.RulingPlanet},
        {"txtLuckyNumber", &reading.LuckyNumber}, {"txtLuckyColor", &reading.LuckyColor},
        {"txtLuckyDay", &reading.LuckyDay},       {"txtCompatibility", &reading.Compatibility},
        {"txtBirthStone", &reading.BirthStone},   {"txtQuality", &reading.Quality}};
    for (const auto& [box, field] : lineBoxes) {
        auto* edit = window->findChild<QLineEdit*>(box);
        QCOMPARE(edit->text(), *field);
        QVERIFY(edit->isReadOnly());
        // A cursor at 0 keeps the start of a text wider than its box, such as Compatibility, in
        // view.
        QCOMPARE(edit->cursorPosition(), 0);
    }
    const QList<std::pair<const char*, const QString*>> textBoxes{
        {"txtPositiveTraits", &reading.PositiveTraits},
        {"txtNegativeTraits", &reading.NegativeTraits},
        {"txtFamousPersons", &reading.FamousPersons}};
    for (const auto& [box, field] : textBoxes) {
        auto* edit = window->findChild<QPlainTextEdit*>(box);
        QString shown = *field;
        // The expected text turns each CR LF into a single line feed, so Brave, CR LF, and bold
        // must read as two lines.
        QCOMPARE(edit->toPlainText(), shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(edit->isReadOnly());
    }

    auto* picSign = window->findChild<QLabel*>("picSign");
    // The picture label is hidden exactly when the sign matches no picture.
    QCOMPARE(!picSign->isHidden(), picture > 0);
    if (picture > 0) {
        // The picture is drawn for the window's own device pixel ratio, so the expected picture is
        // made at that ratio too.
        QCOMPARE(picSign->pixmap().toImage(),
                 SignPicture(picture, window->devicePixelRatioF()).toImage());
    }
    // Focus starts on the picture, or on the ruling planet box when the picture is hidden; that
    // box is the next stop in the tab order.
    QCOMPARE(window->focusWidget()->objectName(), picture > 0 ? "picSign" : "txtRulingPlanet");
}

void DetailsTest::textsFitTheirLabels_data() {
    QTest::addColumn<QString>("label");
    for (const char* label : {"Label14", "lblCobrand", "lblFullBrand", "Label10", "lblStarSign"})
        QTest::newRow(label) << label;
}

// With the fonts the system really has, no caption is cut off.
void DetailsTest::textsFitTheirLabels() {
    QFETCH(QString, label);
    // Sagittarius is the longest sign name, so it is the widest text lblStarSign has to hold.
    const Reading reading = SampleReading(QStringLiteral("Female"), QStringLiteral("Ann"),
                                          QStringLiteral("Sagittarius"));
    auto* window = new SignDetailsWindow(reading);
    const auto* caption = window->findChild<QLabel*>(label);
    QVERIFY(caption);
    // Word-wrapped text measured inside the label's contents gives the room it needs; a needed
    // rectangle larger than the contents means the caption is cut.
    const QRect needed = caption->fontMetrics().boundingRect(
        caption->contentsRect(), int(caption->alignment()) | Qt::TextWordWrap, caption->text());
    QVERIFY2(caption->contentsRect().contains(needed),
             qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    // The label must also lie fully inside its parent, or the parent would clip it.
    QVERIFY(caption->parentWidget()->rect().contains(caption->geometry()));
}

void DetailsTest::markupIsShownAsText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bold name") << "<b>Ann</b>"
                               << "21"
                               << "lblName"
                               << "Ms. <b>Ann</b>";
    QTest::newRow("line break in name") << "A<br>B"
                                        << "21"
                                        << "lblName"
                                        << "Ms. A<br>B";
    // Rendered, it would make Qt open that file while sizing the label.
    QTest::newRow("image in name") << "<img src=\"missing.png\">"
                                   << "21"
                                   << "lblName"
                                   << "Ms. <img src=\"missing.png\">";
    QTest::newRow("markup in a saved day") << "Ann"
                                           << "<i>21</i>"
                                           << "lblDOB"
                                           << "<i>21</i>/March/1980";
}

// Names and days come from the user or from a file; they are shown as the text they are.
void DetailsTest::markupIsShownAsText() {
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    Reading reading;
    // The day comes from the saved date and the name from the proceed values, so the date label
    // shows the saved day rather than 1 January 1900.
    KeepSavedDate(reading, {{}, {}, QStringLiteral("March"), day, QStringLiteral("1980")});
    ApplyProceed(reading, {name, false, QStringLiteral("1"), QStringLiteral("January"),
                           QStringLiteral("1900")});
    auto* window = new SignDetailsWindow(reading);
    const auto* caption = window->findChild<QLabel*>(label);
    QVERIFY(caption);
    QCOMPARE(caption->text(), shown);
    QCOMPARE(caption->textFormat(), Qt::PlainText);
    // The label is sized to its text measured as plain characters, so the tag characters count
    // toward its width.
    QCOMPARE(caption->width(), caption->fontMetrics().size(0, shown).width());
}

void DetailsTest::departures_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<int>("supportShown");

    const QStringList entry{QStringLiteral("frmMain")};
    const QStringList support{QStringLiteral("frmNagScreen2")};
    QTest::newRow("Back button") << "cmdBack" << entry << 0;
    // The Back menu entry also leads to the entry window, yet the support window shows once on the
    // way.
    QTest::newRow("Back menu") << "mnuBack" << entry << 1;
    QTest::newRow("Exit button") << "cmdExit" << support << 1;
    QTest::newRow("Exit menu") << "mnuExit" << support << 1;
    QTest::newRow("close box") << "close" << support << 1;
}

void DetailsTest::departures() {
    QFETCH(QString, way);
    QFETCH(QStringList, visible);
    QFETCH(int, supportShown);

    WindowFlow flow(m_reading);
    SignDetailsWindow* window = OpenDetails(flow);
    QVERIFY(window);
    QCOMPARE(VisibleProgramWindows(), QStringList{details});
    // Only a click on Back hands over without the support window ever showing.
    const ShowCounter support(QStringLiteral("frmNagScreen2"));

    // Each way is tried as a user would: the close box by closing the window, buttons by a mouse
    // click and menu entries by triggering their action.
    if (way == u"close")
        window->close();
    else if (auto* button = window->findChild<QPushButton*>(way))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        window->findChild<QAction*>(way)->trigger();
    // Pending deferred deletions are carried out, so a window scheduled for deletion no longer
    // counts as present.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!ProgramWindow(details));
    QCOMPARE(VisibleProgramWindows(), visible);
    QCOMPARE(support.shown(), supportShown);
}

void DetailsTest::printAndAboutAreModal_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("modal");

    QTest::newRow("Print button") << "cmdPrint"
                                  << "frmSave";
    QTest::newRow("Print menu") << "mnuPrint"
                                << "frmSave";
    QTest::newRow("About Software") << "mnuAbout"
                                    << "frmAbout";
}

void DetailsTest::printAndAboutAreModal() {
    QFETCH(QString, way);
    QFETCH(QString, modal);

    WindowFlow flow(m_reading);
    SignDetailsWindow* window = OpenDetails(flow);
    QVERIFY(window);
    QString seen;
    bool detailsStayed = false;
    WhileModal(
        [&] {
            if (auto* button = window->findChild<QPushButton*>(way))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                window->findChild<QAction*>(way)->trigger();
        },
        [&](QWidget* shown) {
            seen = shown->objectName();
            // The details window does not react while the modal window is up.
            QTest::mouseClick(window->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
            detailsStayed = window->isVisible();
            // Closing the modal window ends its event loop, so the click that opened it, and
            // WhileModal, can return.
            shown->close();
        });

    QCOMPARE(seen, modal);
    QVERIFY(detailsStayed);
    // No modal window is left over for the checks that follow.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(VisibleProgramWindows(), QStringList{details});
}

void DetailsTest::entriesOpenTheirPages_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");

    QTest::newRow("Online Help") << "mnuHelp"
                                 << "mnuOnline" << PageKey::HelpWebPage;
    QTest::newRow("Visit Us Online") << "mnuHelp"
                                     << "mnuVisit" << PageKey::HomePage;
    QTest::newRow("Check for Software Update") << "mnuHelp"
                                               << "mnuUpdate" << PageKey::DownloadWebPage;
    QTest::newRow("Donate") << ""
                            << "mnuDonate" << PageKey::Donate;
    QTest::newRow("tagline") << ""
                             << "Label14" << PageKey::HomePage;
    QTest::newRow("co-brand") << ""
                              << "lblCobrand" << PageKey::CoBrand;
    // The full-brand label lies under the co-brand one, so a click there reaches co-brand.
    QTest::newRow("under co-brand") << ""
                                    << "lblFullBrand" << PageKey::CoBrand;
}

void DetailsTest::entriesOpenTheirPages() {
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, page);

    UrlRecorder recorder;
    WindowFlow flow(m_reading);
    SignDetailsWindow* window = OpenDetails(flow);
    QVERIFY(window);

    QMenuBar* bar = window->menuBar();
    // Labels are clicked where they lie, and bar entries at the centre of their place in the bar;
    // an entry in a submenu needs the submenu opened first by a click on its title.
    if (auto* label = window->findChild<QLabel*>(entry)) {
        QTest::mouseClick(label, Qt::LeftButton);
    } else if (menu.isEmpty()) {
        auto* action = window->findChild<QAction*>(entry);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    } else {
        auto* popup = window->findChild<QMenu*>(menu);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(popup->menuAction()).center());
        // The popup must be on screen before a click on it can reach the entry.
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::mouseClick(popup, Qt::LeftButton, {},
                          popup->actionGeometry(window->findChild<QAction*>(entry)).center());
    }

    // Exactly one address is opened, the vendor site's address for the page key, and no program
    // window opens or closes.
    QCOMPARE(recorder.addresses(), QStringList{VendorPageAddress(page)});
    QCOMPARE(VisibleProgramWindows(), QStringList{details});
}

void DetailsTest::makeMoneyCannotBeChosen() {
    UrlRecorder recorder;
    WindowFlow flow(m_reading);
    SignDetailsWindow* window = OpenDetails(flow);
    QVERIFY(window);

    auto* makeMoney = window->findChild<QAction*>("mnuMakeMoney");
    // The entry keeps its caption and mnemonic but is disabled.
    QCOMPARE(makeMoney->text(), QStringLiteral("Make Money &Online"));
    QVERIFY(!makeMoney->isEnabled());
    QMenuBar* bar = window->menuBar();
    QVERIFY(bar->actions().contains(makeMoney));
    // Both a click on its place in the bar and a direct trigger are tried; the test expects
    // neither one to open an address.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(makeMoney).center());
    makeMoney->trigger();

    QCOMPARE(recorder.addresses(), QStringList{});
    QCOMPARE(VisibleProgramWindows(), QStringList{details});
}

void DetailsTest::tabOrder() {
    WindowFlow flow(m_reading);
    SignDetailsWindow* window = OpenDetails(flow);
    QVERIFY(window);
    // The window must be active for Tab presses to move focus within it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    const QStringList expected{"picSign",           "txtRulingPlanet",  "txtPositiveTraits",
                               "txtNegativeTraits", "txtLuckyNumber",   "txtLuckyColor",
                               "txtLuckyDay",       "txtCompatibility", "txtBirthStone",
                               "txtQuality",        "txtFamousPersons", "txtElement",
                               "cmdPrint",          "cmdExit",          "cmdBack",
                               "Label14",           "lblCobrand",       "picSign"};
    QStringList seen{QApplication::focusWidget()->objectName()};
    // With 18 expected names and the first already read, 17 Tab presses follow; the last one must
    // land on picSign again, showing that the order wraps around.
    while (seen.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);
}

void DetailsTest::signPictures_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<qreal>("ratio");
    for (int number = 1; number <= 12; ++number) {
        for (const qreal ratio : {1.0, 2.0}) {
            // Twelve signs at two ratios give 24 rows.
            QTest::addRow("%d at ratio %g", number, ratio) << number << ratio;
        }
    }
}

void DetailsTest::signPictures() {
    QFETCH(int, number);
    QFETCH(qreal, ratio);

    const QPixmap picture = SignPicture(number, ratio);
    QVERIFY(!picture.isNull());
    // At ratio 2 the pixmap holds 400 by 400 pixels while still counting as 200 by 200
    // device-independent pixels.
    QCOMPARE(picture.size(), QSize(200, 200) * ratio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(200, 200));
    const QImage image = picture.toImage();
    QVERIFY(qAlpha(image.pixel(image.rect().center())) == 255);
    QVERIFY(qAlpha(image.pixel(0, 0)) == 0);
    // The keys are in picture-number order, so number 1 looks up aries and number 12 pisces.
    static constexpr std::array keys{"aries",       "taurus",    "gemini",   "cancer",
                                     "leo",         "virgo",     "libra",    "scorpio",
                                     "sagittarius", "capricorn", "aquarius", "pisces"};
    // The reference is drawn at the picture's pixel size and given its ratio, so it can match at
    // either ratio.
    QImage drawn =
        ArtReference(QStringLiteral("signs/") + QLatin1String(keys[number - 1]), picture.size());
    drawn.setDevicePixelRatio(ratio);
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    // Drawn once for each size: every later call hands out the same picture.
    QCOMPARE(SignPicture(number, ratio).cacheKey(), picture.cacheKey());
}

void DetailsTest::signPicturesDifferAndStopAtTwelve() {
    QList<QImage> images;
    for (int number = 1; number <= 12; ++number) {
        const QImage image = SignPicture(number, 1.0).toImage();
        // Each picture is compared with all the ones before it; the failure message names the
        // number that repeats an earlier picture.
        QVERIFY2(!images.contains(image), qPrintable(QString::number(number)));
        images << image;
    }
    // Numbers outside 1 to 12 give a null pixmap instead of a picture.
    QVERIFY(SignPicture(0, 1.0).isNull());
    QVERIFY(SignPicture(13, 1.0).isNull());
}

QTEST_MAIN(DetailsTest)
#include "tst_details.moc"
