/*
 * Tests saving and opening reading files through the program's own windows: the report window's
 * Save button, and the entry window's Open button or its OpenReadingFile call. A ModalDriver is
 * given the file to choose and the answers for the file dialogs and message boxes that come up,
 * and afterwards reports the dialogs and boxes it saw. init gives each test a fresh temporary
 * folder, and cleanup deletes the program's windows and then that folder, so no test sees
 * another's files or windows. initTestCase points HOME at a folder of the test's own, so Qt's
 * file-dialog settings are written there. The checks cover the exact bytes written, each dialog's
 * filters and modes, each box's text, icon and text format, and that a failed save or open leaves
 * earlier files and the reading as they were.
 */
#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "core/format/FieldEncoding.h"
#include "core/format/ReadingFileCodec.h"
#include "core/format/Windows1252.h"
#include "readingfiles/ReadingFile.h"
#include "support/FileFaults.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"
#include "support/ReadingFileSamples.h"
#include "support/SampleReading.h"
#include "ui/entry/EntryWindow.h"
#include "ui/reportwindow/ReportWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What the file dialog looked like when it appeared.
struct SeenFileDialog {
    QString title;
    QStringList nameFilters;
    QString defaultSuffix;
    // Both defaults are overwritten for every recorded dialog; they only show in a
    // default-constructed value.
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    // The negation of DontConfirmOverwrite, so true means the dialog itself asks before an
    // existing file is replaced.
    bool confirmsOverwrite = false;
};

// Records every file dialog shown while it lives; a widget-based dialog only, so a native one
// would go unseen and fail the test.
class FileDialogSpy : public QObject {
public:
    // The filter sits on the application, so it also sees dialogs created after the spy. The
    // destructor removes it, so a spy on the stack stops recording when its test function returns.
    FileDialogSpy() { qApp->installEventFilter(this); }
    ~FileDialogSpy() override { qApp->removeEventFilter(this); }

    QList<SeenFileDialog> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        // Only the Show event is taken, so a dialog shown twice is recorded twice. Its state is
        // read at that moment, after the caller has set the title, filters and modes.
        if (dialog && event->type() == QEvent::Show) {
            seen.append({dialog->windowTitle(), dialog->nameFilters(), dialog->defaultSuffix(),
                         dialog->acceptMode(), dialog->fileMode(),
                         !dialog->testOption(QFileDialog::DontConfirmOverwrite)});
        }
        // Returning false passes the event on, so the dialog shows and behaves as it would without
        // the spy.
        return false;
    }
};

// Only the five saved fields are copied; StarSign, DOB and the other members of the reading keep
// their defaults.
Reading MakeReading(const SavedReading& saved) {
    Reading reading;
    reading.Name = saved.Name;
    reading.Sex = saved.Sex;
    reading.Month = saved.Month;
    reading.Day = saved.Day;
    reading.Year = saved.Year;
    return reading;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives this marker, which differs from every byte string these
    // tests expect, so a QCOMPARE failure shows the cause.
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QVERIFY and QCOMPARE return from this helper only; the calling test carries on, but the
    // failure is already recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Save as the report window's button does it.
void SaveThroughReportWindow(const Reading& reading) {
    // The click runs the whole save, modal dialogs included, before it returns. That is why every
    // test hands the driver its file and answers before calling this.
    ReportWindow report(reading);
    report.findChild<QPushButton*>("cmdSave")->click();
}

// Open as the entry window's button does it; the reading the entry window leaves.
Reading OpenThroughEntryWindow() {
    Reading reading;
    // The window works on the caller's reading, so the test reads the result from that reading
    // after the window is gone.
    EntryWindow entry(reading);
    // The window lives on the stack. If Open closed it with delete-on-close set, Qt would delete
    // an object the stack still owns.
    entry.setAttribute(Qt::WA_DeleteOnClose, false);
    entry.findChild<QPushButton*>("cmdOpen")->click();
    return reading;
}

// Compared word for word with the text the message boxes show.
const QString cannotSaveName = QStringLiteral(
    "The reading cannot be saved: its name holds characters that a reading file cannot store.");
const QString checkTheFile = QStringLiteral("Please Check The File.");

} // namespace

class ReadingFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void save_data();
    void save();
    void referenceReadingsOpenAndSaveTheSameBytes_data();
    void referenceReadingsOpenAndSaveTheSameBytes();
    void saveRefused_data();
    void saveRefused();
    void saveOverExistingFile_data();
    void saveOverExistingFile();
    void saveFailureKeepsEarlierFile_data();
    void saveFailureKeepsEarlierFile();
    void saveCancelled();
    void dialogStateKeptOnNewAccount();
    void saveAddsEndingAndAsksAboutWrittenFile_data();
    void saveAddsEndingAndAsksAboutWrittenFile();
    void stuckSettingsNeverHoldUpTheDialog();

    void openChecksTheEnding_data();
    void openChecksTheEnding();
    void openRefusesOverlongName_data();
    void openRefusesOverlongName();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void openMissingFile();
    void openCancelled();

    void saveThenOpenThroughEntryWindow_data();
    void saveThenOpenThroughEntryWindow();
    void refusedOpenKeepsSavedDate();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    // QDir::System makes pipes, sockets and broken links count as entries, so a leftover of any of
    // those kinds, a temporary file too, makes the comparison fail.
    QStringList Entries() const {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

    // Replaced in init and reset in cleanup, so each test function and each data row starts in an
    // empty folder that is removed with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void ReadingFileTest::initTestCase() {
    // Qt's file dialog keeps its state in the settings under the home folder: a folder of this
    // test's own, which no other program uses while the test plants a stuck lock there.
    static QTemporaryDir home;
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void ReadingFileTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void ReadingFileTest::cleanup() {
    // Removes any window a test left behind, such as the sign-details window, so the next test
    // starts with none.
    DeleteProgramWindows();
    m_dir.reset();
}

void ReadingFileTest::save_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("bytes");
    // Printable ASCII is stored turned by the field encoding; other characters as they are.
    QTest::newRow("female, suffix added") << Fields(ann) << "reading"
                                          << "reading.zod" << annBytes;
    // Worked sizes: the fields hold 9+4+8+1+4 = 26 characters, and five CR LF pairs add 10, giving
    // the 36 bytes listed.
    QTest::newRow("male") << QStringList{"Bob Stone", "Male", "December", "5", "1900"} << "bob.zod"
                          << "bob.zod"
                          << QByteArray("q?2O#D?>5\r\n|1<5\r\ns535=25B\r\nd\r\n`h__\r\n");
    // Seven characters, one byte each, so the stored name is seven bytes, as the size check in
    // save expects.
    QTest::newRow("e acute and euro")
        << QStringList{"Renée €", "Female", "July", "1", "2024"} << "renee.zod"
        << "renee.zod"
        << QByteArray("\"5>\xE9"
                      "5O\x80\r\nu5=1<5\r\nyE<I\r\n`\r\na_ac\r\n");
    // Empty fields still each end in CR LF: ten bytes, 0 + 10.
    QTest::newRow("empty fields") << QStringList{"", "", "", "", ""} << "empty.zod"
                                  << "empty.zod" << QByteArray("\r\n\r\n\r\n\r\n\r\n");
    // Open takes only names ending in "zod", case and all: every other ending gets ".zod".
    QTest::newRow("upper-case ending") << Fields(ann) << "x.ZOD"
                                       << "x.ZOD.zod" << annBytes;
    QTest::newRow("other ending") << Fields(ann) << "x.txt"
                                  << "x.txt.zod" << annBytes;
    QTest::newRow("dotted name") << Fields(ann) << "my.reading"
                                 << "my.reading.zod" << annBytes;
    // Save adds ".zod" here, although openChecksTheEnding shows that Open accepts "reading.xzod"
    // as it stands.
    QTest::newRow("zod without its dot") << Fields(ann) << "reading.xzod"
                                         << "reading.xzod.zod" << annBytes;
    QTest::newRow("ending .zod.") << Fields(ann) << "reading.zod."
                                  << "reading.zod..zod" << annBytes;
}

void ReadingFileTest::save() {
    QFETCH(QStringList, fields);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, bytes);

    FileDialogSpy spy;
    ModalDriver driver;
    driver.chooseFile(Path(chosen));
    SaveThroughReportWindow(MakeReading(FromFields(fields)));

    // No message box at all, neither a refusal nor an overwrite question, since the folder starts
    // empty.
    QCOMPARE(driver.messageTexts(), QStringList());
    QCOMPARE(spy.seen.size(), 1);
    const SeenFileDialog& dialog = spy.seen.constFirst();
    QCOMPARE(dialog.title, QStringLiteral("Save Your Zodiac Signs Result ...."));
    QCOMPARE(dialog.nameFilters, QStringList{"Rich Text Format (*.zod)"});
    QCOMPARE(dialog.defaultSuffix, QStringLiteral("zod"));
    QCOMPARE(dialog.acceptMode, QFileDialog::AcceptSave);
    QVERIFY(dialog.confirmsOverwrite);

    // Only the written file is there: no temporary file and no file under the unextended name.
    QCOMPARE(Entries(), QStringList{written});
    const QByteArray saved = ReadBytes(Path(written));
    QCOMPARE(saved, bytes);
    qsizetype fieldLengths = 0;
    for (const QString& field : fields)
        fieldLengths += field.size();
    // Holds because every character in these rows is stored as one byte and each of the five
    // fields ends in a two-byte CR LF.
    QCOMPARE(saved.size(), fieldLengths + 10);

    QString error;
    const std::optional<SavedReading> opened =
        LoadReading(Path(written), QLineEdit().maxLength(), &error);
    QVERIFY2(opened, qPrintable(error));
    // The saved file reads back to the very fields it was made from.
    QCOMPARE(Fields(*opened), fields);
}

void ReadingFileTest::referenceReadingsOpenAndSaveTheSameBytes_data() {
    QTest::addColumn<QString>("name");
    const QStringList names = ReferenceReadings().entryList({QStringLiteral("*.zod")}, QDir::Files);
    // Ann, Bob, Dusan, Renee and an empty reading at least.
    QVERIFY(names.size() >= 5);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// The reference files were saved by the Linux build. Every build, the Windows one too, reads each
// and, saving it again through Save, writes the same bytes.
void ReadingFileTest::referenceReadingsOpenAndSaveTheSameBytes() {
    QFETCH(QString, name);
    QString error;
    // Every other member of the reading is dropped by MakeReading, so the bytes saved depend only
    // on the five fields read.
    const std::optional<SavedReading> opened =
        LoadReading(ReferenceReadings().filePath(name), QLineEdit().maxLength(), &error);
    QVERIFY2(opened, qPrintable(error));

    ModalDriver driver;
    driver.chooseFile(Path(QStringLiteral("again.zod")));
    SaveThroughReportWindow(MakeReading(*opened));

    QCOMPARE(driver.messageTexts(), QStringList());
    // The new file is compared with the reference file's own bytes.
    QCOMPARE(ReadBytes(Path(QStringLiteral("again.zod"))), ReferenceReading(name));
}

void ReadingFileTest::saveRefused_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    QTest::newRow("chinese name") << QStringList{"王", "Male", "May", "3", "1970"}
                                  << cannotSaveName;
    // Fields are separated by CR LF in the file, and these rows put line-break characters into a
    // field.
    QTest::newRow("carriage return in name")
        << QStringList{"Ann\rFemale", "Male", "May", "3", "1970"} << cannotSaveName;
    // The message names the field that cannot be stored, here the year rather than the name.
    QTest::newRow("line feed in year")
        << QStringList{"Ann", "Female", "May", "3", "19\n70"}
        << QStringLiteral("The reading cannot be saved: its year holds characters that a reading "
                          "file cannot store.");
}

void ReadingFileTest::saveRefused() {
    QFETCH(QStringList, fields);
    QFETCH(QString, message);

    ModalDriver driver;
    driver.answerMessageBox(QMessageBox::Ok);
    driver.chooseFile(Path("refused.zod"));
    SaveThroughReportWindow(MakeReading(FromFields(fields)));

    QCOMPARE(driver.messageTexts(), QStringList{message});
    QCOMPARE(driver.messageBoxes().constFirst().icon, QMessageBox::Critical);
    QCOMPARE(driver.messageBoxes().constFirst().title, QStringLiteral("Solvane"));
    // The refusal comes before any file dialog, so the chosen file is never used and nothing is
    // written.
    QCOMPARE(driver.fileDialogsSeen(), 0);
    QCOMPARE(Entries(), QStringList());
}

void ReadingFileTest::saveOverExistingFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QByteArray>("bytes");
    // Longer than any reading saved here, so a replace that left old bytes at the end would fail
    // the full comparison.
    const QByteArray earlier("An earlier, much longer reading\r\n");
    QTest::newRow("replace") << "reading.zod" << QMessageBox::Yes << annBytes;
    QTest::newRow("keep") << "reading.zod" << QMessageBox::No << earlier;
    // The name comes back in the overwrite question, which must show the markup as typed.
    QTest::newRow("markup in the name") << "<b>bold.zod" << QMessageBox::Yes << annBytes;
}

void ReadingFileTest::saveOverExistingFile() {
    QFETCH(QString, name);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QByteArray, bytes);
    // Skipped, with the reason given, where CannotNameAFile returns a text for this name.
    if (!CannotNameAFile(name).isEmpty())
        QSKIP(qPrintable(CannotNameAFile(name)));
    const QString path = Path(name);
    WriteBytes(path, "An earlier, much longer reading\r\n");

    ModalDriver driver;
    driver.chooseFile(path);
    // Yes or No for the overwrite question. The cancel queued next is only used after No, when the
    // dialog opens again.
    driver.answerMessageBox(answer);
    // After "No" the dialog stays open to choose again.
    driver.cancelFileDialog();
    SaveThroughReportWindow(MakeReading(ann));

    QCOMPARE(driver.messageBoxes().size(), 1);
    const SeenMessageBox& question = driver.messageBoxes().constFirst();
    QCOMPARE(question.text, name + " already exists.\nDo you want to replace it?");
    QCOMPARE(question.textFormat, Qt::PlainText);
    // After Yes the file holds Ann's reading and nothing of the longer earlier text; after No it
    // holds the earlier text unchanged.
    QCOMPARE(ReadBytes(path), bytes);
    QCOMPARE(Entries(), QStringList{name});
}

void ReadingFileTest::saveFailureKeepsEarlierFile_data() {
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<QString>("reason");
    // Real failures even for root, which ignores permissions: a folder that is a file, a name so
    // long that no temporary file can be made beside it, and a limit on the size of files, which
    // stops writing as a full disk does.
    QTest::newRow("parent is a file") << "notafolder"
                                      << "notafolder/reading.zod"
                                      << "notafolder/reading.zod" << qint64(-1) << QString();
    // 246 + 4 = 250 characters, close to the usual 255-byte name limit, so a longer temporary name
    // beside it cannot be made.
    const QString longName = QString(246, u'a') + ".zod";
    QTest::newRow("no room for the temporary name")
        << longName << longName << longName << qint64(-1) << QString();
    // The file "<img src=x>" again stands where a folder is needed, and its markup must show as
    // plain text in the error.
    QTest::newRow("markup in the path") << "<img src=x>"
                                        << "<img src=x>/reading.zod"
                                        << "<img src=x>/reading.zod" << qint64(-1) << QString();
    const QString tooLarge = FileFaultText(FileFault::TooLarge);
    // A size limit of 0 fails the first write; 10 lets a few bytes through and then fails, as a
    // disk that fills midway would.
    QTest::newRow("not a byte can be written") << "reading.zod"
                                               << "reading.zod"
                                               << "reading.zod" << qint64(0) << tooLarge;
    QTest::newRow("cut short after 10 bytes") << "reading.zod"
                                              << "reading.zod"
                                              << "reading.zod" << qint64(10) << tooLarge;
    // The box names the file that was to be written, ending added.
    QTest::newRow("ending added, cut short") << "reading.txt.zod"
                                             << "reading.txt"
                                             << "reading.txt.zod" << qint64(10) << tooLarge;
}

void ReadingFileTest::saveFailureKeepsEarlierFile() {
    QFETCH(QString, earlier);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(qint64, sizeLimit);
    QFETCH(QString, reason);
    // Rows that need a size limit are skipped where FileSizeLimit::Unsupported returns a reason.
    if (sizeLimit >= 0 && !FileSizeLimit::Unsupported().isEmpty())
        QSKIP(qPrintable(FileSizeLimit::Unsupported()));
    if (!CannotNameAFile(earlier).isEmpty())
        QSKIP(qPrintable(CannotNameAFile(earlier)));
    const QByteArray earlierBytes("Earlier\r\nMale\r\nJune\r\n9\r\n1999\r\n");
    WriteBytes(Path(earlier), earlierBytes);

    ModalDriver driver;
    driver.chooseFile(Path(chosen));
    // Two answers are queued: Yes for an overwrite question where the file exists, then Ok for the
    // error box.
    driver.answerMessageBox(QMessageBox::Yes); // replace, when asked
    driver.answerMessageBox(QMessageBox::Ok);
    {
        std::optional<FileSizeLimit> limit;
        if (sizeLimit >= 0)
            limit.emplace(sizeLimit);
        SaveThroughReportWindow(MakeReading(ann));
    }

    QVERIFY(!driver.messageBoxes().isEmpty());
    // The last box is the error; an overwrite question may come before it.
    const SeenMessageBox& error = driver.messageBoxes().constLast();
    // The path is shown with the platform's separators and is followed by a line break and the
    // reason.
    QVERIFY2(error.text.startsWith("The reading could not be saved to " +
                                   QDir::toNativeSeparators(Path(written)) + ".\n"),
             qPrintable(error.text));
    if (!reason.isEmpty())
        QVERIFY2(error.text.endsWith("\n\n" + reason), qPrintable(error.text));
    QCOMPARE(error.icon, QMessageBox::Critical);
    QCOMPARE(error.textFormat, Qt::PlainText);
    // The earlier file, "notafolder" in the first row, keeps its bytes, and nothing new, temporary
    // or not, is left beside it.
    QCOMPARE(ReadBytes(Path(earlier)), earlierBytes);
    QCOMPARE(Entries(), QStringList{earlier});
}

void ReadingFileTest::saveCancelled() {
    ModalDriver driver;
    driver.cancelFileDialog();
    SaveThroughReportWindow(MakeReading(ann));
    // One dialog, no boxes and no file: cancelling ends the save quietly.
    QCOMPARE(driver.fileDialogsSeen(), 1);
    QCOMPARE(driver.messageTexts(), QStringList());
    QCOMPARE(Entries(), QStringList());
}

void ReadingFileTest::saveAddsEndingAndAsksAboutWrittenFile_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // The questions asked, each about the file that would be replaced.
    QTest::addColumn<QStringList>("questions");
    // The file that gets the reading; empty when none does.
    QTest::addColumn<QString>("written");
    const auto replace = [](const QString& name) {
        return QStringList{name + " already exists.\nDo you want to replace it?"};
    };
    // Save writes "reading.txt.zod" and leaves "reading.txt" alone, so nothing is asked.
    QTest::newRow("typed name exists, written one does not")
        << QStringList{"reading.txt"} << "reading.txt" << QMessageBox::Yes << QStringList()
        << "reading.txt.zod";
    QTest::newRow("written name exists, replace")
        << QStringList{"reading.txt.zod"} << "reading.txt" << QMessageBox::Yes
        << replace("reading.txt.zod") << "reading.txt.zod";
    // An empty written name means no file gets the reading.
    QTest::newRow("written name exists, keep")
        << QStringList{"reading.txt.zod"} << "reading.txt" << QMessageBox::No
        << replace("reading.txt.zod") << QString();
    // Only the file that Save writes is asked about, and only once, though the typed name exists
    // too.
    QTest::newRow("both exist, asked once")
        << QStringList{"x.ZOD", "x.ZOD.zod"} << "x.ZOD" << QMessageBox::Yes << replace("x.ZOD.zod")
        << "x.ZOD.zod";
    QTest::newRow("markup in the written name")
        << QStringList{"<b>bold.zod"} << "<b>bold" << QMessageBox::Yes << replace("<b>bold.zod")
        << "<b>bold.zod";
}

// The user is asked, once, before the file that Save writes is replaced, and never about a file
// that Save leaves alone.
void ReadingFileTest::saveAddsEndingAndAsksAboutWrittenFile() {
    QFETCH(QStringList, existing);
    QFETCH(QString, chosen);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, questions);
    QFETCH(QString, written);
    if (!CannotNameAFile(chosen).isEmpty())
        QSKIP(qPrintable(CannotNameAFile(chosen)));
    const QByteArray earlier("An earlier, much longer reading\r\n");
    for (const QString& name : existing)
        WriteBytes(Path(name), earlier);

    ModalDriver driver;
    driver.chooseFile(Path(chosen));
    // The answer for the one question, when it comes. The cancel queued next closes the dialog
    // that opens again after No.
    driver.answerMessageBox(answer);
    // After "No" the dialog stays open to choose again.
    driver.cancelFileDialog();
    SaveThroughReportWindow(MakeReading(ann));

    QCOMPARE(driver.messageTexts(), questions);
    for (const SeenMessageBox& question : driver.messageBoxes()) {
        QCOMPARE(question.textFormat, Qt::PlainText);
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.title, QStringLiteral("Save Your Zodiac Signs Result ...."));
    }
    // The expected folder is the files made beforehand plus the written file when it is new,
    // sorted for comparison with Entries().
    QStringList entries = existing;
    if (!written.isEmpty() && !entries.contains(written))
        entries << written;
    entries.sort();
    QCOMPARE(Entries(), entries);
    // Every file that Save did not write keeps its earlier bytes.
    for (const QString& name : existing) {
        if (name != written)
            QCOMPARE(ReadBytes(Path(name)), earlier);
    }
    if (!written.isEmpty())
        QCOMPARE(ReadBytes(Path(written)), annBytes);
}

// A settings lock left by a killed program, in a folder where nothing more can be written:
// closing a file dialog, which has Qt write the dialog's state, must still return, and later
// dialogs keep their state where they always did.
void ReadingFileTest::stuckSettingsNeverHoldUpTheDialog() {
    // Skipped where Qt's settings are not kept in a file, or where file sizes cannot be limited.
    if (!QtSettingsAreNoFile().isEmpty())
        QSKIP(qPrintable(QtSettingsAreNoFile()));
    if (!FileSizeLimit::Unsupported().isEmpty())
        QSKIP(qPrintable(FileSizeLimit::Unsupported()));
    const QString qtSettings = QSettings(QSettings::UserScope, "QtProject").fileName();
    QVERIFY(QDir().mkpath(QFileInfo(qtSettings).absolutePath()));
    const QString lock = qtSettings + ".lock";
    // A lock that names a process id not expected to be running on this host, as a program that
    // was killed would leave it.
    WriteBytes(lock, "999999999\nkilled\n" + QSysInfo::machineHostName().toUtf8() + "\n");

    ModalDriver driver;
    driver.chooseFile(Path("reading.zod"));
    driver.answerMessageBox(QMessageBox::Ok);
    {
        // With nothing more able to be written, both the reading and Qt's write of the dialog
        // state fail.
        FileSizeLimit nothingMoreFits(0);
        SaveThroughReportWindow(MakeReading(ann));
    }
    // One dialog and one box, the save error: the stuck lock adds no wait and no message.
    QCOMPARE(driver.fileDialogsSeen(), 1);
    QCOMPARE(driver.messageBoxes().size(), 1);
    QVERIFY(driver.messageTexts().constFirst().startsWith("The reading could not be saved to "));
    // The settings keep their usual file name, so the lock has not moved them elsewhere.
    QCOMPARE(QSettings(QSettings::UserScope, "QtProject").fileName(), qtSettings);

    QVERIFY(QFile::remove(lock));
    // Not verified, since the earlier write may not have made the file.
    QFile::remove(qtSettings);
    driver.cancelFileDialog();
    // An Open dialog, cancelled by the answer queued above, writes the dialog state again now that
    // the lock is gone; the file's return shows it.
    QVERIFY(OpenThroughEntryWindow().Name.isEmpty());
    QVERIFY(QFile::exists(qtSettings));
}

// A new account has no settings folder yet: the dialog's state is kept all the same, where Qt
// keeps it, in a folder for the user alone.
void ReadingFileTest::dialogStateKeptOnNewAccount() {
    if (!QtSettingsAreNoFile().isEmpty())
        QSKIP(qPrintable(QtSettingsAreNoFile()));
    const QString qtSettings = QSettings(QSettings::UserScope, "QtProject").fileName();
    const QString folder = QFileInfo(qtSettings).absolutePath();
    // The whole settings folder goes, as on an account where Qt has never stored anything.
    QVERIFY(QDir(folder).removeRecursively());

    ModalDriver driver;
    driver.cancelFileDialog();
    QVERIFY(OpenThroughEntryWindow().Name.isEmpty());
    QCOMPARE(driver.fileDialogsSeen(), 1);
    QVERIFY(QFile::exists(qtSettings));
    // No group or other permission bits may be set on the folder.
    QCOMPARE(QFileInfo(folder).permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                  QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
}

void ReadingFileTest::openChecksTheEnding_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // The ending check is case-sensitive and looks only at the last three characters, so "xzod"
    // passes but "ZOD" and "Zod" do not.
    QTest::newRow("zod") << "reading.zod" << true;
    QTest::newRow("xzod, no dot before zod") << "reading.xzod" << true;
    QTest::newRow("ZOD") << "reading.ZOD" << false;
    QTest::newRow("Zod") << "reading.Zod" << false;
    QTest::newRow("other") << "reading.txt" << false;
}

void ReadingFileTest::openChecksTheEnding() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // Every row writes the same valid reading, so a refusal is due to the name alone.
    WriteBytes(Path(name), annBytes);

    FileDialogSpy spy;
    ModalDriver driver;
    driver.chooseFile(Path(name));
    // Ok for the refusal box; unused when the file is accepted.
    driver.answerMessageBox(QMessageBox::Ok);
    const Reading opened = OpenThroughEntryWindow();

    QCOMPARE(spy.seen.size(), 1);
    const SeenFileDialog& dialog = spy.seen.constFirst();
    QCOMPARE(dialog.title, QStringLiteral("Select the source file"));
    QCOMPARE(dialog.nameFilters, QStringList{"Solvane (*.zod)"});
    QCOMPARE(dialog.defaultSuffix, QStringLiteral("zod"));
    QCOMPARE(dialog.acceptMode, QFileDialog::AcceptOpen);
    QCOMPARE(dialog.fileMode, QFileDialog::ExistingFile);

    if (accepted) {
        QCOMPARE(driver.messageTexts(), QStringList());
        QCOMPARE(SampleFields(opened), SampleReadingFields());
    } else {
        QCOMPARE(driver.messageTexts(), QStringList{checkTheFile});
        QCOMPARE(driver.messageBoxes().constFirst().icon, QMessageBox::Critical);
        QCOMPARE(driver.messageBoxes().constFirst().title, QStringLiteral("Solvane"));
        // A refused file leaves the reading empty: no name and no star sign.
        QVERIFY(opened.Name.isEmpty() && opened.StarSign.isEmpty());
    }
}

void ReadingFileTest::openRefusesOverlongName_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    // The other four fields of Ann's reading, taken after its first line break.
    const QByteArray rest = annBytes.sliced(annBytes.indexOf('\n') + 1);
    // 32767 is QLineEdit's default maxLength, the most the name box holds.
    QTest::newRow("as long as the name box holds")
        << QByteArray(32767, 'x') + "\r\n" + rest << true;
    QTest::newRow("one character more") << QByteArray(32768, 'x') + "\r\n" + rest << false;
    // No line break at all, so the name alone runs to the end of the 10 MiB.
    QTest::newRow("10 MiB without a line break") << QByteArray(10 * 1024 * 1024, 'x') << false;
}

// A name the entry window could not hold whole was never saved by it: refused, never cut.
void ReadingFileTest::openRefusesOverlongName() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    const QString path = Path("long.zod");
    WriteBytes(path, bytes);

    ModalDriver driver;
    Reading reading;
    WindowFlow flow(reading);
    flow.ShowEntryWindow();
    QWidget* entry = ProgramWindow("frmMain");
    QVERIFY(entry);
    driver.chooseFile(path);
    driver.answerMessageBox(QMessageBox::Ok);
    // A real mouse click, going through the button as a user's click would.
    QTest::mouseClick(entry->findChild<QPushButton*>("cmdOpen"), Qt::LeftButton);
    // Runs the pending deleteLater calls, so windows the flow closed are gone before ProgramWindow
    // looks them up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(driver.messageTexts(), accepted ? QStringList() : QStringList{checkTheFile});
    // The x's in the file are stored text, so the name read back is their decoded form, not x's.
    QCOMPARE(reading.Name, accepted ? DecodeText(QString(32767, u'x')) : QString());
    // The sign-details window exists only when the file was accepted.
    QCOMPARE(bool(ProgramWindow("frmSignDetails")), accepted);
}

void ReadingFileTest::unreadableFileChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("throughDialog");
    QTest::addColumn<QString>("reason");
    // The dialog itself turns away names of missing files and never returns a folder; the rest
    // reach the reading either way. Opening a pipe would wait for a writer that never comes.
    QTest::newRow("missing") << "missing.zod" << false << FileFaultText(FileFault::Missing);
    QTest::newRow("folder") << "folder.zod" << false << "It is a folder, not a file.";
    QTest::newRow("pipe") << "pipe.zod" << false << "It is not a regular file.";
    QTest::newRow("pipe, through the dialog") << "pipe.zod" << true << "It is not a regular file.";
    QTest::newRow("symlink loop") << "loop.zod" << false << FileFaultText(FileFault::SymlinkLoop);
    QTest::newRow("path too long")
        << QString(300, u'a') + ".zod" << false << FileFaultText(FileFault::NameTooLong);
    QTest::newRow("unreadable") << "locked.zod" << false << FileFaultText(FileFault::NoPermission);
    QTest::newRow("unreadable, through the dialog")
        << "locked.zod" << true << FileFaultText(FileFault::NoPermission);
}

// A file that cannot be read is said so, with its path and why, and the entry window and the
// reading stay as they were: no name, sex or saved date is taken from it.
void ReadingFileTest::unreadableFileChangesNothing() {
    QFETCH(QString, name);
    QFETCH(bool, throughDialog);
    QFETCH(QString, reason);
    const QString path = Path(name);
    QString cannot;
    // Each special file is made here. "missing" and the overlong path need nothing made.
    if (name == QLatin1String("folder.zod")) {
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    } else if (name == QLatin1String("pipe.zod")) {
        cannot = MakePipe(path);
    } else if (name == QLatin1String("loop.zod")) {
        cannot = MakeSymlinkLoop(path);
    } else if (name == QLatin1String("locked.zod")) {
        WriteBytes(path, annBytes);
        cannot = MakeUnreadable(path);
    }
    // A Make helper returns a reason when this system cannot make such a file, and the row is
    // skipped with that reason.
    if (!cannot.isEmpty())
        QSKIP(qPrintable(cannot));

    ModalDriver driver;
    Reading reading;
    // Preset, so the test can show the failed open leaves it alone.
    reading.Day = QStringLiteral("5");
    WindowFlow flow(reading);
    flow.ShowEntryWindow();
    QPointer<QWidget> entry = ProgramWindow("frmMain");
    QVERIFY(entry);
    auto* nameBox = entry->findChild<QLineEdit*>("txtName");
    // Typed before opening, so the name box can be shown untouched.
    QTest::keyClicks(nameBox, "Bob");
    // Only the dialog rows choose a file; the others open the path directly.
    if (throughDialog)
        driver.chooseFile(path);
    // Ok for the error box that every row expects.
    driver.answerMessageBox(QMessageBox::Ok);
    if (throughDialog) {
        QTest::mouseClick(entry->findChild<QPushButton*>("cmdOpen"), Qt::LeftButton);
    } else {
        // As a file named on the command line is opened.
        qobject_cast<EntryWindow*>(entry.data())->OpenReadingFile(path);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(driver.messageTexts(), QStringList{"The reading could not be opened from " +
                                                QDir::toNativeSeparators(path) + ".\n\n" + reason});
    QCOMPARE(driver.messageBoxes().constFirst().icon, QMessageBox::Critical);
    QCOMPARE(driver.messageBoxes().constFirst().textFormat, Qt::PlainText);
    // A QPointer turns null if the window was deleted, so this catches a window closed by the
    // failed open.
    QVERIFY(entry && entry->isVisible());
    QCOMPARE(nameBox->text(), QStringLiteral("Bob"));
    auto* male = entry->findChild<QRadioButton*>("optSex(0)");
    auto* female = entry->findChild<QRadioButton*>("optSex(1)");
    // Neither sex button is checked: nothing was taken from the file.
    QVERIFY(!male->isChecked() && !female->isChecked());
    QVERIFY(!reading.FromSavedReading);
    QCOMPARE(reading.Day, QStringLiteral("5"));
    QVERIFY(!ProgramWindow("frmSignDetails"));

    // The next Proceed takes the date lists, as if no file had been tried.
    QTest::mouseClick(male, Qt::LeftButton);
    QTest::mouseClick(entry->findChild<QPushButton*>("cmdProceed"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Still the one error box, so Proceed raises no message.
    QCOMPARE(driver.messageTexts().size(), 1);
    QCOMPARE(reading.Name, QStringLiteral("Bob"));
    // The date comes from the date lists, not from the "5" preset in the reading.
    QCOMPARE(reading.DOB, QStringLiteral("1/January/1900"));
}

// A typed name that names no file is said so, in plain text, and the dialog asks again.
void ReadingFileTest::openMissingFile() {
    // Markup in the name checks that the warning shows it as plain text.
    const QString name = QStringLiteral("<b>gone.zod");
    ModalDriver driver;
    driver.chooseFile(Path(name));
    driver.answerMessageBox(QMessageBox::Ok);
    // Cancels the dialog that comes back after the warning.
    driver.cancelFileDialog();
    QVERIFY(OpenThroughEntryWindow().Name.isEmpty());

    // Two dialogs: the first, whose file was missing, and the second, cancelled.
    QCOMPARE(driver.fileDialogsSeen(), 2);
    QCOMPARE(driver.messageBoxes().size(), 1);
    const SeenMessageBox& box = driver.messageBoxes().constFirst();
    QCOMPARE(box.text, name + "\nFile not found.\nPlease verify the correct file name was given.");
    QCOMPARE(box.title, QStringLiteral("Select the source file"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.textFormat, Qt::PlainText);
}

void ReadingFileTest::openCancelled() {
    // A real file exists, so the empty result is due to the cancel alone.
    WriteBytes(Path("reading.zod"), annBytes);
    ModalDriver driver;
    driver.cancelFileDialog();
    QVERIFY(OpenThroughEntryWindow().Name.isEmpty());
    QCOMPARE(driver.fileDialogsSeen(), 1);
    QCOMPARE(driver.messageTexts(), QStringList());
}

void ReadingFileTest::saveThenOpenThroughEntryWindow_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("sign");
    QTest::newRow("male") << QStringList{"Bob Stone", "Male", "December", "5", "1900"}
                          << "Sagittarius";
    // 21 March is expected to give Aries.
    QTest::newRow("female") << QStringList{"Renée €", "Female", "March", "21", "1980"} << "Aries";
}

void ReadingFileTest::saveThenOpenThroughEntryWindow() {
    QFETCH(QStringList, fields);
    QFETCH(QString, sign);
    const QString path = Path("reading.zod");
    ModalDriver driver;
    driver.chooseFile(path);
    SaveThroughReportWindow(MakeReading(FromFields(fields)));

    Reading reading;
    WindowFlow flow(reading);
    flow.ShowEntryWindow();
    QWidget* entry = ProgramWindow("frmMain");
    QVERIFY(entry);
    // The file for the Open dialog; the first choice went to the Save dialog.
    driver.chooseFile(path);
    QTest::mouseClick(entry->findChild<QPushButton*>("cmdOpen"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(driver.messageTexts(), QStringList());
    // Two dialogs, one for Save and one for Open, and no boxes.
    QCOMPARE(driver.fileDialogsSeen(), 2);
    // The sex comes back through the entry window's option buttons.
    QCOMPARE(QStringList({reading.Name, reading.Sex, reading.Month, reading.Day, reading.Year}),
             fields);
    QCOMPARE(reading.StarSign, sign);
    // DOB is built as day/month/year from the fields that were read.
    QCOMPARE(reading.DOB, fields[3] + "/" + fields[2] + "/" + fields[4]);
    // The flag is clear once the opened reading has gone through to the sign details.
    QVERIFY(!reading.FromSavedReading);
    // The entry window is gone after a successful open, and the sign-details window is showing.
    QVERIFY(!ProgramWindow("frmMain"));
    QWidget* details = ProgramWindow("frmSignDetails");
    QVERIFY(details && details->isVisible());
    QWidget* support = ProgramWindow("frmNagScreen2");
    // A support window may exist, but it must not be showing.
    QVERIFY(!support || !support->isVisible());
}

// A saved reading without a name is refused by the entry window; the saved date still waits in
// the reading and the next Proceed takes it rather than the date lists.
void ReadingFileTest::refusedOpenKeepsSavedDate() {
    const QString path = Path("noname.zod");
    // Stored gives each field in the form a reading file holds it; the name is empty and the other
    // fields are valid.
    WriteBytes(path, Stored("") + "\r\n" + Stored("Male") + "\r\n" + Stored("March") + "\r\n" +
                         Stored("21") + "\r\n" + Stored("1980") + "\r\n");

    ModalDriver driver;
    Reading reading;
    WindowFlow flow(reading);
    flow.ShowEntryWindow();
    QPointer<QWidget> entry = ProgramWindow("frmMain");
    QVERIFY(entry);
    driver.chooseFile(path);
    driver.answerMessageBox(QMessageBox::Ok);
    QTest::mouseClick(entry->findChild<QPushButton*>("cmdOpen"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The only box is the missing-name prompt; no file error is reported.
    QCOMPARE(driver.messageTexts(), QStringList{"Please Enter Your Name"});
    QVERIFY(entry && entry->isVisible());
    QVERIFY(!ProgramWindow("frmSignDetails"));
    // The saved date waits in the reading, though the entry window stays and no star sign is
    // worked out.
    QVERIFY(reading.FromSavedReading);
    QVERIFY(reading.StarSign.isEmpty());

    QTest::keyClicks(entry->findChild<QLineEdit*>("txtName"), "Ann");
    // The month list is moved, so the test can show that the saved date wins over the lists.
    entry->findChild<QComboBox*>("cboMonth")->setCurrentIndex(5);
    QTest::mouseClick(entry->findChild<QPushButton*>("cmdProceed"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(driver.messageTexts().size(), 1);
    QCOMPARE(reading.Name, QStringLiteral("Ann"));
    // Male comes from the saved file; the test never clicks a sex button.
    QCOMPARE(reading.Sex, QStringLiteral("Male"));
    QCOMPARE(reading.DOB, QStringLiteral("21/March/1980"));
    QCOMPARE(reading.StarSign, QStringLiteral("Aries"));
    // Used once by this Proceed and then cleared.
    QVERIFY(!reading.FromSavedReading);
    // The entry window was deleted, so the QPointer is now null.
    QVERIFY(!entry);
    QVERIFY(ProgramWindow("frmSignDetails"));
}

// QTEST_MAIN makes a full QApplication, which these widget tests need.
QTEST_MAIN(ReadingFileTest)
#include "tst_readingfile.moc"
