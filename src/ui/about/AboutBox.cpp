/*
 * Builds the frameless About box from twips boxes: the program icon, the caption, a description, a
 * branding offer with its link, a link to the vendor's home page, a separator line and OK. Both
 * links are sized to their text and then set right-aligned on one shared edge. OK is the default
 * button and takes focus first. Tab goes from OK to the branding link, then to the home-page link.
 */
#include "ui/about/AboutBox.h"

#include "kit/Accessibility.h"
#include "kit/Controls.h"
#include "kit/DesignedColors.h"
#include "kit/Fonts.h"
#include "kit/LinkLabel.h"
#include "kit/ProgramWindow.h"
#include "kit/Twips.h"
#include "kit/WidgetColors.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Side of the icon pixmap in device-independent pixels; passing devicePixelRatioF keeps it sharp
// on scaled screens.
constexpr int iconSize = 32;
// The right edge that the paragraphs, the links and OK share.
constexpr int rightEdge = 6915;

// A paragraph: it wraps inside its box, from the box's top left.
QLabel* MakeParagraph(QWidget* parent, const QString& name, const QString& text,
                      const TwipsBox& box, const QFont& font) {
    return MakeLabel(parent, {.ObjectName = name,
                              .Text = text,
                              .Box = box,
                              .Font = font,
                              .Alignment = Qt::AlignLeft | Qt::AlignTop,
                              .WordWrap = true});
}

// A link sized to its text with its right edge kept on the shared edge.
LinkLabel* MakeRightLink(QWidget* parent, const QString& name, const QString& text,
                         const QString& pageKey, int top) {
    LinkLabel* link = MakeLink(
        parent, {.ObjectName = name, .Text = text, .PageKey = pageKey, .Font = Verdana(8.25)});
    SetTextColor(link, DesignedColor::BrandingLink);
    // The link must be sized before it is placed, because the move uses its width. A link 120
    // pixels wide is set at Twips(6915) - 120, so its right edge lands on rightEdge.
    link->adjustSize();
    link->move(Twips(rightEdge) - link->width(), Twips(top));
    return link;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint) {
    SetUpProgramWindow(this, QStringLiteral("frmAbout"), 7095, 3180);

    cmdOK = MakeButton(this, {.ObjectName = QStringLiteral("cmdOK"),
                              .Text = tr("OK"),
                              .Box = {5655, 2760, 1260, 345},
                              .Font = Verdana(8.25)});
    // Enter presses OK; Esc closes the box through QDialog's own reject.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    // accept closes the box with the Accepted result; OK does nothing else.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    picIcon = new QLabel(this);
    MarkAsDecoration(picIcon);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(TwipsRect(60, 60, 480, 480));
    picIcon->setPixmap(ProgramIcon().pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));

    descriptionLabel =
        MakeParagraph(this, QStringLiteral("Label1"),
                      tr("Solvane is sun sign interpretation software. This program finds out your "
                         "sun sign and gives a detailed report of characteristics and features of "
                         "your sign. This helps you understand your positive and negative traits, "
                         "thus helping you improve your personality."),
                      {720, 390, 6195, 975}, Verdana(8.25));
    // SizeToText resizes the caption to its text after the box is set, so only the box's left and
    // top last.
    captionLabel = MakeLabel(this, {.ObjectName = QStringLiteral("Label2"),
                                    .Text = ProgramCaption(),
                                    .Box = {720, 60, 3465, 240},
                                    .Font = Verdana(9.75, FontStyle::Bold),
                                    .Alignment = Qt::AlignLeft | Qt::AlignTop,
                                    .SizeToText = true});
    // Its top of 2235 twips is where the offer paragraph ends (1800 + 435), so the link sits right
    // under it.
    lblCobrand = MakeRightLink(this, QStringLiteral("lblCobrand"),
                               tr("Click here for more details"), PageKey::FullyBranded, 2235);
    brandingOfferLabel =
        MakeParagraph(this, QStringLiteral("Label3"),
                      tr("Home Business Opportunity. Start your own Internet business and make "
                         "money online. Get this software fully branded for your website."),
                      {30, 1800, 6885, 435}, Verdana(8.25, FontStyle::Bold));
    // Its top of 1365 twips is where the description ends (390 + 975). The text carries the
    // vendor's site name.
    lblHomePage =
        MakeRightLink(this, QStringLiteral("lblHomePage"),
                      tr("Click here to visit %1").arg(VendorSite()), PageKey::HomePage, 1365);

    separatorLine = new QFrame(this);
    separatorLine->setObjectName(QStringLiteral("Line2"));
    separatorLine->setFrameStyle(QFrame::HLine | QFrame::Plain);
    separatorLine->setLineWidth(2);
    // The line starts 30 twips left of the window so it meets the left border. It is 2 pixels
    // high, matching the line width, and sits one pixel above 2670 twips.
    separatorLine->setGeometry(Twips(-30), Twips(2670) - 1, Twips(7080 + 30) + 1, 2);

    // The links take focus only by Tab, since LinkLabel sets a tab-only focus policy.
    setTabOrder(cmdOK, lblCobrand);
    setTabOrder(lblCobrand, lblHomePage);
    // OK holds focus when the box opens, so Enter and Space act on it first.
    cmdOK->setFocus();
}
