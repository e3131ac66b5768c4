#include "app/Translations.h"
#include "core/Reading.h"
#include "core/format/ReadingFileCodec.h"
#include "support/EveryWindow.h"
#include "support/LayoutFaults.h"
#include "support/ModalDriver.h"
#include "support/SampleReading.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The languages a user may run the program in: English and every shipped translation.
QStringList Languages() {
    return QStringList{QStringLiteral("en")} + TranslatedLanguages();
}

// English installs nothing; any other language its translation.
void Speak(const QString& language) {
    QCOMPARE(InstallTranslations({language}), language == u"en" ? QString() : language);
}

// A window made and shown as the program shows it, in the language installed now.
std::unique_ptr<QWidget> ShownWindow(int window, Reading& reading) {
    std::unique_ptr<QWidget> shown(EveryWindow()[window].Make(reading));
    // Deleted without closing: closing would run the window's unload, which may end the program.
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    shown->show();
    QApplication::processEvents();
    return shown;
}

// The object names of the window and everything in it, as a sorted list.
QStringList ObjectNames(QWidget* window) {
    QStringList names{window->objectName()};
    for (const QObject* child : window->findChildren<QObject*>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"))
            names << child->objectName();
    names.sort();
    return names;
}

// The object names along the window's Tab chain, once round.
QStringList TabChain(QWidget* window) {
    QStringList chain;
    QWidget* widget = window;
    do {
        if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(window))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && widget != window);
    return chain;
}

// Ann's reading typed on the entry window as a user of this language would: her name, Female,
// and 21 March 1980 picked by their places in the lists, which show the language's own words.
void ProceedAsAnn(Reading& reading) {
    EntryWindow entry(reading);
    entry.setAttribute(Qt::WA_DeleteOnClose, false);
    entry.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann"));
    entry.findChild<QRadioButton*>(QStringLiteral("optSex(1)"))->setChecked(true);
    const auto pick = [&entry](const char* list, int index) {
        entry.findChildren<QComboBox*>(QLatin1String(list)).constFirst()->setCurrentIndex(index);
    };
    // The entry window's own lists come before the unseen date picker's of the same names.
    pick("cboDate", 20);
    pick("cboMonth", 2);
    pick("cboYear", 80);
    entry.findChild<QPushButton*>(QStringLiteral("cmdProceed"))->click();
}

// The program's own controls of the window, in the order they were made.
QList<QWidget*> Controls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (!widget->isWindow() && !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(u"qt_"))
            controls << widget;
    return controls;
}

// The access key a text marks, lower case; none for a text without one ("&&" shows an ampersand,
// and so does one before a space).
QString AccessKey(const QString& text) {
    static const QRegularExpression key(QStringLiteral("&([^&\\s])"));
    const QRegularExpressionMatch match = key.match(QString(text).remove(QStringLiteral("&&")));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// The access keys used twice where one key press must find one control: among the window's
// buttons and menu bar titles, and within each menu.
QStringList AccessKeyClashes(QWidget* window) {
    QStringList clashes;
    const auto check = [&clashes](const QString& where, const QStringList& texts) {
        QMap<QString, QString> taken;
        for (const QString& text : texts) {
            const QString key = AccessKey(text);
            if (key.isEmpty())
                continue;
            if (taken.contains(key))
                clashes << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, taken[key], text);
            taken.insert(key, text);
        }
    };
    QStringList windowTexts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && !button->objectName().startsWith(u"qt_"))
            windowTexts << button->text();
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* action : bar->actions())
            windowTexts << action->text();
    check(window->objectName(), windowTexts);
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList menuTexts;
        for (const QAction* action : menu->actions())
            menuTexts << action->text();
        check(menu->objectName(), menuTexts);
    }
    return clashes;
}

// Seen from the other side: left and right swap.
QMargins Mirrored(const QMargins& margins) {
    return {margins.right(), margins.top(), margins.left(), margins.bottom()};
}

// A text the English design keeps this far or farther from its frame, panel or neighbour is
// clear of it; a translation keeps at least as clear as English does, up to this.
constexpr int clearMargin = 4;

QStringList CrowdedTexts(const QMap<QString, QMargins>& english,
                         const QMap<QString, QMargins>& translated, bool mirrored) {
    QStringList crowded;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        if (!english.contains(it.key()))
            continue;
        const QMargins designed = mirrored ? Mirrored(english[it.key()]) : english[it.key()];
        const QMargins has = it.value();
        const auto tooClose = [](int has, int designed) {
            return has < std::min(designed, clearMargin);
        };
        if (tooClose(has.left(), designed.left()) || tooClose(has.top(), designed.top()) ||
            tooClose(has.right(), designed.right()) || tooClose(has.bottom(), designed.bottom()))
            crowded << QStringLiteral("%1 keeps %2,%3,%4,%5 px clear, English %6,%7,%8,%9")
                           .arg(it.key())
                           .arg(has.left())
                           .arg(has.top())
                           .arg(has.right())
                           .arg(has.bottom())
                           .arg(designed.left())
                           .arg(designed.top())
                           .arg(designed.right())
                           .arg(designed.bottom());
    }
    return crowded;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Whatever language the program speaks, the windows keep their layout, their names and their
// Tab order, and reading files stay the same.
class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyLanguageShipped();
    void qtSpeaksItToo_data();
    void qtSpeaksItToo();
    void layoutHolds_data();
    void layoutHolds();
    void englishKeepsTheDesignedPlaces_data();
    void englishKeepsTheDesignedPlaces();
    void readingFileSpeaksNoLanguage_data();
    void readingFileSpeaksNoLanguage();
};

void LanguagesTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void LanguagesTest::cleanup() {
    RemoveTranslations();
}

// Six translations are built in; a regional preference is served by its region's translation
// or its language's, a language without a translation, or English first in the desktop's list,
// installs none.
void LanguagesTest::everyLanguageShipped() {
    QCOMPARE(TranslatedLanguages(),
             (QStringList{QStringLiteral("ar"), QStringLiteral("de"), QStringLiteral("es"),
                          QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("pt_BR")}));
    QCOMPARE(InstallTranslations({QStringLiteral("de-AT"), QStringLiteral("en")}),
             QStringLiteral("de"));
    QCOMPARE(InstallTranslations({QStringLiteral("ja-JP"), QStringLiteral("es-MX")}),
             QStringLiteral("es"));
    QCOMPARE(InstallTranslations({QStringLiteral("pt-BR")}), QStringLiteral("pt_BR"));
    QCOMPARE(InstallTranslations({QStringLiteral("pt-PT"), QStringLiteral("fr-CA")}),
             QStringLiteral("fr"));
    QCOMPARE(InstallTranslations({QStringLiteral("en-GB"), QStringLiteral("de")}), QString());
    QCOMPARE(InstallTranslations({QStringLiteral("ja-JP"), QStringLiteral("ko")}), QString());
    QCOMPARE(InstallTranslations({QStringLiteral("C")}), QString());
}

void LanguagesTest::qtSpeaksItToo_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("proceed");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("&Yes")
                             << QStringLiteral("&Proceed");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("&Ja")
                            << QStringLiteral("&Weiter");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("&S\u00ed")
                             << QStringLiteral("&Continuar");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("&Oui")
                            << QStringLiteral("&Continuer");
    QTest::newRow("Italian") << QStringLiteral("it") << QStringLiteral("&S\u00ec")
                             << QStringLiteral("&Procedi");
    QTest::newRow("Portuguese (Brazil)")
        << QStringLiteral("pt_BR") << QStringLiteral("&Sim") << QStringLiteral("&Continuar");
    QTest::newRow("Arabic") << QStringLiteral("ar") << QStringLiteral("&\u0646\u0639\u0645")
                            << QStringLiteral("&\u0645\u062a\u0627\u0628\u0639\u0629");
}

// Qt's own buttons (message boxes, file dialogs) speak the program's language, so that a box
// never mixes two.
void LanguagesTest::qtSpeaksItToo() {
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, proceed);
    Speak(language);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    QCOMPARE(QCoreApplication::translate("EntryWindow", "&Proceed"), proceed);
}

void LanguagesTest::layoutHolds_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    for (const QString& language : Languages()) {
        for (int window = 0; window < int(EveryWindow().size()); ++window)
            QTest::addRow("%s, %s", qPrintable(language),
                          qPrintable(EveryWindow()[window].ObjectName))
                << language << window;
    }
}

// Every text fits inside its control, no access key is used twice in one window or menu, every
// text keeps as clear of its frame and neighbours as the English one does, and no control covers
// another's text, in every language; the object names and the Tab order are those of the English
// window. A right-to-left language shows every control at
// the mirror of its English place, grown only where its text needs it.
void LanguagesTest::layoutHolds() {
    QFETCH(QString, language);
    QFETCH(int, window);
    Reading reading;
    FillSampleReading(reading);

    const std::unique_ptr<QWidget> english = ShownWindow(window, reading);
    const QStringList englishNames = ObjectNames(english.get());
    const QStringList englishChain = TabChain(english.get());
    const QSize englishSize = english->size();
    const QMap<QString, QMargins> englishClearances = TextClearances(english.get());

    Speak(language);
    const std::unique_ptr<QWidget> shown = ShownWindow(window, reading);
    const bool mirrored = shown->layoutDirection() == Qt::RightToLeft;
    QCOMPARE(mirrored, language == u"ar");
    const QStringList faults = LayoutFaults(shown.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QStringList clashes = AccessKeyClashes(shown.get());
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    const QStringList crowded =
        CrowdedTexts(englishClearances, TextClearances(shown.get()), mirrored);
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(u'\n')));
    if (mirrored) {
        const QList<QWidget*> designed = Controls(english.get());
        const QList<QWidget*> placed = Controls(shown.get());
        QCOMPARE(placed.size(), designed.size());
        for (qsizetype i = 0; i < placed.size(); ++i) {
            const QRect seenFromLeft = QStyle::visualRect(
                Qt::RightToLeft, placed[i]->parentWidget()->rect(), placed[i]->geometry());
            // A control sized to its own text keeps the edge it was designed against; the room
            // rule may give its other edge the one pixel more a text ending in a glyph needs.
            const QRect english = designed[i]->geometry();
            const bool sameEdge = seenFromLeft.top() == english.top() &&
                                  (seenFromLeft.left() == english.left() ||
                                   std::abs(seenFromLeft.right() - english.right()) <= 1);
            QVERIFY2(
                seenFromLeft.contains(english) || sameEdge,
                qPrintable(QStringLiteral("%1 is at %2,%3 %4x%5 seen from the left, English at "
                                          "%6,%7 %8x%9")
                               .arg(placed[i]->objectName())
                               .arg(seenFromLeft.x())
                               .arg(seenFromLeft.y())
                               .arg(seenFromLeft.width())
                               .arg(seenFromLeft.height())
                               .arg(english.x())
                               .arg(english.y())
                               .arg(english.width())
                               .arg(english.height())));
        }
    }
    QCOMPARE(ObjectNames(shown.get()), englishNames);
    QCOMPARE(TabChain(shown.get()), englishChain);
    // A window may grow for a longer text, never shrink below its design.
    QVERIFY(shown->width() >= englishSize.width());
    QVERIFY(shown->height() >= englishSize.height());
}

void LanguagesTest::englishKeepsTheDesignedPlaces_data() {
    QTest::addColumn<int>("window");
    for (int window = 0; window < int(EveryWindow().size()); ++window)
        QTest::addRow("%s", qPrintable(EveryWindow()[window].ObjectName)) << window;
}

// The room made for translated texts is never made in English: every control stays where the
// design puts it, even under a desktop face so large that some English texts no longer fit.
void LanguagesTest::englishKeepsTheDesignedPlaces() {
    QFETCH(int, window);
    Speak(QStringLiteral("en"));
    const QFont desktopFont = QApplication::font();
    const auto restore = qScopeGuard([&desktopFont] { QApplication::setFont(desktopFont); });
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 16));
    Reading reading;
    FillSampleReading(reading);

    const std::unique_ptr<QWidget> made(EveryWindow()[window].Make(reading));
    made->setAttribute(Qt::WA_DeleteOnClose, false);
    QHash<QWidget*, QRect> designed;
    // The program's own controls; Qt places the parts of its own as it shows them, the client
    // area of a window with a menu bar among them.
    const auto* withMenus = qobject_cast<QMainWindow*>(made.get());
    for (QWidget* control : made->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(u"qt_") &&
            !(withMenus && control == withMenus->centralWidget()))
            designed.insert(control, control->geometry());
    }
    made->show();
    QApplication::processEvents();
    for (auto place = designed.cbegin(); place != designed.cend(); ++place)
        QVERIFY2(place.key()->geometry() == place.value(), qPrintable(place.key()->objectName()));
}

void LanguagesTest::readingFileSpeaksNoLanguage_data() {
    QTest::addColumn<QString>("savedIn");
    QTest::addColumn<QString>("openedIn");
    for (const QString& saved : Languages()) {
        for (const QString& opened : Languages())
            QTest::addRow("saved in %s, opened in %s", qPrintable(saved), qPrintable(opened))
                << saved << opened;
    }
}

// The same reading saved in any language gives the same bytes, and opens in any other language
// as the same reading with the same sign.
void LanguagesTest::readingFileSpeaksNoLanguage() {
    QFETCH(QString, savedIn);
    QFETCH(QString, openedIn);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ann.zod"));

    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    QVERIFY(WriteReadingFile(expected, SavedReading{QStringLiteral("Ann"), QStringLiteral("Female"),
                                                    QStringLiteral("March"), QStringLiteral("21"),
                                                    QStringLiteral("1980")}));

    Speak(savedIn);
    Reading typed;
    ProceedAsAnn(typed);
    QCOMPARE(typed.StarSign, QStringLiteral("Aries"));
    {
        ModalDriver driver;
        driver.chooseFile(path);
        ReportWindow report(typed);
        report.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        QCOMPARE(driver.messageTexts(), QStringList());
    }
    QCOMPARE(FileBytes(path), expected.data());

    Speak(openedIn);
    Reading opened;
    {
        EntryWindow entry(opened);
        entry.setAttribute(Qt::WA_DeleteOnClose, false);
        entry.OpenReadingFile(path);
    }
    QCOMPARE(SampleFields(opened), SampleReadingFields());
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
