/*
 * Tests UpdateReminder, which reads a stored day from the user settings and, when that day is 15
 * or more days from the given date in either direction, asks whether to check for an update,
 * stores the date and opens the vendor download page on Yes. Each case starts in a temporary home
 * with no settings folder. The helpers open the same QSettings store by application name, with the
 * key and value passed through EncodeText and DecodeText. ModalDriver answers and records message
 * boxes, and UrlRecorder records opened addresses.
 */
#include "app/UpdateReminder.h"
#include "core/format/FieldEncoding.h"
#include "support/FileFaults.h"
#include "support/ModalDriver.h"
#include "support/UrlRecorder.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed date makes the day gaps in the data rows exact: 2026-11-28 is 15 days before it and
// 2026-12-28 is 15 days after.
const QDate today(2026, 12, 13);
// The text is compared exactly, including the carriage return between the two sentences.
const QString question = QStringLiteral(
    "There maybe an update to this software available\rDo you want to check for an update?");

// The store the program uses, opened the same way.
QString StorePath() {
    return QSettings(QSettings::UserScope, QCoreApplication::applicationName()).fileName();
}

// Returns an invalid QVariant when the key is absent, so rows that expect no stored day can
// compare against one. Otherwise it returns the decoded string.
QVariant StoredDay() {
    QSettings store(QSettings::UserScope, QCoreApplication::applicationName());
    const QVariant value = store.value(QStringLiteral("Settings/") + EncodeText("Duration"));
    return value.isValid() ? QVariant(DecodeText(value.toString())) : QVariant();
}

// Writes the value encoded, as the program itself would, so the program reads it as its own.
void StoreDay(const QString& day) {
    QSettings store(QSettings::UserScope, QCoreApplication::applicationName());
    store.setValue(QStringLiteral("Settings/") + EncodeText("Duration"), EncodeText(day));
}

// Yields an empty array if the store file can't be opened.
QByteArray RawStore() {
    QFile file(StorePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class UpdateReminderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reminder_data();
    void reminder();
    void storeIsNotPlainText();
    void brokenStoreDoesNotStopStart_data();
    void brokenStoreDoesNotStopStart();
};

// The directory is static so it outlives this slot. Unsetting XDG_CONFIG_HOME makes the store path
// follow HOME.
void UpdateReminderTest::initTestCase() {
    // A home of the test's own, so that every case starts as a new account does: without even a
    // settings folder.
    static QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
}

void UpdateReminderTest::init() {
    // Removes anything a crashed earlier run left behind, then checks that the settings folder is
    // really gone.
    cleanup();
    QVERIFY(!QFileInfo::exists(QFileInfo(StorePath()).absolutePath()));
}

void UpdateReminderTest::cleanup() {
    // removeRecursively also returns true when the folder never existed.
    QVERIFY(QDir(QFileInfo(StorePath()).absolutePath()).removeRecursively());
}

void UpdateReminderTest::reminder_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QVariant>("storedAfter");
    QTest::addColumn<bool>("opened");

    const QVariant absent;
    const QVariant todayText = QStringLiteral("2026-12-13");
    QTest::newRow("first start") << absent << today << QMessageBox::Yes << false << todayText
                                 << false;
    QTest::newRow("empty value") << QVariant(QString()) << today << QMessageBox::Yes << false
                                 << todayText << false;
    // 2026-11-29 is 14 days before today, so there is no question and the stored day stays; one
    // more day triggers the question.
    QTest::newRow("14 days after") << QVariant("2026-11-29") << today << QMessageBox::Yes << false
                                   << QVariant("2026-11-29") << false;
    QTest::newRow("15 days after, yes")
        << QVariant("2026-11-28") << today << QMessageBox::Yes << true << todayText << true;
    QTest::newRow("15 days after, no")
        << QVariant("2026-11-28") << today << QMessageBox::No << true << todayText << false;
    QTest::newRow("14 days before") << QVariant("2026-12-27") << today << QMessageBox::Yes << false
                                    << QVariant("2026-12-27") << false;
    // A stored day in the future counts the same way, and after a No the day is still reset to
    // today.
    QTest::newRow("15 days before, clock set back")
        << QVariant("2026-12-28") << today << QMessageBox::No << true << todayText << false;
    QTest::newRow("years apart") << QVariant("2001-01-01") << today << QMessageBox::Yes << true
                                 << todayText << true;
    // A value that isn't a date is left alone and no question is shown.
    QTest::newRow("not a date") << QVariant("next Tuesday") << today << QMessageBox::Yes << false
                                << QVariant("next Tuesday") << false;
}

void UpdateReminderTest::reminder() {
    QFETCH(QVariant, stored);
    QFETCH(QDate, today);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QFETCH(QVariant, storedAfter);
    QFETCH(bool, opened);

    // The absent row writes nothing, so no settings folder exists when the reminder runs.
    if (stored.isValid())
        StoreDay(stored.toString());
    // The driver is set up before the call so it can answer the modal box that the call may show.
    ModalDriver driver;
    driver.answerMessageBox(answer);
    UrlRecorder urls;

    UpdateReminder(today);

    if (asked) {
        QCOMPARE(driver.messageBoxes().size(), 1);
        const SeenMessageBox& box = driver.messageBoxes().constFirst();
        QCOMPARE(box.text, question);
        QCOMPARE(box.title, QStringLiteral("Solvane"));
        QCOMPARE(box.icon, QMessageBox::Information);
    } else {
        QVERIFY(driver.messageBoxes().isEmpty());
    }
    QCOMPARE(StoredDay(), storedAfter);
    const QStringList expected =
        opened ? QStringList{VendorPageAddress(PageKey::DownloadWebPage)} : QStringList{};
    QCOMPARE(urls.addresses(), expected);
}

void UpdateReminderTest::storeIsNotPlainText() {
    // A non-empty result gives the reason there is no file to inspect.
    if (!QtSettingsAreNoFile().isEmpty())
        QSKIP(qPrintable(QtSettingsAreNoFile()));
    StoreDay(QStringLiteral("2026-11-01"));
    ModalDriver driver;
    UrlRecorder urls;
    UpdateReminder(today);
    QCOMPARE(driver.messageBoxes().size(), 1);
    QCOMPARE(StoredDay(), QVariant(QStringLiteral("2026-12-13")));
    const QByteArray raw = RawStore();
    // The section name may stay readable, but neither the key nor any part of the date may appear
    // in the file.
    QVERIFY(raw.contains("[Settings]"));
    QVERIFY2(!raw.contains("Duration"), raw.constData());
    QVERIFY2(!raw.contains("2026-"), raw.constData());
}

void UpdateReminderTest::brokenStoreDoesNotStopStart_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("content");
    // A directory where the store file should be, and a file whose text can't be parsed as
    // settings.
    QTest::newRow("folder in its place") << true << QByteArray();
    QTest::newRow("unreadable text") << false << QByteArray("[Settings\n\"=\n=x\n[]\n");
}

void UpdateReminderTest::brokenStoreDoesNotStopStart() {
    QFETCH(bool, folder);
    QFETCH(QByteArray, content);
    const QString path = StorePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (folder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ModalDriver driver;
    UrlRecorder urls;

    UpdateReminder(today);

    QVERIFY(driver.messageBoxes().isEmpty());
    QVERIFY(urls.addresses().isEmpty());
    // The broken file must stay byte for byte as written, so the reminder did not overwrite it.
    if (!folder)
        QCOMPARE(RawStore(), content);
}

QTEST_MAIN(UpdateReminderTest)
#include "tst_updatereminder.moc"
