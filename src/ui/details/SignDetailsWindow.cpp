/*
 * Builds a fixed-size main window that shows one Reading. It has a welcome frame with the name,
 * date of birth, sign picture and sign name, a frame of profile rows with Print, Exit and Back
 * buttons, two stacked branding links and a menu bar. The constructor builds every widget first,
 * then sets the tab order, window setup and fixed size, and only then fills the widgets from the
 * reading in Form_Load. Print and About are only passed on as signals. Back and Exit close the
 * window, which deletes itself. Every close emits unloaded, carrying whether the Back button was
 * being clicked, and Back then also emits backRequested.
 */
#include "ui/details/SignDetailsWindow.h"

#include "core/DateListTexts.h"
#include "core/Reading.h"
#include "core/SignCatalogue.h"
#include "kit/Controls.h"
#include "kit/DesignedColors.h"
#include "kit/Fonts.h"
#include "kit/LinkLabel.h"
#include "kit/ProgramWindow.h"
#include "kit/TextRoom.h"
#include "kit/Twips.h"
#include "kit/WidgetColors.h"
#include "ui/details/SignPicture.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"
#include "web/WebLauncher.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Client area size in the layout units that Twips and TwipsSize convert; the window's fixed height
// adds the menu bar's height to this one.
constexpr int clientWidth = 10110;
constexpr int clientHeight = 7425;

// Centre of lblStarSign as laid out, so that a longer or shorter sign name stays under the
// picture when the label takes the size of its caption.
constexpr int starSignCentre = 930 + 1515 / 2;

// Caption of the full-brand link, translated in the same context that this class's tr() calls use.
QString FullBrandCaption() {
    return QCoreApplication::translate(
        "SignDetailsWindow",
        "Home Business Opportunity. Start your own Internet business and make money online. Get "
        "this software fully branded for your website. Click here for more details.");
}

// Caption of the co-brand link; its "&&" becomes one "&" through Displayed before it is shown.
QString CobrandCaption() {
    return QCoreApplication::translate(
        "SignDetailsWindow",
        "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
        "your site's name &&  link here. See \"Help\" for details.    Click Here for more info "
        "on co-branding.");
}

// A label caption as the user sees it: "&&" stands for one ampersand.
QString Displayed(const QString& caption) {
    // Works on a copy, as replace changes its own string in place; "A && B" comes out as "A & B".
    QString text = caption;
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// A label that takes the size of its text from the corner of its box.
QLabel* MakeSizedLabel(QWidget* parent, const QString& name, const QString& text,
                       const TwipsBox& box, const QFont& font) {
    return MakeLabel(
        parent, {.ObjectName = name, .Text = text, .Box = box, .Font = font, .SizeToText = true});
}

// All bottom buttons sit on one row at top 5940 and share one size, so callers give only the left
// edge; the three in use stand at 3420, 4470 and 5535, each 1005 wide.
QPushButton* MakeBottomButton(QWidget* parent, const QString& name, const QString& text, int left) {
    return MakeButton(
        parent,
        {.ObjectName = name, .Text = text, .Box = {left, 5940, 1005, 345}, .Font = Verdana(8.25)});
}

// Shows a one-line box's text from its start, as a long value would otherwise open scrolled
// to its end.
void ShowText(QLineEdit* box, const QString& text) {
    box->setText(text);
    // Setting the cursor to 0 after setText is what scrolls the box back to its first character.
    box->setCursorPosition(0);
}

} // namespace

// The reading is only read in Form_Load and not kept, so later changes to it never reach this
// window.
SignDetailsWindow::SignDetailsWindow(const Reading& reading, QWidget* parent)
    : QMainWindow(parent) {
    // A close schedules the window's deletion, so no pointer to it stays usable after it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // Only a title bar, system menu and close button are asked for, so the window gets no minimise
    // or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Widgets must exist before the menus, tab order and Form_Load touch them; BuildWindow also
    // sets the central widget every frame is parented to.
    BuildWindow();
    BuildMenus();
    SetTabOrder();
    // Comes after BuildMenus, so the menu bar whose height the fixed size adds below already holds
    // its entries.
    SetUpProgramWindow(this, QStringLiteral("frmSignDetails"), clientWidth, clientHeight);
    // The client area keeps its size; the menu bar sits above it.
    setFixedSize(Twips(clientWidth), Twips(clientHeight) + menuBar()->sizeHint().height());
    // Centred only once the final fixed size is set, so the centring works from the real size.
    CentreOnScreen(this);
    // Runs last, as it resizes labels and sets focus on widgets built above.
    Form_Load(reading);
}

void SignDetailsWindow::BuildWindow() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Every frame below is placed by absolute boxes inside this fixed-size client widget.
    client->setFixedSize(TwipsSize(clientWidth, clientHeight));
    // Set on the client so that every child without a font of its own inherits it.
    client->setFont(Verdana(8.25));
    setCentralWidget(client);

    // The tagline link runs across the top of the client, above both frames, and opens the home
    // page.
    taglineLink = MakeLink(
        client,
        {.ObjectName = QStringLiteral("Label14"),
         .Text =
             tr("%1. Click Here To Visit %2 Now").arg(VendorTagline(), VendorSiteWithoutScheme()),
         .PageKey = PageKey::HomePage,
         .Box = {0, 30, 9840, 255},
         .Font = Verdana(8.25),
         .Alignment = Qt::AlignCenter});
    SetColors(taglineLink, DesignedColor::VendorLinkBackground, DesignedColor::VendorLink);

    // Frames are built in screen order: user details on the left, the sign profile on the right,
    // branding along the bottom.
    BuildUserFrame();
    BuildSignFrame();
    BuildBrandFrame();
}

void SignDetailsWindow::BuildUserFrame() {
    // Parented to the central widget, so BuildWindow must have set it first.
    fraStarUserDetails = new QGroupBox(tr("Welcome"), centralWidget());
    fraStarUserDetails->setObjectName(QStringLiteral("fraStarUserDetails"));
    fraStarUserDetails->setGeometry(TwipsRect(0, 300, 3435, 6405));
    QWidget* frame = fraStarUserDetails;

    // The name and date labels start empty; Form_Load fills them and sizes them to the new text
    // with adjustSize.
    lblName = MakeSizedLabel(frame, QStringLiteral("lblName"), QString(), {150, 330, 645, 195},
                             Verdana(8.25, FontStyle::Bold));
    lblDOBDesc = MakeSizedLabel(frame, QStringLiteral("lblDOBDesc"), tr("Your Date of Birth"),
                                {150, 690, 1545, 195}, Verdana(8.25));
    lblDOB = MakeSizedLabel(frame, QStringLiteral("lblDOB"), QString(), {600, 930, 765, 195},
                            Verdana(8.25, FontStyle::Bold));
    signCaption = MakeSizedLabel(frame, QStringLiteral("Label1"), tr("Your Zodiac Sign"),
                                 {210, 1410, 1680, 210}, Verdana(9, FontStyle::Bold));

    picSign = new QLabel(frame);
    picSign->setObjectName(QStringLiteral("picSign"));
    picSign->setGeometry(TwipsRect(180, 1680, 3030, 3030));
    picSign->setFrameStyle(QFrame::Box | QFrame::Plain);
    picSign->setLineWidth(1);
    picSign->setAlignment(Qt::AlignCenter);
    // It takes the keyboard focus so that it can head the tab order.
    picSign->setFocusPolicy(Qt::StrongFocus);
    // The picture has no text of its own, so it takes the caption above it as its accessible name.
    picSign->setAccessibleName(signCaption->text());
    SetBackgroundColor(picSign, DesignedColor::SystemWindow);
    // Stays hidden until Form_Load finds the reading's sign in the catalogue, and stays hidden for
    // a sign not found.
    picSign->hide();

    // This box's left of 930 and width of 1515 give starSignCentre; Form_Load recentres the label
    // on that point after sizing it to the sign name.
    lblStarSign = MakeSizedLabel(frame, QStringLiteral("lblStarSign"), QString(),
                                 {930, 4890, 1515, 345}, Verdana(14.25, FontStyle::Bold));
    lblStarSign->setAlignment(Qt::AlignCenter);
    SetTextColor(lblStarSign, DesignedColor::SignName);
}

void SignDetailsWindow::BuildSignFrame() {
    // Form_Load replaces this title with the sign's own text.
    fraStarUserSignDetails = new QGroupBox(tr("Your Star Sign "), centralWidget());
    fraStarUserSignDetails->setObjectName(QStringLiteral("fraStarUserSignDetails"));
    fraStarUserSignDetails->setGeometry(TwipsRect(3450, 270, 6645, 6435));
    // The bold caption font is the frame's own; everything inside keeps the window font.
    fraStarUserSignDetails->setFont(Verdana(9.75, FontStyle::Bold));
    QWidget* frame = fraStarUserSignDetails;
    // One font shared by every caption and value box of the profile.
    const QFont font = Verdana(8.25);

    // One row of the profile: its caption, and the box that shows the value, named by it.
    struct ProfileRow {
        QLabel*& Caption;
        const char* CaptionName;
        const char* CaptionText;
        TwipsBox CaptionBox;
        const char* BoxName;
        TwipsBox ValueBox;
        // One of the two: a one-line box, or a box of several lines.
        QLineEdit** LineBox;
        QPlainTextEdit** TextBox;
    };
    // Rows run in screen order from top to bottom, and each row sets exactly one of LineBox and
    // TextBox.
    const ProfileRow rows[] = {
        {elementCaption,
         "Label3",
         QT_TR_NOOP("Element"),
         {180, 315, 690, 195},
         "txtElement",
         {2070, 270, 4455, 285},
         &txtElement,
         nullptr},
        {rulingPlanetCaption,
         "Label4",
         QT_TR_NOOP("Ruling Planet"),
         {180, 690, 1110, 195},
         "txtRulingPlanet",
         {2070, 645, 4455, 285},
         &txtRulingPlanet,
         nullptr},
        {positiveTraitsCaption,
         "Label2",
         QT_TR_NOOP("Positive Traits"),
         {180, 1350, 1200, 195},
         "txtPositiveTraits",
         {2070, 1020, 4455, 855},
         nullptr,
         &txtPositiveTraits},
        {negativeTraitsCaption,
         "Label6",
         QT_TR_NOOP("Negative Traits"),
         {180, 2295, 1290, 195},
         "txtNegativeTraits",
         {2070, 1965, 4455, 855},
         nullptr,
         &txtNegativeTraits},
        {luckyNumberCaption,
         "Label5",
         QT_TR_NOOP("Lucky Number"),
         {180, 2955, 1230, 195},
         "txtLuckyNumber",
         {2070, 2910, 4455, 285},
         &txtLuckyNumber,
         nullptr},
        {luckyColorCaption,
         "Label7",
         QT_TR_NOOP("Lucky Color"),
         {180, 3330, 1020, 195},
         "txtLuckyColor",
         {2070, 3285, 4455, 285},
         &txtLuckyColor,
         nullptr},
        {luckyDayCaption,
         "Label8",
         QT_TR_NOOP("Lucky Day"),
         {180, 3705, 900, 195},
         "txtLuckyDay",
         {2070, 3660, 4455, 285},
         &txtLuckyDay,
         nullptr},
        {compatibilityCaption,
         "Label9",
         QT_TR_NOOP("Compatibility"),
         {180, 4080, 1125, 195},
         "txtCompatibility",
         {2070, 4035, 4455, 285},
         &txtCompatibility,
         nullptr},
        {famousPersonsCaption,
         "Label10",
         QT_TR_NOOP("Famous Personalities Born Under this Sign"),
         {180, 4470, 1860, 495},
         "txtFamousPersons",
         {2070, 4410, 4455, 645},
         nullptr,
         &txtFamousPersons},
        {birthStoneCaption,
         "Label11",
         QT_TR_NOOP("BirthStone"),
         {180, 5190, 900, 195},
         "txtBirthStone",
         {2070, 5145, 4455, 285},
         &txtBirthStone,
         nullptr},
        {qualityCaption,
         "Label12",
         QT_TR_NOOP("Quality"),
         {180, 5565, 600, 195},
         "txtQuality",
         {2070, 5520, 4455, 285},
         &txtQuality,
         nullptr},
    };
    // This first loop makes every caption, so that the second loop can read each caption's text.
    for (const ProfileRow& row : rows) {
        // The one caption of two lines wraps inside its box; the others take their text's size.
        const bool twoLines = row.CaptionBox.Height > 255;
        // tr() translates at run time the text that QT_TR_NOOP only marked for extraction, in this
        // class's context.
        row.Caption = MakeLabel(frame, {.ObjectName = QLatin1String(row.CaptionName),
                                        .Text = tr(row.CaptionText),
                                        .Box = row.CaptionBox,
                                        .Font = font,
                                        .Alignment = twoLines ? Qt::AlignLeft | Qt::AlignTop
                                                              : Qt::AlignLeft | Qt::AlignVCenter,
                                        .WordWrap = twoLines,
                                        .SizeToText = !twoLines});
    }
    // Each value box is given its row's caption text, which needs the captions built by the loop
    // above.
    for (const ProfileRow& row : rows) {
        const BoxDescription box{.ObjectName = QLatin1String(row.BoxName),
                                 .Caption = row.Caption->text(),
                                 .Box = row.ValueBox,
                                 .Font = font};
        if (row.LineBox)
            *row.LineBox = MakeLineBox(frame, box);
        else
            *row.TextBox = MakeTextBox(frame, box);
    }

    cmdPrint = MakeBottomButton(frame, QStringLiteral("cmdPrint"), tr("&Print"), 3420);
    cmdExit = MakeBottomButton(frame, QStringLiteral("cmdExit"), tr("E&xit"), 4470);
    cmdBack = MakeBottomButton(frame, QStringLiteral("cmdBack"), tr("&Back"), 5535);
    // Print is only handed on as a signal; whoever owns the window opens the report.
    connect(cmdPrint, &QPushButton::clicked, this, &SignDetailsWindow::printRequested);
    // Exit goes through the normal close path, so unloaded reports false.
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // Back is a hand-over only while the button itself is being clicked.
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        // The flag is true only around this call, so closeEvent, run by the close() inside
        // cmdBack_Click, reports true; every other close reports false.
        m_backPressed = true;
        cmdBack_Click();
        m_backPressed = false;
    });
}

void SignDetailsWindow::BuildBrandFrame() {
    // An untitled group box holding both branding links in the same place.
    fraFullBrand = new QGroupBox(centralWidget());
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setGeometry(TwipsRect(23, 6720, 10065, 700));

    // Both branding links share one box, font and wrapping; only the name, caption and page
    // differ.
    const auto makeBrandLabel = [this](const QString& name, const QString& caption,
                                       const QString& pageKey) {
        LinkLabel* label = MakeLink(fraFullBrand, {.ObjectName = name,
                                                   .Text = Displayed(caption),
                                                   .PageKey = pageKey,
                                                   .Box = {120, 165, 9795, 495},
                                                   .Font = Verdana(8.25, FontStyle::Bold),
                                                   .Alignment = Qt::AlignCenter,
                                                   .WordWrap = true});
        // Opaque in the window's own colour, whatever the desktop makes that.
        label->setAutoFillBackground(true);
        SetTextColor(label, DesignedColor::BrandingLink);
        return label;
    };
    lblFullBrand =
        makeBrandLabel(QStringLiteral("lblFullBrand"), FullBrandCaption(), PageKey::FullyBranded);
    lblCobrand = makeBrandLabel(QStringLiteral("lblCobrand"), CobrandCaption(), PageKey::CoBrand);
    // lblCobrand covers lblFullBrand, which can then be reached neither by mouse nor keyboard.
    lblCobrand->raise();
    // Taken out of keyboard focus as well, since it is covered and could only take focus unseen.
    lblFullBrand->setFocusPolicy(Qt::NoFocus);
    MarkDesignedOverlap(lblCobrand);
    MarkDesignedOverlap(lblFullBrand);
}

void SignDetailsWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Each action is parented to and added on its owner widget, which may be a menu or the menu
    // bar itself.
    const auto addEntry = [](QWidget* owner, const QString& name, const QString& caption) {
        auto* action = new QAction(caption, owner);
        action->setObjectName(name);
        owner->addAction(action);
        return action;
    };
    const auto addPageEntry = [&addEntry](QWidget* owner, const QString& name,
                                          const QString& caption, const QString& pageKey) {
        QAction* action = addEntry(owner, name, caption);
        // The action is the connection's context, so the link goes with the action; pageKey is
        // captured by copy, as the argument goes out of scope.
        connect(action, &QAction::triggered, action, [pageKey] { OpenVendorPage(pageKey); });
        return action;
    };
    // Separators get object names, so each can be found by name like the entries.
    const auto addSeparator = [](QMenu* menu, const QString& name) {
        menu->addSeparator()->setObjectName(name);
    };

    mnuFile = bar->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuPrint = addEntry(mnuFile, QStringLiteral("mnuPrint"), tr("&Print"));
    connect(mnuPrint, &QAction::triggered, this, &SignDetailsWindow::printRequested);
    mnuBack = addEntry(mnuFile, QStringLiteral("mnuBack"), tr("&Back"));
    // Back from the menu calls cmdBack_Click without setting m_backPressed, so its close reports
    // unloaded(false) before backRequested.
    connect(mnuBack, &QAction::triggered, this, &SignDetailsWindow::cmdBack_Click);
    addSeparator(mnuFile, QStringLiteral("mnuFileSep1"));
    mnuExit = addEntry(mnuFile, QStringLiteral("mnuExit"), tr("E&xit"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = addPageEntry(mnuHelp, QStringLiteral("mnuOnline"), tr("&Online Help"),
                             PageKey::HelpWebPage);
    mnuVisit = addPageEntry(mnuHelp, QStringLiteral("mnuVisit"), tr("&Visit Us Online"),
                            PageKey::HomePage);
    addSeparator(mnuHelp, QStringLiteral("mnuHelpSep1"));
    mnuUpdate = addPageEntry(mnuHelp, QStringLiteral("mnuUpdate"), tr("Check for Software &Update"),
                             PageKey::DownloadWebPage);
    addSeparator(mnuHelp, QStringLiteral("mnuHelpSep2"));
    mnuAbout = addEntry(mnuHelp, QStringLiteral("mnuAbout"), tr("&About Software"));
    connect(mnuAbout, &QAction::triggered, this, &SignDetailsWindow::aboutRequested);

    // Donate and Make Money Online sit straight on the menu bar as entries with no menu of their
    // own.
    mnuDonate = addPageEntry(bar, QStringLiteral("mnuDonate"), tr("&Donate"), PageKey::Donate);
    mnuMakeMoney = addPageEntry(bar, QStringLiteral("mnuMakeMoney"), tr("Make Money &Online"),
                                PageKey::FullyBranded);
    // Switched off on purpose: shown greyed, never chosen.
    mnuMakeMoney->setEnabled(false);
}

void SignDetailsWindow::SetTabOrder() {
    // picSign leads so that it can take the first focus; lblFullBrand is left out, as it takes no
    // focus.
    const QList<QWidget*> order{
        picSign,          txtRulingPlanet, txtPositiveTraits, txtNegativeTraits, txtLuckyNumber,
        txtLuckyColor,    txtLuckyDay,     txtCompatibility,  txtBirthStone,     txtQuality,
        txtFamousPersons, txtElement,      cmdPrint,          cmdExit,           cmdBack,
        taglineLink,      lblCobrand};
    // Each call ties one widget to the next, so these 17 widgets make one chain of 16 links.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void SignDetailsWindow::Form_Load(const Reading& reading) {
    // The sign frame's title becomes the sign itself.
    fraStarUserSignDetails->setTitle(ShownSignText(reading.StarSign));

    // Day, shown month name and year are joined with slashes, then the label is sized to the new
    // text.
    lblDOB->setText(tr("%1/%2/%3").arg(reading.Day, ShownMonthName(reading.Month), reading.Year));
    lblDOB->adjustSize();

    lblStarSign->setText(ShownSignText(reading.StarSign));
    lblStarSign->adjustSize();
    // Centres the sized label on starSignCentre, 930 + 757 = 1687 units; a label 120 pixels wide
    // moves to Twips(1687) - 60 and keeps its top.
    lblStarSign->move(Twips(starSignCentre) - lblStarSign->width() / 2, lblStarSign->y());

    // Any sex other than exactly "Male" gets the "Ms. " title.
    const QString title = reading.Sex == u"Male" ? tr("Mr. ") : tr("Ms. ");
    lblName->setText(title + reading.Name);
    lblName->adjustSize();

    // One-line values go through ShowText so each opens at its start; the three long values fill
    // plain text boxes.
    ShowText(txtElement, ShownSignText(reading.Element));
    ShowText(txtRulingPlanet, ShownSignText(reading.RulingPlanet));
    txtPositiveTraits->setPlainText(ShownSignText(reading.PositiveTraits));
    txtNegativeTraits->setPlainText(ShownSignText(reading.NegativeTraits));
    ShowText(txtLuckyNumber, ShownSignText(reading.LuckyNumber));
    ShowText(txtLuckyColor, ShownSignText(reading.LuckyColor));
    ShowText(txtLuckyDay, ShownSignText(reading.LuckyDay));
    ShowText(txtCompatibility, ShownSignText(reading.Compatibility));
    txtFamousPersons->setPlainText(ShownSignText(reading.FamousPersons));
    ShowText(txtBirthStone, ShownSignText(reading.BirthStone));
    ShowText(txtQuality, ShownSignText(reading.Quality));

    // The catalogue's order gives the picture number: entry n - 1 whose name matches the sign is
    // picture n, counting from 1.
    const SignTable& signs = SignCatalogue();
    for (int n = 1; n <= int(signs.size()); ++n) {
        if (signs[n - 1].Name == reading.StarSign) {
            // Shown before the pixmap is set, so if SignPicture returns a null pixmap the box
            // shows empty.
            picSign->show();
            picSign->setPixmap(SignPicture(n, devicePixelRatioF()));
            // Stops at the first matching name; with no match the picture stays hidden and focus
            // then goes to the ruling planet box instead.
            break;
        }
    }
    (picSign->isHidden() ? static_cast<QWidget*>(txtRulingPlanet) : picSign)->setFocus();
}

void SignDetailsWindow::cmdBack_Click() {
    // close() runs closeEvent and so emits unloaded first; with WA_DeleteOnClose the deletion is
    // only scheduled, so the emit that follows still runs on a live object.
    close();
    emit backRequested();
}

void SignDetailsWindow::closeEvent(QCloseEvent* event) {
    // The base handler leaves the event accepted; unloaded is then emitted on every close that
    // reaches here, whatever caused it.
    QMainWindow::closeEvent(event);
    emit unloaded(m_backPressed);
}
