// Clicks go through the window, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/UrlRecorder.h"
#include "ui/about/AboutBox.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Opens the box modally, runs `drive` once it is up and returns exec()'s result; the box is
// closed by then, by `drive` or, failing that, by force.
int RunAboutBox(AboutBox& box, const std::function<void()>& drive) {
    // Polls every 5 ms until the box is both the active modal widget and visible, which it only
    // becomes once exec() runs its loop.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &box || !box.isVisible())
            return;
        // Stopped first, so drive runs once even if it spins the event loop.
        poll.stop();
        drive();
        // done(-1) ends exec() with -1, neither Accepted nor Rejected, so a box that drive left
        // open fails the test's comparison of the result.
        if (box.isVisible())
            box.done(-1);
    });
    poll.start();
    // Blocks until the box closes; the poll's slot runs inside this modal loop.
    return box.exec();
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closes_data();
    void closes();
    void linksOpenPagesAndLeaveBoxOpen_data();
    void linksOpenPagesAndLeaveBoxOpen();
    void textsFit_data();
    void textsFit();
};

void AboutTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void AboutTest::closes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");

    // Return and the keypad's Enter must both accept, by reaching the focused OK button.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    // Key 0 marks the row that clicks OK with the mouse instead.
    QTest::newRow("OK clicked") << 0 << int(QDialog::Accepted);
}

void AboutTest::closes() {
    QFETCH(int, key);
    QFETCH(int, result);

    AboutBox box;
    // Frameless: the box has no title bar or close box, so keys and OK are its ways to close.
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QString focused;
    const int closedWith = RunAboutBox(box, [&] {
        // Taken before the key goes in: OK must hold the focus as the box opens, or Enter and Esc
        // would go elsewhere.
        focused = box.focusWidget() ? box.focusWidget()->objectName() : QString();
        if (key)
            QTest::keyClick(box.focusWidget(), Qt::Key(key));
        else
            QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });

    QCOMPARE(focused, QStringLiteral("cmdOK"));
    QCOMPARE(closedWith, result);
    QVERIFY(!box.isVisible());
}

void AboutTest::linksOpenPagesAndLeaveBoxOpen_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("page");

    QTest::newRow("home page") << "lblHomePage" << PageKey::HomePage;
    QTest::newRow("fully branded") << "lblCobrand" << PageKey::FullyBranded;
}

void AboutTest::linksOpenPagesAndLeaveBoxOpen() {
    QFETCH(QString, link);
    QFETCH(QString, page);

    // Created before the box, so its handlers catch every link the box opens.
    UrlRecorder recorder;
    AboutBox box;
    bool stayedOpen = false;
    const int closedWith = RunAboutBox(box, [&] {
        auto* label = box.findChild<QLabel*>(link);
        QTest::mouseClick(label, Qt::LeftButton);
        // Clicked twice: each click must open the page once and leave the box up, so two equal
        // addresses are expected.
        QTest::mouseClick(label, Qt::LeftButton);
        // The texts around the links react to nothing.
        for (const char* inert : {"Label1", "Label2", "Label3", "picIcon"})
            QTest::mouseClick(box.findChild<QLabel*>(inert), Qt::LeftButton);
        // Read before Escape closes the box, which then gives Rejected.
        stayedOpen = box.isVisible() && QApplication::activeModalWidget() == &box;
        QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
    });

    QVERIFY(stayedOpen);
    QCOMPARE(closedWith, int(QDialog::Rejected));
    const QString address = VendorPageAddress(page);
    // Only the two link clicks appear: the four inert labels must add no address.
    QCOMPARE(recorder.addresses(), QStringList({address, address}));
}

void AboutTest::textsFit_data() {
    QTest::addColumn<QString>("label");
    for (const char* label : {"Label1", "Label2", "Label3", "lblHomePage", "lblCobrand"})
        QTest::newRow(label) << label;
}

// With the fonts the system really has, no text is cut off or runs off the box.
void AboutTest::textsFit() {
    QFETCH(QString, label);
    AboutBox box;
    const auto* text = box.findChild<QLabel*>(label);
    QVERIFY(text);
    // The space the label's text needs when word-wrapped inside its contents rect with its own
    // alignment; text that does not fit comes out larger than that rect or outside it.
    const QRect needed = text->fontMetrics().boundingRect(
        text->contentsRect(), int(text->alignment()) | Qt::TextWordWrap, text->text());
    QVERIFY2(text->contentsRect().contains(needed),
             qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    // The label as a whole must also lie within the box.
    QVERIFY(box.rect().contains(text->geometry()));
}

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
