/*
 * Builds the report dialog for one reading from MakeLink and MakeButton descriptions, giving each
 * link its page at creation. It then composes the report into a read-only box. Two helpers are
 * attached to the report box with new and no stored pointer: ClipboardGuard and LinkDetection.
 * Save goes through three steps in order: a refusal check, a file dialog, then the write, and any
 * failure is shown as an error box. Print sends the box to the default printer together with the
 * built print module.
 */
#include "ui/reportwindow/ReportWindow.h"

#include "core/Reading.h"
#include "kit/Controls.h"
#include "kit/DesignedColors.h"
#include "kit/DocumentColors.h"
#include "kit/Fonts.h"
#include "kit/LinkLabel.h"
#include "kit/MessageBoxes.h"
#include "kit/ProgramWindow.h"
#include "kit/Twips.h"
#include "kit/WidgetColors.h"
#include "readingfiles/ReadingFile.h"
#include "report/ClipboardGuard.h"
#include "report/LinkDetection.h"
#include "report/BuiltPrintModule.h"
#include "report/ReportComposer.h"
#include "ui/reportwindow/SaveReadingDialog.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

// The reading is held by reference and must outlive the dialog.
ReportWindow::ReportWindow(const Reading& reading, QWidget* parent)
    : QDialog(parent)
    , m_reading(reading) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetUpProgramWindow(this, QStringLiteral("frmSave"), 7725, 7635);
    setFont(Verdana(8.25));

    taglineLink = MakeLink(this, {.ObjectName = QStringLiteral("Label14"),
                                  .Text = VendorTagline(),
                                  .PageKey = PageKey::HomePage,
                                  .Box = {1747, 0, 4230, 195},
                                  .Font = Verdana(8.25, FontStyle::Underlined),
                                  .Alignment = Qt::AlignCenter});
    SetColors(taglineLink, DesignedColor::VendorLinkBackground, DesignedColor::VendorLink);

    // The site name goes in through %1, so a translation can move it anywhere in the sentence.
    visitLink =
        MakeLink(this, {.ObjectName = QStringLiteral("Label3"),
                        .Text = tr("Click Here To Visit %1 Now").arg(VendorSiteWithoutScheme()),
                        .PageKey = PageKey::HomePage,
                        .Box = {1867, 240, 3990, 195},
                        .Font = Verdana(8.25, FontStyle::Underlined),
                        .Alignment = Qt::AlignCenter});
    SetColors(visitLink, DesignedColor::VendorLinkBackground, DesignedColor::VendorLink);

    RTB = new QTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setAccessibleName(tr("Report"));
    RTB->setGeometry(TwipsRect(30, 480, 7665, 6135));
    RTB->setFont(Verdana(9.75));
    // The report is for reading, printing and copying; it is composed, not typed.
    RTB->setReadOnly(true);
    RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RTB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    cmdPrint = MakeButton(this, {.ObjectName = QStringLiteral("cmdPrint"),
                                 .Text = tr("&Print"),
                                 .Box = {6555, 6660, 1125, 345}});
    // With auto-default off, a focused Print never becomes the dialog's default button, so Enter
    // does not print.
    cmdPrint->setAutoDefault(false);

    cmdSave = MakeButton(this, {.ObjectName = QStringLiteral("cmdSave"),
                                .Text = tr("&Save"),
                                .Box = {5400, 6660, 1125, 345},
                                .Font = MsSansSerif(8.25)});
    // Likewise, Enter never triggers Save.
    cmdSave->setAutoDefault(false);

    brandingLink = MakeLink(
        this,
        {.ObjectName = QStringLiteral("Label13"),
         .Text = tr("Home Business Opportunity. Start your own Internet business and make money "
                    "online. Get this software fully branded for your website. Click here for "
                    "more details."),
         .PageKey = PageKey::FullyBranded,
         .Box = {30, 7005, 7665, 675},
         .Font = Verdana(8.25, FontStyle::BoldUnderlined),
         .Alignment = Qt::AlignCenter,
         .WordWrap = true});
    SetTextColor(brandingLink, DesignedColor::BrandingLink);

    // Tab runs from the report to Print and Save, then through the three links.
    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    setTabOrder(cmdSave, taglineLink);
    setTabOrder(taglineLink, visitLink);
    setTabOrder(visitLink, brandingLink);
    // The report box starts with focus.
    RTB->setFocus();

    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::cmdPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &ReportWindow::cmdSave_Click);
    // Whatever the user does in the report box empties the system clipboard.
    new ClipboardGuard(RTB);

    // Runs after every control exists, because loading writes into RTB.
    Form_Load();
}

void ReportWindow::Form_Load() {
    // Detection is attached before the report is composed, so it is already in place while
    // ComposeReport fills the document.
    new LinkDetection(RTB);
    QTextCursor cursor(RTB->document());
    // The composer is given the box's background colour.
    ComposeReport(cursor, m_reading, RTB->palette().color(QPalette::Base));
    // Called after composing, so it acts on the finished text.
    KeepTextReadable(RTB);
    // The report is read from its first line.
    RTB->moveCursor(QTextCursor::Start);
}

// A reading no file could hold is refused before a place is asked for.
void ReportWindow::cmdSave_Click() {
    // A non-empty refusal means the reading cannot be saved. The user sees why, and no file dialog
    // opens.
    if (const QString refusal = SaveRefusal(m_reading); !refusal.isEmpty()) {
        ShowError(this, refusal);
        return;
    }
    const QString path = AskWhereToSaveReading(this);
    // An empty path means the dialog was cancelled, and nothing is written or reported.
    if (path.isEmpty())
        return;
    QString error;
    // SaveReading reports failure by returning false and filling error, which is then shown.
    if (!SaveReading(path, m_reading, &error))
        ShowError(this, error);
}

void ReportWindow::cmdPrint_Click() {
    // The printer choice is left to PrintOnDefaultPrinter.
    PrintOnDefaultPrinter(*RTB, BuiltPrintModule());
}
