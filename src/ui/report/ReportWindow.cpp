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
#include "web/WebLauncher.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

frmSave::frmSave(const Reading& reading, QWidget* parent)
    : QDialog(parent)
    , m_reading(reading) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetUpProgramWindow(this, QStringLiteral("frmSave"), 7725, 7635);
    setFont(Verdana(8.25));

    Label14 = new LinkLabel(QStringLiteral("Label14"), VendorTagline(),
                            Verdana(8.25, FontStyle::Underlined), this);
    Label14->setGeometry(TwipsRect(1747, 0, 4230, 195));
    Label14->setAlignment(Qt::AlignCenter);
    SetColors(Label14, DesignedColor::White, DesignedColor::DarkOlive);

    Label3 = new LinkLabel(QStringLiteral("Label3"),
                           QStringLiteral("Click Here To Visit ") + VendorSiteWithoutScheme() +
                               QStringLiteral(" Now"),
                           Verdana(8.25, FontStyle::Underlined), this);
    Label3->setGeometry(TwipsRect(1867, 240, 3990, 195));
    Label3->setAlignment(Qt::AlignCenter);
    SetColors(Label3, DesignedColor::White, DesignedColor::DarkOlive);

    RTB = new QTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setAccessibleName(QStringLiteral("Report"));
    RTB->setGeometry(TwipsRect(30, 480, 7665, 6135));
    RTB->setFont(Verdana(9.75));
    // The report is for reading, printing and copying; it is composed, not typed.
    RTB->setReadOnly(true);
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

    Label13 = new LinkLabel(
        QStringLiteral("Label13"),
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                       "money online. Get this software fully branded for your website. Click "
                       "here for more details."),
        Verdana(8.25, FontStyle::BoldUnderlined), this);
    Label13->setGeometry(TwipsRect(30, 7005, 7665, 675));
    Label13->setWordWrap(true);
    Label13->setAlignment(Qt::AlignCenter);
    SetTextColor(Label13, DesignedColor::Blue);

    setTabOrder(RTB, cmdPrint);
    setTabOrder(cmdPrint, cmdSave);
    setTabOrder(cmdSave, Label14);
    setTabOrder(Label14, Label3);
    setTabOrder(Label3, Label13);
    RTB->setFocus();

    connect(cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(Label3, &LinkLabel::clicked, this, &frmSave::Label3_Click);
    connect(Label13, &LinkLabel::clicked, this, &frmSave::Label13_Click);
    connect(Label14, &LinkLabel::clicked, this, &frmSave::Label14_Click);
    connect(RTB, &QTextEdit::textChanged, this, &frmSave::RTB_Change);
    RTB->viewport()->installEventFilter(this);

    Form_Load();
}

frmSave::~frmSave() {
    Form_Unload();
}

bool frmSave::eventFilter(QObject* watched, QEvent* event) {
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
    return QDialog::eventFilter(watched, event);
}

void frmSave::Form_Load() {
    StartLinkDetection(RTB, this);
    QTextCursor cursor(RTB->document());
    ComposeReport(cursor, m_reading, RTB->palette().color(QPalette::Base));
    KeepTextReadable(RTB);
    // The report is read from its first line.
    RTB->moveCursor(QTextCursor::Start);
}

void frmSave::Form_Unload() {
    StopLinkDetection();
}

void frmSave::cmdSave_Click() {
    SaveReading(this, m_reading);
}

void frmSave::cmdPrint_Click() {
    std::unique_ptr<QPrinter> printer;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull())
        printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    PrintReport(*RTB, printer.get());
}

void frmSave::RTB_Change() {
    QGuiApplication::clipboard()->clear();
}

void frmSave::RTB_Click() {
    QGuiApplication::clipboard()->clear();
}

void frmSave::RTB_MouseDown() {
    QGuiApplication::clipboard()->clear();
}

void frmSave::RTB_MouseMove() {
    QGuiApplication::clipboard()->clear();
}

void frmSave::RTB_MouseUp() {
    QGuiApplication::clipboard()->clear();
}

void frmSave::Label3_Click() {
    OpenVendorPage(PageKey::HomePage);
}

void frmSave::Label13_Click() {
    OpenVendorPage(PageKey::FullyBranded);
}

void frmSave::Label14_Click() {
    OpenVendorPage(PageKey::HomePage);
}
