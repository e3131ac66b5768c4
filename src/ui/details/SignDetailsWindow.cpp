#include "ui/details/SignDetailsWindow.h"

#include "core/Reading.h"
#include "core/SignCatalogue.h"
#include "ui/colors/DesignedColors.h"
#include "ui/colors/WidgetColors.h"
#include "ui/common/Fonts.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/ProgramWindow.h"
#include "ui/common/Twips.h"
#include "ui/details/SignPicture.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"
#include "web/WebLauncher.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int clientWidth = 10110;
constexpr int clientHeight = 7425;

// Centre of lblStarSign as laid out, so that a longer or shorter sign name stays under the
// picture when the label takes the size of its caption.
constexpr int starSignCentre = 930 + 1515 / 2;

const QString fullBrandCaption = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. Click here for more details.");
const QString cobrandCaption = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
    "site's name &&  link here. See \"Help\" for details.    Click Here for more info on "
    "co-branding.");

// A label caption as the user sees it: "&&" stands for one ampersand.
QString Displayed(const QString& caption) {
    QString text = caption;
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

enum class Sizing { Auto, Fixed };

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                  const QFont& font, Sizing sizing = Sizing::Auto) {
    auto* label = new QLabel(Displayed(caption), parent);
    label->setObjectName(name);
    // Names and dates come from the user or a file: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(geometry);
    if (sizing == Sizing::Auto)
        label->adjustSize();
    return label;
}

QLineEdit* MakeLineBox(QWidget* parent, const QString& name, QRect geometry,
                       const QString& caption) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(Verdana(8.25));
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setAccessibleName(caption);
    return box;
}

QPlainTextEdit* MakeTextBox(QWidget* parent, const QString& name, QRect geometry,
                            const QString& caption) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setFont(Verdana(8.25));
    box->setGeometry(geometry);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    box->setAccessibleName(caption);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(Verdana(8.25));
    button->setGeometry(TwipsRect(left, 5940, 1005, 345));
    return button;
}

// Shows a one-line box's text from its start, as a long value would otherwise open scrolled
// to its end.
void ShowText(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace

frmSignDetails::frmSignDetails(const Reading& reading, QWidget* parent)
    : QMainWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildWindow();
    BuildMenus();
    SetTabOrder();
    SetUpProgramWindow(this, QStringLiteral("frmSignDetails"), clientWidth, clientHeight);
    // The client area keeps its size; the menu bar sits above it.
    setFixedSize(Twips(clientWidth), Twips(clientHeight) + menuBar()->sizeHint().height());
    CentreOnScreen(this);
    Form_Load(reading);
}

void frmSignDetails::BuildWindow() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(TwipsSize(clientWidth, clientHeight));
    client->setFont(Verdana(8.25));
    setCentralWidget(client);

    Label14 = new LinkLabel(QStringLiteral("Label14"),
                            VendorTagline() + QStringLiteral(". Click Here To Visit ") +
                                VendorSiteWithoutScheme() + QStringLiteral(" Now"),
                            Verdana(8.25), client);
    Label14->setGeometry(TwipsRect(0, 30, 9840, 255));
    Label14->setAlignment(Qt::AlignCenter);
    SetColors(Label14, DesignedColor::White, DesignedColor::DarkOlive);
    connect(Label14, &LinkLabel::clicked, this, &frmSignDetails::Label14_Click);

    BuildUserFrame();
    BuildSignFrame();
    BuildBrandFrame();
}

void frmSignDetails::BuildUserFrame() {
    fraStarUserDetails = new QGroupBox(QStringLiteral("Welcome"), centralWidget());
    fraStarUserDetails->setObjectName(QStringLiteral("fraStarUserDetails"));
    fraStarUserDetails->setGeometry(TwipsRect(0, 300, 3435, 6405));
    QWidget* frame = fraStarUserDetails;

    lblName = MakeLabel(frame, QStringLiteral("lblName"), QString(), TwipsRect(150, 330, 645, 195),
                        Verdana(8.25, FontStyle::Bold));
    lblDOBDesc =
        MakeLabel(frame, QStringLiteral("lblDOBDesc"), QStringLiteral("Your Date of Birth"),
                  TwipsRect(150, 690, 1545, 195), Verdana(8.25));
    lblDOB = MakeLabel(frame, QStringLiteral("lblDOB"), QString(), TwipsRect(600, 930, 765, 195),
                       Verdana(8.25, FontStyle::Bold));
    Label1 = MakeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Your Zodiac Sign"),
                       TwipsRect(210, 1410, 1680, 210), Verdana(9, FontStyle::Bold));

    picSign = new QLabel(frame);
    picSign->setObjectName(QStringLiteral("picSign"));
    picSign->setGeometry(TwipsRect(180, 1680, 3030, 3030));
    picSign->setFrameStyle(QFrame::Box | QFrame::Plain);
    picSign->setLineWidth(1);
    picSign->setAlignment(Qt::AlignCenter);
    picSign->setFocusPolicy(Qt::StrongFocus);
    picSign->setAccessibleName(Label1->text());
    SetBackgroundColor(picSign, DesignedColor::SystemWindow);
    picSign->hide();

    lblStarSign = MakeLabel(frame, QStringLiteral("lblStarSign"), QString(),
                            TwipsRect(930, 4890, 1515, 345), Verdana(14.25, FontStyle::Bold));
    lblStarSign->setAlignment(Qt::AlignCenter);
    SetTextColor(lblStarSign, DesignedColor::Navy);
}

void frmSignDetails::BuildSignFrame() {
    fraStarUserSignDetails = new QGroupBox(QStringLiteral("Your Star Sign "), centralWidget());
    fraStarUserSignDetails->setObjectName(QStringLiteral("fraStarUserSignDetails"));
    fraStarUserSignDetails->setGeometry(TwipsRect(3450, 270, 6645, 6435));
    // The bold caption font is the frame's own; everything inside keeps the window font.
    fraStarUserSignDetails->setFont(Verdana(9.75, FontStyle::Bold));
    QWidget* frame = fraStarUserSignDetails;
    const QFont font = Verdana(8.25);

    struct Row {
        QLabel*& label;
        const char* labelName;
        const char* caption;
        QRect labelGeometry;
    };
    const Row rows[] = {
        {Label3, "Label3", "Element", TwipsRect(180, 315, 690, 195)},
        {Label4, "Label4", "Ruling Planet", TwipsRect(180, 690, 1110, 195)},
        {Label2, "Label2", "Positive Traits", TwipsRect(180, 1350, 1200, 195)},
        {Label6, "Label6", "Negative Traits", TwipsRect(180, 2295, 1290, 195)},
        {Label5, "Label5", "Lucky Number", TwipsRect(180, 2955, 1230, 195)},
        {Label7, "Label7", "Lucky Color", TwipsRect(180, 3330, 1020, 195)},
        {Label8, "Label8", "Lucky Day", TwipsRect(180, 3705, 900, 195)},
        {Label9, "Label9", "Compatibility", TwipsRect(180, 4080, 1125, 195)},
        {Label11, "Label11", "BirthStone", TwipsRect(180, 5190, 900, 195)},
        {Label12, "Label12", "Quality", TwipsRect(180, 5565, 600, 195)},
    };
    for (const Row& row : rows) {
        row.label = MakeLabel(frame, QLatin1String(row.labelName), QLatin1String(row.caption),
                              row.labelGeometry, font);
    }
    Label10 = MakeLabel(frame, QStringLiteral("Label10"),
                        QStringLiteral("Famous Personalities Born Under this Sign"),
                        TwipsRect(180, 4470, 1860, 495), font, Sizing::Fixed);
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    txtElement = MakeLineBox(frame, QStringLiteral("txtElement"), TwipsRect(2070, 270, 4455, 285),
                             Label3->text());
    txtRulingPlanet = MakeLineBox(frame, QStringLiteral("txtRulingPlanet"),
                                  TwipsRect(2070, 645, 4455, 285), Label4->text());
    txtPositiveTraits = MakeTextBox(frame, QStringLiteral("txtPositiveTraits"),
                                    TwipsRect(2070, 1020, 4455, 855), Label2->text());
    txtNegativeTraits = MakeTextBox(frame, QStringLiteral("txtNegativeTraits"),
                                    TwipsRect(2070, 1965, 4455, 855), Label6->text());
    txtLuckyNumber = MakeLineBox(frame, QStringLiteral("txtLuckyNumber"),
                                 TwipsRect(2070, 2910, 4455, 285), Label5->text());
    txtLuckyColor = MakeLineBox(frame, QStringLiteral("txtLuckyColor"),
                                TwipsRect(2070, 3285, 4455, 285), Label7->text());
    txtLuckyDay = MakeLineBox(frame, QStringLiteral("txtLuckyDay"),
                              TwipsRect(2070, 3660, 4455, 285), Label8->text());
    txtCompatibility = MakeLineBox(frame, QStringLiteral("txtCompatibility"),
                                   TwipsRect(2070, 4035, 4455, 285), Label9->text());
    txtFamousPersons = MakeTextBox(frame, QStringLiteral("txtFamousPersons"),
                                   TwipsRect(2070, 4410, 4455, 645), Label10->text());
    txtBirthStone = MakeLineBox(frame, QStringLiteral("txtBirthStone"),
                                TwipsRect(2070, 5145, 4455, 285), Label11->text());
    txtQuality = MakeLineBox(frame, QStringLiteral("txtQuality"), TwipsRect(2070, 5520, 4455, 285),
                             Label12->text());

    cmdPrint = MakeButton(frame, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 3420);
    cmdExit = MakeButton(frame, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 4470);
    cmdBack = MakeButton(frame, QStringLiteral("cmdBack"), QStringLiteral("&Back"), 5535);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSignDetails::cmdPrint_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSignDetails::cmdExit_Click);
    // Back is a hand-over only while the button itself is being clicked.
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        m_backPressed = true;
        cmdBack_Click();
        m_backPressed = false;
    });
}

void frmSignDetails::BuildBrandFrame() {
    fraFullBrand = new QGroupBox(centralWidget());
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setGeometry(TwipsRect(23, 6720, 10065, 700));

    const auto makeBrandLabel = [this](const QString& name, const QString& caption) {
        auto* label =
            new LinkLabel(name, Displayed(caption), Verdana(8.25, FontStyle::Bold), fraFullBrand);
        label->setGeometry(TwipsRect(120, 165, 9795, 495));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        // Opaque in the window's own colour, whatever the desktop makes that.
        label->setAutoFillBackground(true);
        SetTextColor(label, DesignedColor::Blue);
        return label;
    };
    lblFullBrand = makeBrandLabel(QStringLiteral("lblFullBrand"), fullBrandCaption);
    lblCobrand = makeBrandLabel(QStringLiteral("lblCobrand"), cobrandCaption);
    // lblCobrand covers lblFullBrand, which can then be reached neither by mouse nor keyboard.
    lblCobrand->raise();
    lblFullBrand->setFocusPolicy(Qt::NoFocus);
    connect(lblFullBrand, &LinkLabel::clicked, this, &frmSignDetails::lblFullBrand_Click);
    connect(lblCobrand, &LinkLabel::clicked, this, &frmSignDetails::lblCobrand_Click);
}

void frmSignDetails::BuildMenus() {
    QMenuBar* bar = menuBar();
    const auto addEntry = [this](QWidget* owner, const QString& name, const QString& caption,
                                 void (frmSignDetails::*handler)()) {
        auto* action = new QAction(caption, owner);
        action->setObjectName(name);
        owner->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto addSeparator = [](QMenu* menu, const QString& name) {
        menu->addSeparator()->setObjectName(name);
    };

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuPrint = addEntry(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"),
                        &frmSignDetails::mnuPrint_Click);
    mnuBack = addEntry(mnuFile, QStringLiteral("mnuBack"), QStringLiteral("&Back"),
                       &frmSignDetails::mnuBack_Click);
    addSeparator(mnuFile, QStringLiteral("mnuFileSep1"));
    mnuExit = addEntry(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("E&xit"),
                       &frmSignDetails::mnuExit_Click);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = addEntry(mnuHelp, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"),
                         &frmSignDetails::mnuOnline_Click);
    mnuVisit = addEntry(mnuHelp, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"),
                        &frmSignDetails::mnuVisit_Click);
    addSeparator(mnuHelp, QStringLiteral("mnuHelpSep1"));
    mnuUpdate =
        addEntry(mnuHelp, QStringLiteral("mnuUpdate"), QStringLiteral("Check for Software &Update"),
                 &frmSignDetails::mnuUpdate_Click);
    addSeparator(mnuHelp, QStringLiteral("mnuHelpSep2"));
    mnuAbout = addEntry(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("&About Software"),
                        &frmSignDetails::mnuAbout_Click);

    mnuDonate = addEntry(bar, QStringLiteral("mnuDonate"), QStringLiteral("&Donate"),
                         &frmSignDetails::mnuDonate_Click);
    mnuMakeMoney =
        addEntry(bar, QStringLiteral("mnuMakeMoney"), QStringLiteral("Make Money &Online"),
                 &frmSignDetails::mnuMakeMoney_Click);
    // Switched off on purpose: shown greyed, never chosen.
    mnuMakeMoney->setEnabled(false);
}

void frmSignDetails::SetTabOrder() {
    const QList<QWidget*> order{
        picSign,          txtRulingPlanet, txtPositiveTraits, txtNegativeTraits, txtLuckyNumber,
        txtLuckyColor,    txtLuckyDay,     txtCompatibility,  txtBirthStone,     txtQuality,
        txtFamousPersons, txtElement,      cmdPrint,          cmdExit,           cmdBack,
        Label14,          lblCobrand};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmSignDetails::Form_Load(const Reading& reading) {
    fraStarUserSignDetails->setTitle(reading.StarSign);

    lblDOB->setText(reading.DOB);
    lblDOB->adjustSize();

    lblStarSign->setText(reading.StarSign);
    lblStarSign->adjustSize();
    lblStarSign->move(Twips(starSignCentre) - lblStarSign->width() / 2, lblStarSign->y());

    const QString title = reading.Sex == u"Male" ? QStringLiteral("Mr. ") : QStringLiteral("Ms. ");
    lblName->setText(title + reading.Name);
    lblName->adjustSize();

    ShowText(txtElement, reading.Element);
    ShowText(txtRulingPlanet, reading.RulingPlanet);
    txtPositiveTraits->setPlainText(reading.PositiveTraits);
    txtNegativeTraits->setPlainText(reading.NegativeTraits);
    ShowText(txtLuckyNumber, reading.LuckyNumber);
    ShowText(txtLuckyColor, reading.LuckyColor);
    ShowText(txtLuckyDay, reading.LuckyDay);
    ShowText(txtCompatibility, reading.Compatibility);
    txtFamousPersons->setPlainText(reading.FamousPersons);
    ShowText(txtBirthStone, reading.BirthStone);
    ShowText(txtQuality, reading.Quality);

    const SignTable& signs = SignCatalogue();
    for (int n = 1; n <= int(signs.size()); ++n) {
        if (signs[n - 1].Name == reading.StarSign) {
            picSign->show();
            picSign->setPixmap(SignPicture(n, devicePixelRatioF()));
            break;
        }
    }
    (picSign->isHidden() ? static_cast<QWidget*>(txtRulingPlanet) : picSign)->setFocus();
}

void frmSignDetails::cmdPrint_Click() {
    emit printRequested();
}

void frmSignDetails::mnuPrint_Click() {
    cmdPrint_Click();
}

void frmSignDetails::cmdBack_Click() {
    close();
    emit backRequested();
}

void frmSignDetails::mnuBack_Click() {
    cmdBack_Click();
}

void frmSignDetails::cmdExit_Click() {
    close();
}

void frmSignDetails::mnuExit_Click() {
    cmdExit_Click();
}

void frmSignDetails::mnuOnline_Click() {
    OpenVendorPage(PageKey::HelpWebPage);
}

void frmSignDetails::mnuVisit_Click() {
    OpenVendorPage(PageKey::HomePage);
}

void frmSignDetails::Label14_Click() {
    OpenVendorPage(PageKey::HomePage);
}

void frmSignDetails::mnuUpdate_Click() {
    OpenVendorPage(PageKey::DownloadWebPage);
}

void frmSignDetails::mnuDonate_Click() {
    OpenVendorPage(PageKey::Donate);
}

void frmSignDetails::mnuMakeMoney_Click() {
    OpenVendorPage(PageKey::FullyBranded);
}

void frmSignDetails::lblFullBrand_Click() {
    OpenVendorPage(PageKey::FullyBranded);
}

void frmSignDetails::lblCobrand_Click() {
    OpenVendorPage(PageKey::CoBrand);
}

void frmSignDetails::mnuAbout_Click() {
    emit aboutRequested();
}

void frmSignDetails::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    emit unloaded(m_backPressed);
}
