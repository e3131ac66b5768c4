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

SignDetailsWindow::SignDetailsWindow(const Reading& reading, QWidget* parent)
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

void SignDetailsWindow::BuildWindow() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(TwipsSize(clientWidth, clientHeight));
    client->setFont(Verdana(8.25));
    setCentralWidget(client);

    taglineLink = new LinkLabel(QStringLiteral("Label14"),
                                VendorTagline() + QStringLiteral(". Click Here To Visit ") +
                                    VendorSiteWithoutScheme() + QStringLiteral(" Now"),
                                Verdana(8.25), client);
    taglineLink->setGeometry(TwipsRect(0, 30, 9840, 255));
    taglineLink->setAlignment(Qt::AlignCenter);
    SetColors(taglineLink, DesignedColor::White, DesignedColor::DarkOlive);
    taglineLink->OpenOnClick(PageKey::HomePage);

    BuildUserFrame();
    BuildSignFrame();
    BuildBrandFrame();
}

void SignDetailsWindow::BuildUserFrame() {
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
    signCaption = MakeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Your Zodiac Sign"),
                            TwipsRect(210, 1410, 1680, 210), Verdana(9, FontStyle::Bold));

    picSign = new QLabel(frame);
    picSign->setObjectName(QStringLiteral("picSign"));
    picSign->setGeometry(TwipsRect(180, 1680, 3030, 3030));
    picSign->setFrameStyle(QFrame::Box | QFrame::Plain);
    picSign->setLineWidth(1);
    picSign->setAlignment(Qt::AlignCenter);
    picSign->setFocusPolicy(Qt::StrongFocus);
    picSign->setAccessibleName(signCaption->text());
    SetBackgroundColor(picSign, DesignedColor::SystemWindow);
    picSign->hide();

    lblStarSign = MakeLabel(frame, QStringLiteral("lblStarSign"), QString(),
                            TwipsRect(930, 4890, 1515, 345), Verdana(14.25, FontStyle::Bold));
    lblStarSign->setAlignment(Qt::AlignCenter);
    SetTextColor(lblStarSign, DesignedColor::Navy);
}

void SignDetailsWindow::BuildSignFrame() {
    fraStarUserSignDetails = new QGroupBox(QStringLiteral("Your Star Sign "), centralWidget());
    fraStarUserSignDetails->setObjectName(QStringLiteral("fraStarUserSignDetails"));
    fraStarUserSignDetails->setGeometry(TwipsRect(3450, 270, 6645, 6435));
    // The bold caption font is the frame's own; everything inside keeps the window font.
    fraStarUserSignDetails->setFont(Verdana(9.75, FontStyle::Bold));
    QWidget* frame = fraStarUserSignDetails;
    const QFont font = Verdana(8.25);

    struct Row {
        QLabel*& Label;
        const char* LabelName;
        const char* Caption;
        QRect LabelGeometry;
    };
    const Row rows[] = {
        {elementCaption, "Label3", "Element", TwipsRect(180, 315, 690, 195)},
        {rulingPlanetCaption, "Label4", "Ruling Planet", TwipsRect(180, 690, 1110, 195)},
        {positiveTraitsCaption, "Label2", "Positive Traits", TwipsRect(180, 1350, 1200, 195)},
        {negativeTraitsCaption, "Label6", "Negative Traits", TwipsRect(180, 2295, 1290, 195)},
        {luckyNumberCaption, "Label5", "Lucky Number", TwipsRect(180, 2955, 1230, 195)},
        {luckyColorCaption, "Label7", "Lucky Color", TwipsRect(180, 3330, 1020, 195)},
        {luckyDayCaption, "Label8", "Lucky Day", TwipsRect(180, 3705, 900, 195)},
        {compatibilityCaption, "Label9", "Compatibility", TwipsRect(180, 4080, 1125, 195)},
        {birthStoneCaption, "Label11", "BirthStone", TwipsRect(180, 5190, 900, 195)},
        {qualityCaption, "Label12", "Quality", TwipsRect(180, 5565, 600, 195)},
    };
    for (const Row& row : rows) {
        row.Label = MakeLabel(frame, QLatin1String(row.LabelName), QLatin1String(row.Caption),
                              row.LabelGeometry, font);
    }
    famousPersonsCaption = MakeLabel(frame, QStringLiteral("Label10"),
                                     QStringLiteral("Famous Personalities Born Under this Sign"),
                                     TwipsRect(180, 4470, 1860, 495), font, Sizing::Fixed);
    famousPersonsCaption->setWordWrap(true);
    famousPersonsCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    txtElement = MakeLineBox(frame, QStringLiteral("txtElement"), TwipsRect(2070, 270, 4455, 285),
                             elementCaption->text());
    txtRulingPlanet = MakeLineBox(frame, QStringLiteral("txtRulingPlanet"),
                                  TwipsRect(2070, 645, 4455, 285), rulingPlanetCaption->text());
    txtPositiveTraits =
        MakeTextBox(frame, QStringLiteral("txtPositiveTraits"), TwipsRect(2070, 1020, 4455, 855),
                    positiveTraitsCaption->text());
    txtNegativeTraits =
        MakeTextBox(frame, QStringLiteral("txtNegativeTraits"), TwipsRect(2070, 1965, 4455, 855),
                    negativeTraitsCaption->text());
    txtLuckyNumber = MakeLineBox(frame, QStringLiteral("txtLuckyNumber"),
                                 TwipsRect(2070, 2910, 4455, 285), luckyNumberCaption->text());
    txtLuckyColor = MakeLineBox(frame, QStringLiteral("txtLuckyColor"),
                                TwipsRect(2070, 3285, 4455, 285), luckyColorCaption->text());
    txtLuckyDay = MakeLineBox(frame, QStringLiteral("txtLuckyDay"),
                              TwipsRect(2070, 3660, 4455, 285), luckyDayCaption->text());
    txtCompatibility = MakeLineBox(frame, QStringLiteral("txtCompatibility"),
                                   TwipsRect(2070, 4035, 4455, 285), compatibilityCaption->text());
    txtFamousPersons = MakeTextBox(frame, QStringLiteral("txtFamousPersons"),
                                   TwipsRect(2070, 4410, 4455, 645), famousPersonsCaption->text());
    txtBirthStone = MakeLineBox(frame, QStringLiteral("txtBirthStone"),
                                TwipsRect(2070, 5145, 4455, 285), birthStoneCaption->text());
    txtQuality = MakeLineBox(frame, QStringLiteral("txtQuality"), TwipsRect(2070, 5520, 4455, 285),
                             qualityCaption->text());

    cmdPrint = MakeButton(frame, QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 3420);
    cmdExit = MakeButton(frame, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 4470);
    cmdBack = MakeButton(frame, QStringLiteral("cmdBack"), QStringLiteral("&Back"), 5535);
    connect(cmdPrint, &QPushButton::clicked, this, &SignDetailsWindow::printRequested);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // Back is a hand-over only while the button itself is being clicked.
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        m_backPressed = true;
        cmdBack_Click();
        m_backPressed = false;
    });
}

void SignDetailsWindow::BuildBrandFrame() {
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
    lblFullBrand->OpenOnClick(PageKey::FullyBranded);
    lblCobrand->OpenOnClick(PageKey::CoBrand);
}

void SignDetailsWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    const auto addEntry = [](QWidget* owner, const QString& name, const QString& caption) {
        auto* action = new QAction(caption, owner);
        action->setObjectName(name);
        owner->addAction(action);
        return action;
    };
    const auto addPageEntry = [&addEntry](QWidget* owner, const QString& name,
                                          const QString& caption, const QString& pageKey) {
        QAction* action = addEntry(owner, name, caption);
        connect(action, &QAction::triggered, action, [pageKey] { OpenVendorPage(pageKey); });
        return action;
    };
    const auto addSeparator = [](QMenu* menu, const QString& name) {
        menu->addSeparator()->setObjectName(name);
    };

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuPrint = addEntry(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print"));
    connect(mnuPrint, &QAction::triggered, this, &SignDetailsWindow::printRequested);
    mnuBack = addEntry(mnuFile, QStringLiteral("mnuBack"), QStringLiteral("&Back"));
    connect(mnuBack, &QAction::triggered, this, &SignDetailsWindow::cmdBack_Click);
    addSeparator(mnuFile, QStringLiteral("mnuFileSep1"));
    mnuExit = addEntry(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = addPageEntry(mnuHelp, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"),
                             PageKey::HelpWebPage);
    mnuVisit = addPageEntry(mnuHelp, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"),
                            PageKey::HomePage);
    addSeparator(mnuHelp, QStringLiteral("mnuHelpSep1"));
    mnuUpdate =
        addPageEntry(mnuHelp, QStringLiteral("mnuUpdate"),
                     QStringLiteral("Check for Software &Update"), PageKey::DownloadWebPage);
    addSeparator(mnuHelp, QStringLiteral("mnuHelpSep2"));
    mnuAbout = addEntry(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("&About Software"));
    connect(mnuAbout, &QAction::triggered, this, &SignDetailsWindow::aboutRequested);

    mnuDonate =
        addPageEntry(bar, QStringLiteral("mnuDonate"), QStringLiteral("&Donate"), PageKey::Donate);
    mnuMakeMoney = addPageEntry(bar, QStringLiteral("mnuMakeMoney"),
                                QStringLiteral("Make Money &Online"), PageKey::FullyBranded);
    // Switched off on purpose: shown greyed, never chosen.
    mnuMakeMoney->setEnabled(false);
}

void SignDetailsWindow::SetTabOrder() {
    const QList<QWidget*> order{
        picSign,          txtRulingPlanet, txtPositiveTraits, txtNegativeTraits, txtLuckyNumber,
        txtLuckyColor,    txtLuckyDay,     txtCompatibility,  txtBirthStone,     txtQuality,
        txtFamousPersons, txtElement,      cmdPrint,          cmdExit,           cmdBack,
        taglineLink,      lblCobrand};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SignDetailsWindow::Form_Load(const Reading& reading) {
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

void SignDetailsWindow::cmdBack_Click() {
    close();
    emit backRequested();
}

void SignDetailsWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    emit unloaded(m_backPressed);
}
