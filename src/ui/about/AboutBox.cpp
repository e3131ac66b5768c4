#include "ui/about/AboutBox.h"

#include "ui/colors/DesignedColors.h"
#include "ui/colors/WidgetColors.h"
#include "ui/common/Accessibility.h"
#include "ui/common/Fonts.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/ProgramWindow.h"
#include "ui/common/Twips.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int iconSize = 32;
// The right edge that the paragraphs, the links and OK share.
constexpr int rightEdge = 6915;

const QString description = QStringLiteral(
    "Solvane is sun sign interpretation software. This program finds out your sun sign and "
    "gives a detailed report of characteristics and features of your sign. This helps you "
    "understand your positive and negative traits, thus helping you improve your personality.");
const QString brandingOffer = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website.");

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                  const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A link sized to its text with its right edge kept on the shared edge.
LinkLabel* MakeLink(QWidget* parent, const QString& name, const QString& text, int top) {
    auto* link = new LinkLabel(name, text, Verdana(8.25), parent);
    SetTextColor(link, DesignedColor::Blue);
    link->adjustSize();
    link->move(Twips(rightEdge) - link->width(), Twips(top));
    return link;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint) {
    SetUpProgramWindow(this, QStringLiteral("frmAbout"), 7095, 3180);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(Verdana(8.25));
    cmdOK->setGeometry(TwipsRect(5655, 2760, 1260, 345));
    // Enter presses OK; Esc closes the box through QDialog's own reject.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    picIcon = new QLabel(this);
    MarkAsDecoration(picIcon);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(TwipsRect(60, 60, 480, 480));
    picIcon->setPixmap(ProgramIcon().pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));

    descriptionLabel = MakeLabel(this, QStringLiteral("Label1"), description,
                                 TwipsRect(720, 390, 6195, 975), Verdana(8.25));
    captionLabel = MakeLabel(this, QStringLiteral("Label2"), ProgramCaption(),
                             TwipsRect(720, 60, 3465, 240), Verdana(9.75, FontStyle::Bold));
    captionLabel->setWordWrap(false);
    captionLabel->adjustSize();
    lblCobrand = MakeLink(this, QStringLiteral("lblCobrand"),
                          QStringLiteral("Click here for more details"), 2235);
    lblCobrand->OpenOnClick(PageKey::FullyBranded);
    brandingOfferLabel = MakeLabel(this, QStringLiteral("Label3"), brandingOffer,
                                   TwipsRect(30, 1800, 6885, 435), Verdana(8.25, FontStyle::Bold));
    lblHomePage = MakeLink(this, QStringLiteral("lblHomePage"),
                           QStringLiteral("Click here to visit ") + VendorSite(), 1365);
    lblHomePage->OpenOnClick(PageKey::HomePage);

    separatorLine = new QFrame(this);
    separatorLine->setObjectName(QStringLiteral("Line2"));
    separatorLine->setFrameStyle(QFrame::HLine | QFrame::Plain);
    separatorLine->setLineWidth(2);
    separatorLine->setGeometry(Twips(-30), Twips(2670) - 1, Twips(7080 + 30) + 1, 2);

    setTabOrder(cmdOK, lblCobrand);
    setTabOrder(lblCobrand, lblHomePage);
    cmdOK->setFocus();
}
