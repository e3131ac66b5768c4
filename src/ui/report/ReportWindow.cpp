/*
 * Builds the report dialog for one reading. It lays out the vendor links, a read-only report box
 * and Print and Save buttons, then composes the report into the box as the constructor's last
 * step. Link detection starts when the report loads and stops in the destructor, so it lasts
 * exactly as long as the window. An event filter on the box's viewport and a textChanged
 * connection make every mouse press, double-click, move and release over the report, and every
 * text change, empty the system clipboard. Print uses the default printer when one exists, and
 * Save hands the reading to SaveReading.
 */
#include "ui/report/ReportWindow.h"

#include "core/Reading.h"
#include "report/LinkDetection.h"
#include "report/ReadingFile.h"
#include "report/ReportComposer.h"
#include "report/ReportPrinting.h"
#include "ui/colors/DesignedColors.h"
#include "ui/colors/DocumentColors.h"
#include "ui/colors/WidgetColors.h"
#include "ui/common/Fonts.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/ProgramWindow.h"
#include "ui/common/Twips.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

// m_reading is a reference, so the reading must outlive this window.
ReportWindow::ReportWindow(const Reading& reading, QWidget* parent)
    : QDialog(parent)
    , m_reading(reading) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetUpProgramWindow(this, QStringLiteral("frmSave"), 7725, 7635);
    setFont(Verdana(8.25));

    taglineLink = new LinkLabel(QStringLiteral("Label14"), VendorTagline(),
                                Verdana(8.25, FontStyle::Underlined), this);
    taglineLink->setGeometry(TwipsRect(1747, 0, 4230, 195));
    taglineLink->setAlignment(Qt::AlignCenter);
    SetColors(taglineLink, DesignedColor::White, DesignedColor::DarkOlive);

    visitLink = new LinkLabel(QStringLiteral("Label3"),
                              QStringLiteral("Click Here To Visit ") + VendorSiteWithoutScheme() +
                                  QStringLiteral(" Now"),
                              Verdana(8.25, FontStyle::Underlined), this);
    visitLink->setGeometry(TwipsRect(1867, 240, 3990, 195));
    visitLink->setAlignment(Qt::AlignCenter);
    SetColors(visitLink, DesignedColor::White, DesignedColor::DarkOlive);

    RTB = new QTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setAccessibleName(QStringLiteral("Report"));
    RTB->setGeometry(TwipsRect(30, 480, 7665, 6135));
    RTB->setFont(Verdana(9.75));
    // The report is for reading, printing and copying; it is composed, not typed.
    RTB->setReadOnly(true);
    // Text can still be selected by mouse and keyboard, even though it cannot be edited.
    RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RTB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(TwipsRect(6555, 6660, 1125, 345));
    cmdPrint->setAutoDefault(false);

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setGeometry(TwipsRect(5400, 6660, 1125, 345));
    cmdSave->setFont(MsSansSerif(8.25));
    cmdSave->setAutoDefault(false);

    brandingLink = new LinkLabel(
        QStringLiteral("Label13"),
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                       "money online. Get this software fully branded for your website. Click "
                       "here for more details."),
        Verdana(8.25, FontStyle::BoldUnderlined), this);
    brandingLink->setGeometry(TwipsRect(30, 7005, 7665, 675));
    brandingLink->setWordWrap(true);
    brandingLink->setAlignment(Qt::AlignCenter);
    SetTextColor(brandingLink, DesignedColor::Blue);

    // Tab runs from the report to Print and Save, then through the three links.
    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    setTabOrder(cmdSave, taglineLink);
    setTabOrder(taglineLink, visitLink);
    setTabOrder(visitLink, brandingLink);
    // The report box starts with focus, so arrow keys scroll it at once.
    RTB->setFocus();

    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::cmdPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &ReportWindow::cmdSave_Click);
    visitLink->OpenOnClick(PageKey::HomePage);
    brandingLink->OpenOnClick(PageKey::FullyBranded);
    taglineLink->OpenOnClick(PageKey::HomePage);
    // Connected before Form_Load runs, so filling the document in ComposeReport already fires
    // RTB_Change and empties the clipboard when the window is made.
    connect(RTB, &QTextEdit::textChanged, this, &ReportWindow::RTB_Change);
    // The filter goes on the viewport, not on the QTextEdit, because a scroll area delivers its
    // mouse events to its viewport.
    RTB->viewport()->installEventFilter(this);

    // Runs last, because loading needs RTB and its palette to exist.
    Form_Load();
}

ReportWindow::~ReportWindow() {
    // Stops the link detection that Form_Load started on RTB with this window.
    Form_Unload();
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the report's viewport is handled. A double-click counts as a press, and a release
    // triggers both the mouse-up and the click handler.
    if (watched == RTB->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            RTB_MouseDown();
            break;
        case QEvent::MouseMove:
            RTB_MouseMove();
            break;
        case QEvent::MouseButtonRelease:
            RTB_MouseUp();
            RTB_Click();
            break;
        default:
            break;
        }
    }
    // The base result is always returned, so no event is consumed and selecting and scrolling keep
    // working.
    return QDialog::eventFilter(watched, event);
}

void ReportWindow::Form_Load() {
    StartLinkDetection(RTB, this);
    QTextCursor cursor(RTB->document());
    // The composer is given the box's own background colour.
    ComposeReport(cursor, m_reading, RTB->palette().color(QPalette::Base));
    // Called after ComposeReport, so it acts on the composed text.
    KeepTextReadable(RTB);
    // The report is read from its first line.
    RTB->moveCursor(QTextCursor::Start);
}

void ReportWindow::Form_Unload() {
    StopLinkDetection();
}

void ReportWindow::cmdSave_Click() {
    SaveReading(this, m_reading);
}

void ReportWindow::cmdPrint_Click() {
    // The printer stays null when the system reports no default printer, and PrintReport is then
    // passed a null pointer.
    std::unique_ptr<QPrinter> printer;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull())
        printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    PrintReport(*RTB, printer.get());
}

void ReportWindow::RTB_Change() {
    QGuiApplication::clipboard()->clear();
}

void ReportWindow::RTB_Click() {
    QGuiApplication::clipboard()->clear();
}

void ReportWindow::RTB_MouseDown() {
    QGuiApplication::clipboard()->clear();
}

void ReportWindow::RTB_MouseMove() {
    QGuiApplication::clipboard()->clear();
}

void ReportWindow::RTB_MouseUp() {
    QGuiApplication::clipboard()->clear();
}
