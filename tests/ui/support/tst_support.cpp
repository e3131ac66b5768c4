/*
 * Tests the support window. Each slot starts from a fresh SupportWindow made in init, and cleanup
 * deletes that window rather than closing it. The slots check the layout and frame colours, the
 * appeal label drawn at random on each load, the referral form's refusals and the encoded address
 * it opens, the guard against spaces in the e-mail boxes, and the placeholder text each box clears
 * on entry and restores on leaving. Messages and opened addresses are watched through a
 * ModalDriver and a UrlRecorder made within the slot, just before the action they observe. The
 * closing tests use shared helpers that supply and perform each way to close the window.
 */
#include "support/ModalDriver.h"
#include "support/SupportWindowClosing.h"
#include "support/UrlRecorder.h"
#include "ui/support/SupportWindow.h"
#include "web/VendorSite.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QWindow>

#include <memory>

namespace {

// The site base comes from a build macro, and the expected addresses are built from it.
const QString site = QStringLiteral(SOLVANE_VENDOR_SITE);

// What a box shows: a multi-line box's text with its line breaks as the user would type them.
QString TextOf(const QWidget* box) {
    // Callers pass only a QLineEdit or a QPlainTextEdit; the second cast relies on the box being
    // the latter.
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
}

// Takes the same two box types as TextOf. setPlainText replaces the whole text, line breaks
// included.
void SetTextOf(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        qobject_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

// True when the text, word-wrapped to the widget's width, fits its height.
bool Fits(const QWidget* widget, const QString& text, int width) {
    // The height of 100000 leaves the text room to wrap fully, so the returned rectangle gives its
    // full wrapped size, which is then compared with the real width and height.
    const QRect needed = QFontMetrics(widget->font())
                             .boundingRect(QRect(0, 0, width, 100000),
                                           Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return needed.width() <= width && needed.height() <= widget->height();
}

} // namespace

class SupportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void layout();
    void appealsFitAndAllAppear();
    void referralChecks_data();
    void referralChecks();
    void referralSendsEachValueEncoded();
    void spaceGuard_data();
    void spaceGuard();
    void placeholders_data();
    void placeholders();
    void contextMenuKeepsPlaceholderState_data();
    void contextMenuKeepsPlaceholderState();
    void check1OpensHomePageAndUnchecks();
    void lblGoToHomeOpensCatalogue();
    void closingSaysExited_data();
    void closingSaysExited();

private:
    // Aborts the run with qFatal on a missing name, so a renamed widget fails at once instead of
    // through a null pointer.
    template <typename T> T* Child(const char* name) const {
        T* child = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no %s", name);
        return child;
    }
    void ShowActive();
    void FillForm(const QString& name, const QString& email, const QString& friendName,
                  const QString& friendEmail);

    // A QPointer, so it reads null once the window deletes itself on close and cleanup's delete
    // then does nothing.
    QPointer<SupportWindow> m_window;
};

void SupportTest::initTestCase() {
    // Test mode sends QStandardPaths writable locations to test directories for the whole run.
    QStandardPaths::setTestModeEnabled(true);
}

void SupportTest::init() {
    m_window = new SupportWindow;
}

void SupportTest::cleanup() {
    // Deleted, not closed: closing says the user is done, which only the closing tests want.
    delete m_window;
    // Runs pending deferred deletes before the next slot makes its window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SupportTest::ShowActive() {
    m_window->show();
    // The window is set to show without activating (see layout), so it is activated explicitly
    // before the wait.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void SupportTest::FillForm(const QString& name, const QString& email, const QString& friendName,
                           const QString& friendEmail) {
    // The text is set without moving the focus, so no handling tied to entering or leaving a box
    // runs.
    Child<QLineEdit>("txtName")->setText(name);
    Child<QLineEdit>("txtEmail")->setText(email);
    Child<QLineEdit>("txtFriendName")->setText(friendName);
    Child<QLineEdit>("txtFriendEmail")->setText(friendEmail);
}

void SupportTest::layout() {
    QCOMPARE(m_window->objectName(), QStringLiteral("frmNagScreen2"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Solvane v2.05"));
    // The window stays on top, shows without taking activation and deletes itself on close.
    QVERIFY(m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(m_window->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(m_window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(Qt::white));

    // The referral fields and the hidden message box belong to Frame2, and the two home links to
    // Frame6. Both frames fill their own navy background and draw white text.
    auto* frame2 = Child<QGroupBox>("Frame2");
    for (const char* name :
         {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail", "cmdSubmit", "txtMessage"})
        QCOMPARE(m_window->findChild<QWidget*>(QString::fromLatin1(name))->parentWidget(), frame2);
    auto* frame6 = Child<QGroupBox>("Frame6");
    for (const char* name : {"Label3", "lblGoToHome"})
        QCOMPARE(m_window->findChild<QWidget*>(QString::fromLatin1(name))->parentWidget(), frame6);
    for (QGroupBox* frame : {frame2, frame6}) {
        QVERIFY(frame->autoFillBackground());
        QCOMPARE(frame->palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    QCOMPARE(frame2->title(), QStringLiteral("Refer A Friend"));
    // The & marks the access key, so Alt+X is Exit and Alt+N submits.
    QCOMPARE(Child<QPushButton>("cmdClose")->text(), QStringLiteral("E&xit"));
    QCOMPARE(Child<QPushButton>("cmdSubmit")->text(), QStringLiteral("Refer A Friend &Now"));
    QCOMPARE(Child<QLabel>("lblNagScreen2Caption")->text(), QStringLiteral("Solvane v2.05"));
    QVERIFY(!Child<QLabel>("picNagscreen2Icon")->pixmap().isNull());

    auto* check1 = Child<QCheckBox>("Check1");
    QCOMPARE(check1->text(), QStringLiteral("Click Here To Visit ") + VendorHost() + " Now");
    QCOMPARE(check1->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    // BitmapCursor is the shape Qt reports for a cursor made from a pixmap.
    QCOMPARE(check1->cursor().shape(), Qt::BitmapCursor);
    // The check box's caption must wrap within the widget's width less 24 pixels.
    QVERIFY(Fits(check1, check1->text(), check1->width() - 24));
    auto* goToHome = Child<QLabel>("lblGoToHome");
    QCOMPARE(goToHome->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    QVERIFY(Fits(goToHome, goToHome->text(), goToHome->width()));
    auto* label3 = Child<QLabel>("Label3");
    QVERIFY(label3->text().contains(VendorHost()));
    QVERIFY(Fits(label3, label3->text(), label3->width()));

    ShowActive();
    // The message box lies below the frame's visible area and is never seen.
    auto* message = Child<QPlainTextEdit>("txtMessage");
    QVERIFY(message->visibleRegion().isEmpty());
    // The initial text ends with a line break, which the placeholder rows and the sent taf3 value
    // depend on.
    QCOMPARE(message->toPlainText(), QStringLiteral("Your Message\n"));
    // Exit comes first when the user starts tabbing.
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>("cmdClose"));
}

void SupportTest::appealsFitAndAllAppear() {
    // AppealTexts is static, so the four texts are known without a window.
    const QStringList appeals = SupportWindow::AppealTexts();
    QCOMPARE(appeals.size(), 4);
    QCOMPARE(QSet<QString>(appeals.cbegin(), appeals.cend()).size(), 4);
    auto* label2 = Child<QLabel>("Label2");
    for (const QString& appeal : appeals) {
        QVERIFY2(appeal.contains(VendorHost() + QStringLiteral(" forum")), qPrintable(appeal));
        // Each appeal must name the host's forum and fit Label2 when wrapped.
        QVERIFY2(Fits(label2, appeal, label2->width()), qPrintable(appeal));
    }
    // Each load draws one of the four; a hundred loads miss one only once in 10^12 runs.
    QSet<QString> seen;
    for (int load = 0; load < 100; ++load) {
        // Each window is built and destroyed within its iteration and never shown. Only the text
        // chosen at construction is read.
        const std::unique_ptr<SupportWindow> window = std::make_unique<SupportWindow>();
        const QString shown = window->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        QVERIFY(appeals.contains(shown));
        seen.insert(shown);
    }
    QCOMPARE(seen.size(), 4);
}

void SupportTest::referralChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    const QString ann = QStringLiteral("Ann");
    const QString annMail = QStringLiteral("ann@example.org");
    const QString bob = QStringLiteral("Bob");
    const QString bobMail = QStringLiteral("bob@example.org");
    // A message that differs from the bare placeholder by a trailing line break passes the message
    // check.
    const QString untouched = QStringLiteral("Your Message\r\n");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");

    QTest::newRow("same address, all else untouched")
        << "Your Name" << annMail << "Friend's Name" << annMail << "Your Message" << distinct;
    // " same " and "same" are equal once trimmed and, though they have no @, still get the
    // distinct message. So the distinct check comes before the address format check.
    QTest::newRow("same text once padded with spaces")
        << ann << " same " << bob << "same" << untouched << distinct;
    QTest::newRow("e-mail still its placeholder")
        << ann << "Your Email Address" << bob << bobMail << untouched << proper;
    QTest::newRow("friend's e-mail still its placeholder")
        << ann << annMail << bob << "Friend's Email Address" << untouched << proper;
    // A proper address needs both an @ and a dot.
    QTest::newRow("e-mail without @")
        << ann << "ann.example.org" << bob << bobMail << untouched << proper;
    QTest::newRow("e-mail without dot")
        << ann << "ann@example" << bob << bobMail << untouched << proper;
    QTest::newRow("friend's e-mail without dot")
        << ann << annMail << bob << "bob@example" << untouched << proper;
    QTest::newRow("name still its placeholder")
        << "Your Name" << annMail << bob << bobMail << untouched << "Please Enter Your Name";
    QTest::newRow("name only spaces")
        << "   " << annMail << bob << bobMail << untouched << "Please Enter Your Name";
    QTest::newRow("message its placeholder") << ann << annMail << bob << bobMail << "Your Message"
                                             << "Please Enter Your Message";
    QTest::newRow("message empty") << ann << annMail << bob << bobMail << ""
                                   << "Please Enter Your Message";
    // The placeholder padded with spaces still counts as the placeholder, so the comparison is
    // made on trimmed text.
    QTest::newRow("friend's name still its placeholder")
        << ann << annMail << "  Friend's Name" << bobMail << untouched
        << "Please Enter Your Friend's Name";
    QTest::newRow("friend's name empty")
        << ann << annMail << "" << bobMail << untouched << "Please Enter Your Friend's Name";
}

void SupportTest::referralChecks() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    ShowActive();
    FillForm(name, email, friendName, friendEmail);
    Child<QPlainTextEdit>("txtMessage")->setPlainText(message);
    // The recorder and driver are made after the form is filled, so they see only what the click
    // causes.
    UrlRecorder recorder;
    ModalDriver driver;
    QTest::mouseClick(Child<QPushButton>("cmdSubmit"), Qt::LeftButton);

    QCOMPARE(driver.messageTexts(), QStringList{expected});
    QCOMPARE(driver.messageBoxes().constFirst().icon, QMessageBox::Critical);
    QCOMPARE(driver.messageBoxes().constFirst().title, QStringLiteral("Solvane"));
    // A refused submit opens nothing.
    QVERIFY(recorder.urls().isEmpty());
    // The fields stay as typed.
    QCOMPARE(Child<QLineEdit>("txtName")->text(), name);
    QCOMPARE(Child<QLineEdit>("txtFriendEmail")->text(), friendEmail);
}

void SupportTest::referralSendsEachValueEncoded() {
    ShowActive();
    // The values hold spaces, &, =, #, +, %, ? and non-ASCII letters, each of which means
    // something in a URL, so any value left unencoded would split or cut the query.
    FillForm(QStringLiteral("  Zoë & Søren = #1  "), QStringLiteral("zoë+tag@exämple.org"),
             QStringLiteral("Ана 100% a=b&c"), QStringLiteral("friend#x@example.org?y=z"));
    UrlRecorder recorder;
    ModalDriver driver;
    QTest::mouseClick(Child<QPushButton>("cmdSubmit"), Qt::LeftButton);

    QVERIFY(driver.messageBoxes().isEmpty());
    QCOMPARE(recorder.urls().size(), 1);
    const QUrl sent = recorder.urls().constFirst();
    // The address without its query must be the site's ssd.php, and a raw # would instead start a
    // fragment.
    QCOMPARE(sent.toString(QUrl::RemoveQuery), site + QStringLiteral("/solvane/ssd.php"));
    QVERIFY(!sent.hasFragment());
    using Item = QPair<QString, QString>;
    // Items come back in this order once fully decoded. The name is trimmed, taf3 is the untouched
    // message with its line break sent as CRLF, and taf6 is the site's path.
    const QList<Item> expected{
        {"page", "orvo-refer-a-friend"},
        {"taf1", QStringLiteral("Zoë & Søren = #1")},
        {"taf2", QStringLiteral("zoë+tag@exämple.org")},
        {"taf3", QStringLiteral("Your Message\r\n")},
        {"taf4", QStringLiteral("Ана 100% a=b&c")},
        {"taf5", QStringLiteral("friend#x@example.org?y=z")},
        {"taf6", site + QStringLiteral("/solvane/")},
    };
    QCOMPARE(QUrlQuery(sent).queryItems(QUrl::FullyDecoded), expected);
    // Decoding leaves "+" alone, but the page reads a bare "+" as a space: it must travel
    // encoded.
    QCOMPARE(QUrlQuery(sent).queryItemValue("taf2", QUrl::FullyEncoded),
             QStringLiteral("zo%C3%AB%2Btag%40ex%C3%A4mple.org"));

    // The window stays open with its fields; a second press sends again.
    QVERIFY(m_window->isVisible());
    // The box still shows the name untrimmed; only the sent value is trimmed.
    QCOMPARE(Child<QLineEdit>("txtName")->text(), QStringLiteral("  Zoë & Søren = #1  "));
    QTest::mouseClick(Child<QPushButton>("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(recorder.urls().size(), 2);
    // The second press sends the very same address.
    QCOMPARE(recorder.urls().at(1), sent);
}

void SupportTest::spaceGuard_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("txtEmail") << "txtEmail";
    QTest::newRow("txtFriendEmail") << "txtFriendEmail";
}

void SupportTest::spaceGuard() {
    QFETCH(QString, box);
    ShowActive();
    auto* edit = m_window->findChild<QLineEdit*>(box);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("ann@"));
    // The driver is made after "ann@" is typed, so it sees only what the space causes.
    ModalDriver driver;
    QTest::keyClick(edit, Qt::Key_Space);
    QTest::keyClicks(edit, QStringLiteral("x.org"));

    QCOMPARE(driver.messageTexts(), QStringList{"Email Address Cannot Contain Space"});
    QCOMPARE(driver.messageBoxes().constFirst().icon, QMessageBox::Critical);
    QCOMPARE(driver.messageBoxes().constFirst().title, QStringLiteral("Solvane"));
    // The space is refused with one critical message and dropped, so the typing that follows
    // continues without a gap.
    QCOMPARE(edit->text(), QStringLiteral("ann@x.org"));
    // The focus returns to the box after the message and stays there once the window is activated
    // again.
    QCOMPARE(m_window->focusWidget(), edit);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), QStringLiteral("ann@x.org"));
}

void SupportTest::placeholders_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("afterFocusIn");
    QTest::addColumn<QString>("afterFocusOut");

    const char* const lineBoxes[][2] = {{"txtName", "Your Name"},
                                        {"txtEmail", "Your Email Address"},
                                        {"txtFriendName", "Friend's Name"},
                                        {"txtFriendEmail", "Friend's Email Address"}};
    for (const auto& [box, placeholderText] : lineBoxes) {
        const QString placeholder = QString::fromUtf8(placeholderText);
        // A placeholder, even padded with spaces, is cleared on entry and comes back trimmed on
        // leaving. Typed text stays. Text of only spaces survives entry but becomes the
        // placeholder on leaving.
        QTest::addRow("%s placeholder", box) << box << placeholder << "" << placeholder;
        QTest::addRow("%s padded placeholder", box) << box << "  " + placeholder + " "
                                                    << "" << placeholder;
        QTest::addRow("%s typed", box) << box << "typed"
                                       << "typed"
                                       << "typed";
        QTest::addRow("%s spaces only", box) << box << "   "
                                             << "   " << placeholder;
    }
    // The message box starts with a line break after its placeholder, so it is not emptied;
    // once emptied it gets the placeholder back without the break.
    QTest::newRow("txtMessage initial") << "txtMessage"
                                        << "Your Message\n"
                                        << "Your Message\n"
                                        << "Your Message\n";
    QTest::newRow("txtMessage placeholder") << "txtMessage"
                                            << "Your Message"
                                            << ""
                                            << "Your Message";
}

void SupportTest::placeholders() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, afterFocusIn);
    QFETCH(QString, afterFocusOut);

    ShowActive();
    auto* edit = m_window->findChild<QWidget*>(box);
    // The text is set before the box takes the focus so its focus-in handling sees it.
    // TabFocusReason makes the entry look like tabbing in.
    SetTextOf(edit, before);
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(TextOf(edit), afterFocusIn);
    // Moving the focus to Exit leaves the box, which runs its focus-out handling.
    Child<QPushButton>("cmdClose")->setFocus(Qt::TabFocusReason);
    QCOMPARE(TextOf(edit), afterFocusOut);
}

void SupportTest::contextMenuKeepsPlaceholderState_data() {
    // Reuses the placeholder rows: each box's text must end as the placeholder test expects
    // despite the menu.
    placeholders_data();
}

// A menu opened over a box takes the keyboard focus for a moment; the box is not left: its text
// stays as entering it made it, while the menu shows and once it has closed.
void SupportTest::contextMenuKeepsPlaceholderState() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, afterFocusIn);
    QFETCH(QString, afterFocusOut);

    ShowActive();
    auto* edit = m_window->findChild<QWidget*>(box);
    SetTextOf(edit, before);
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(TextOf(edit), afterFocusIn);

    const QPoint inside(5, 5);
    // A keyboard-reason context menu event at a point inside the box, sent directly to it.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, inside, edit->mapToGlobal(inside));
    QCoreApplication::sendEvent(edit, &menuKey);
    // QTRY_ waits until the menu has become the active popup.
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(qobject_cast<QMenu*>(menu));
    QCOMPARE(TextOf(edit), afterFocusIn);
    menu->close();
    // Closing the menu hands the focus back, which QTRY_ waits for. The unchanged text shows the
    // box was never treated as left.
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(TextOf(edit), afterFocusIn);

    Child<QPushButton>("cmdClose")->setFocus(Qt::TabFocusReason);
    QCOMPARE(TextOf(edit), afterFocusOut);
}

void SupportTest::check1OpensHomePageAndUnchecks() {
    ShowActive();
    auto* check1 = Child<QCheckBox>("Check1");
    UrlRecorder recorder;
    // The click lands on the caption, 12 pixels in and halfway down.
    const QPoint onCaption(12, check1->height() / 2);
    QTest::mouseClick(check1, Qt::LeftButton, {}, onCaption);
    // Each click opens the home page and leaves the box unchecked, so a second click opens it
    // again instead of only unchecking it.
    QVERIFY(!check1->isChecked());
    QTest::mouseClick(check1, Qt::LeftButton, {}, onCaption);
    QVERIFY(!check1->isChecked());
    const QString home = site + QStringLiteral("/solvane/ssd.php?page=home-page");
    QCOMPARE(recorder.addresses(), (QStringList{home, home}));
}

void SupportTest::lblGoToHomeOpensCatalogue() {
    ShowActive();
    UrlRecorder recorder;
    // Clicking the label opens the page address below; nothing else is required of it.
    QTest::mouseClick(Child<QLabel>("lblGoToHome"), Qt::LeftButton);
    QCOMPARE(recorder.addresses(),
             QStringList{site + QStringLiteral("/solvane/ssd.php?page=quorvex")});
}

void SupportTest::closingSaysExited_data() {
    // The rows come from the shared helper, one for each way to close the window.
    AddWaysToCloseSupportWindow();
}

// The window only says that the user is done; the window flow ends the program.
void SupportTest::closingSaysExited() {
    // The spy is made before the window is shown so no emission is missed.
    QSignalSpy exited(m_window.data(), &SupportWindow::exited);
    m_window->show();
    CloseSupportWindow(m_window);
    // The window reports that the user is done exactly once, however it was closed.
    QCOMPARE(exited.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer reads null once the deferred delete runs, showing the window deleted itself on
    // close.
    QVERIFY(m_window.isNull());
}

// QTEST_MAIN creates the QApplication and runs the slots. The moc include supplies the Q_OBJECT
// code for this .cpp's class.
QTEST_MAIN(SupportTest)
#include "tst_support.moc"
