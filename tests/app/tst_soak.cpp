/*
 * Takes the same reading through the program's windows 300 times in a row, saving it and opening
 * it again each time, to check that nothing piles up. From the second round on, the number of live
 * QObjects and of top-level widgets must equal what it was after the first round. ObjectCounter
 * hooks Qt's object creation and destruction for as long as it lives and feeds the shared atomic
 * liveObjects. Each round fills the entry window and proceeds, saves from the report window, goes
 * back, opens the saved file, checks the sign, goes back and deletes the file.
 */
#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"
#include "support/WindowSteps.h"
#include "support/WindowTestCase.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

// Qt's hooks for debugging tools: called as every QObject is made and destroyed.
extern Q_DECL_IMPORT quintptr qtHookData[];

namespace {

// The number of full rounds; it also sets the 2 * cycles file dialogs expected at the end.
constexpr int cycles = 300;
// Slots of qtHookData, used as the names give them; a slot holds the address of a function Qt
// calls, and 0 means no hook.
constexpr int addObjectHook = 3;
constexpr int removeObjectHook = 4;

// Atomic because objects may be made or destroyed on any thread. It starts from zero when the
// counter is installed, so it is a difference rather than a total, and only its steadiness between
// rounds is checked.
std::atomic<qint64> liveObjects = 0;

// Counts the QObjects made and destroyed while it lives.
class ObjectCounter {
public:
    // Installing both hooks together keeps every creation and destruction seen while the counter
    // lives paired.
    ObjectCounter() {
        qtHookData[addObjectHook] = reinterpret_cast<quintptr>(&Added);
        qtHookData[removeObjectHook] = reinterpret_cast<quintptr>(&Removed);
    }
    // Clearing the slots stops Qt from calling Added and Removed once the counter is gone.
    ~ObjectCounter() {
        qtHookData[addObjectHook] = 0;
        qtHookData[removeObjectHook] = 0;
    }
    // A copy's destructor would clear the hooks while the original is still counting.
    ObjectCounter(const ObjectCounter&) = delete;
    ObjectCounter& operator=(const ObjectCounter&) = delete;

private:
    static void Added(QObject*) { ++liveObjects; }
    static void Removed(QObject*) { --liveObjects; }
};

} // namespace

// Hundreds of readings the whole way round, as a long session takes them: the program must
// end each one holding what it held after the first.
class SoakTest : public WindowTestCase {
    Q_OBJECT

private slots:
    void readingsRoundAndRoundStayFlat();
};

void SoakTest::readingsRoundAndRoundStayFlat() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reading.zod"));
    ModalDriver driver;
    Reading reading;
    WindowFlow flow(reading);
    // Made after the driver, reading and flow, so the objects they make up front are not counted;
    // as the last local made, it is destroyed first and unhooks before they go.
    ObjectCounter counter;
    qint64 objectsAfterFirst = 0;
    qsizetype windowsAfterFirst = 0;

    // Shown once; each round then reaches the windows by name rather than keeping pointers across
    // Back.
    flow.ShowEntryWindow();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        QWidget* entry = ProgramWindow(QStringLiteral("frmMain"));
        FillEntryWindow(entry, QStringLiteral("Ann"), false, QStringLiteral("21"),
                        QStringLiteral("March"), QStringLiteral("1980"));
        ClickButton(entry, "cmdProceed");

        QWidget* details = ProgramWindow(QStringLiteral("frmSignDetails"));
        // The file choice is queued before the click, so the save dialog is answered with path.
        WithReportWindow(details, [&](QWidget* report) {
            driver.chooseFile(path);
            ClickButton(report, "cmdSave");
        });
        ClickButton(details, "cmdBack");

        entry = ProgramWindow(QStringLiteral("frmMain"));
        // The open dialog is answered with the same path the save just wrote.
        driver.chooseFile(path);
        ClickButton(entry, "cmdOpen");
        details = ProgramWindow(QStringLiteral("frmSignDetails"));
        QVERIFY2(details, qPrintable(QStringLiteral("cycle %1").arg(cycle)));
        QCOMPARE(Child<QLabel>(details, "lblStarSign")->text(), QStringLiteral("Aries"));
        ClickButton(details, "cmdBack");
        // Removing the file makes each save write it afresh; a failed remove means no file was
        // saved.
        QVERIFY(QFile::remove(path));

        // Read only after Back has returned to the entry window, so every round is measured at the
        // same point.
        const qint64 objects = liveObjects;
        const qsizetype windows = QApplication::topLevelWidgets().size();
        // The first round only records the baseline that every later round must match exactly.
        if (cycle == 1) {
            objectsAfterFirst = objects;
            windowsAfterFirst = windows;
            continue;
        }
        QVERIFY2(objects == objectsAfterFirst,
                 qPrintable(QStringLiteral("cycle %1: %2 objects, %3 after the first")
                                .arg(cycle)
                                .arg(objects)
                                .arg(objectsAfterFirst)));
        QCOMPARE(windows, windowsAfterFirst);
    }
    QCOMPARE(driver.messageTexts(), QStringList());
    // Exactly one save dialog and one open dialog per round, and no message box at any point.
    QCOMPARE(driver.fileDialogsSeen(), 2 * cycles);
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
