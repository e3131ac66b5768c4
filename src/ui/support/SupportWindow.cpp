/*
 * Builds the support window. It stays on top without taking the keyboard, and it holds a program
 * caption and icon, an appeal picked at random, a check box that opens the vendor site, a
 * refer-a-friend form and a catalogue panel. The form's boxes start with their placeholder texts
 * as real text. An event filter on the five boxes clears a placeholder when focus moves into its
 * box and restores it when the box is left blank, and it blocks typed spaces in the two email
 * boxes. Submit trims all five boxes into m_form, reports the first fault ReferralProblem finds,
 * and otherwise opens an address carrying the values. Closing deletes the window and emits exited.
 */
#include "ui/support/SupportWindow.h"

#include "core/TrimSpaces.h"
#include "kit/Accessibility.h"
#include "kit/Controls.h"
#include "kit/DesignedColors.h"
#include "kit/Fonts.h"
#include "kit/HandCursor.h"
#include "kit/LinkLabel.h"
#include "kit/MessageBoxes.h"
#include "kit/ProgramWindow.h"
#include "kit/Twips.h"
#include "kit/WidgetColors.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"
#include "web/WebLauncher.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QUrl>

namespace {

// The texts a form box starts with; the form check compares against the same texts.
QString Text(const char* english) {
    // The lookup happens at run time. QT_TRANSLATE_NOOP only marks each literal for extraction, so
    // a box's starting text and the check against it use the same translated string.
    return QCoreApplication::translate("SupportWindow", english);
}
QString NamePlaceholder() {
    return Text(QT_TRANSLATE_NOOP("SupportWindow", "Your Name"));
}
QString EmailPlaceholder() {
    return Text(QT_TRANSLATE_NOOP("SupportWindow", "Your Email Address"));
}
QString FriendNamePlaceholder() {
    return Text(QT_TRANSLATE_NOOP("SupportWindow", "Friend's Name"));
}
QString FriendEmailPlaceholder() {
    return Text(QT_TRANSLATE_NOOP("SupportWindow", "Friend's Email Address"));
}
QString MessagePlaceholder() {
    return Text(QT_TRANSLATE_NOOP("SupportWindow", "Your Message"));
}

// A form box that shows its placeholder as its text while nothing is filled in.
QLineEdit* MakeFormBox(const QString& objectName, const QString& text, const QRect& geometry,
                       QWidget* parent) {
    // The box starts with its placeholder as real text, and its accessible name is that same text.
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(objectName);
    box->setAccessibleName(text);
    box->setFont(MsSansSerif(8.25));
    box->setGeometry(geometry);
    return box;
}

// A multi-line box holds its line breaks as CR LF, and the referral page receives them so.
QString BoxText(const QObject* box) {
    // A line box returns its text unchanged; a multi-line box turns "a\nb" into "a\r\nb". Any
    // other object gives an empty string.
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(box))
        return lines->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return {};
}

// Objects of any other type are left untouched.
void SetBoxText(QObject* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        lines->setPlainText(text);
}

// Switching to another window, a message box or a menu is not leaving the box: its text stays.
bool MovesWithinWindow(const QFocusEvent* event) {
    // Only these two reasons are excluded. Tabbing or clicking to another box still clears or
    // restores placeholders.
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

bool Missing(const QString& value, const QString& placeholder) {
    // Values arrive already trimmed, so a box holding "  Your Name " also counts as missing.
    return value.isEmpty() || value == placeholder;
}

// The first fault of the form, in the order the user is told about them; empty when none.
QString ReferralProblem(const SupportWindow::ReferralForm& form) {
    // The order decides which message appears. Two empty email boxes are equal and get the
    // "Distinct" message. Untouched boxes hold placeholders without "@" and get "Proper Email
    // Address" here, before any name check is reached.
    if (form.Email == form.FriendEmail)
        return Text(QT_TRANSLATE_NOOP("SupportWindow", "Please Enter Distinct Email Addresses"));
    // "@" may appear anywhere. For example, "a@b" passes this check but fails the next one for
    // lacking a dot.
    if (!form.Email.contains(u'@') || !form.FriendEmail.contains(u'@'))
        return Text(QT_TRANSLATE_NOOP("SupportWindow", "Please Enter Proper Email Address"));
    if (!form.Email.contains(u'.') || !form.FriendEmail.contains(u'.'))
        return Text(QT_TRANSLATE_NOOP("SupportWindow", "Please Enter Proper Email Address"));
    if (Missing(form.Name, NamePlaceholder()))
        return Text(QT_TRANSLATE_NOOP("SupportWindow", "Please Enter Your Name"));
    if (Missing(form.Email, EmailPlaceholder()))
        return Text(QT_TRANSLATE_NOOP("SupportWindow", "Please Enter Your Email"));
    if (Missing(form.Message, MessagePlaceholder()))
        return Text(QT_TRANSLATE_NOOP("SupportWindow", "Please Enter Your Message"));
    if (Missing(form.FriendName, FriendNamePlaceholder()))
        return Text(QT_TRANSLATE_NOOP("SupportWindow", "Please Enter Your Friend's Name"));
    if (Missing(form.FriendEmail, FriendEmailPlaceholder()))
        return Text(QT_TRANSLATE_NOOP("SupportWindow", "Please Enter Your Friend's Email"));
    return {};
}

// Each value is percent-encoded so that an "&", "=", "#" or space the user typed stays inside
// its own value. The closing taf6 value is the vendor's own address and goes in as it is.
QString ReferralAddress(const SupportWindow::ReferralForm& form) {
    // For example, "A&B C" becomes "A%26B%20C", so neither the "&" nor the space splits the query.
    const auto value = [](const QString& text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    // Each pair is joined with "&" straight onto the page address. The taf6 value is appended
    // without encoding.
    return VendorPageAddress(PageKey::ReferAFriend) + QStringLiteral("&taf1=") + value(form.Name) +
           QStringLiteral("&taf2=") + value(form.Email) + QStringLiteral("&taf3=") +
           value(form.Message) + QStringLiteral("&taf4=") + value(form.FriendName) +
           QStringLiteral("&taf5=") + value(form.FriendEmail) + QStringLiteral("&taf6=") +
           VendorProgramFolder();
}

} // namespace

SupportWindow::SupportWindow(QWidget* parent)
    : QWidget(parent) {
    // Closing the window deletes it, so a new one must be made each time it is shown.
    setAttribute(Qt::WA_DeleteOnClose);
    // It stays above other windows but leaves the keyboard where the user has it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // With WindowStaysOnTopHint, the window stays visible above others but never takes focus when
    // shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetUpProgramWindow(this, QStringLiteral("frmNagScreen2"), 11115, 4725);
    SetColors(this, DesignedColor::SupportBackground, DesignedColor::SystemButtonText);

    // Made first so that it is first in the tab order.
    cmdClose = MakeButton(this, {.ObjectName = QStringLiteral("cmdClose"),
                                 .Text = tr("E&xit"),
                                 .Box = {6000, 2760, 1245, 375}});

    // Marked as decoration, so assistive tools skip the icon. The pixmap is set in Form_Load.
    picNagscreen2Icon = new QLabel(this);
    MarkAsDecoration(picNagscreen2Icon);
    picNagscreen2Icon->setObjectName(QStringLiteral("picNagscreen2Icon"));
    picNagscreen2Icon->setGeometry(TwipsRect(360, 120, 540, 540));
    picNagscreen2Icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblNagScreen2Caption = MakeLabel(this, {.ObjectName = QStringLiteral("lblNagScreen2Caption"),
                                            .Box = {1080, 240, 720, 435},
                                            .Font = MsSansSerif(18)});

    appealLabel = MakeLabel(this, {.ObjectName = QStringLiteral("Label2"),
                                   .Box = {120, 840, 6975, 1095},
                                   .Font = Verdana(9.75, FontStyle::Bold),
                                   .Alignment = Qt::AlignLeft | Qt::AlignTop,
                                   .WordWrap = true});
    SetColors(appealLabel, DesignedColor::SupportBackground, DesignedColor::SystemButtonText);

    // The check box acts as a link: checking it opens the site, and visitCheck_Click clears it
    // again.
    visitCheck = new QCheckBox(tr("Click Here To Visit %1 Now").arg(VendorHost()), this);
    visitCheck->setObjectName(QStringLiteral("Check1"));
    visitCheck->setFont(Verdana(9.75, FontStyle::Bold));
    visitCheck->setCursor(HandCursor());
    visitCheck->setGeometry(TwipsRect(30, 2040, 7185, 555));
    SetTextColor(visitCheck, DesignedColor::SupportVisitLink);

    referralFrame = new QGroupBox(tr("Refer A Friend"), this);
    referralFrame->setObjectName(QStringLiteral("Frame2"));
    referralFrame->setFont(Verdana(9.75, FontStyle::Bold));
    referralFrame->setGeometry(TwipsRect(120, 3240, 7065, 1455));
    SetColors(referralFrame, DesignedColor::PanelBackground, DesignedColor::PanelText);

    // The boxes are children of the frame, so their rectangles are measured from the frame's
    // corner.
    txtName = MakeFormBox(QStringLiteral("txtName"), NamePlaceholder(),
                          TwipsRect(85, 360, 3375, 285), referralFrame);
    txtEmail = MakeFormBox(QStringLiteral("txtEmail"), EmailPlaceholder(),
                           TwipsRect(3600, 360, 3375, 285), referralFrame);
    txtFriendName = MakeFormBox(QStringLiteral("txtFriendName"), FriendNamePlaceholder(),
                                TwipsRect(85, 720, 3375, 285), referralFrame);
    txtFriendEmail = MakeFormBox(QStringLiteral("txtFriendEmail"), FriendEmailPlaceholder(),
                                 TwipsRect(3600, 720, 3375, 285), referralFrame);

    cmdSubmit = MakeButton(referralFrame, {.ObjectName = QStringLiteral("cmdSubmit"),
                                           .Text = tr("Refer A Friend &Now"),
                                           .Box = {1920, 1080, 3375, 285},
                                           .Font = Verdana(8.25, FontStyle::Bold)});

    // Lies below the frame's visible area: the frame clips it, so the user never sees it, and
    // it takes no keyboard focus, so the user never types into it unseen.
    txtMessage = new QPlainTextEdit(referralFrame);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    // The box's accessible name is its placeholder, as with the line boxes.
    txtMessage->setAccessibleName(MessagePlaceholder());
    txtMessage->setFont(MsSansSerif(8.25));
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setFocusPolicy(Qt::ClickFocus);
    txtMessage->setGeometry(TwipsRect(4800, 3600, 1815, 495));
    // Starts with the placeholder followed by CR LF.
    txtMessage->setPlainText(MessagePlaceholder() + QStringLiteral("\r\n"));

    catalogueFrame = new QGroupBox(tr("Download Our Other Programs"), this);
    catalogueFrame->setObjectName(QStringLiteral("Frame6"));
    catalogueFrame->setFont(Verdana(9.75, FontStyle::Bold));
    catalogueFrame->setGeometry(TwipsRect(7320, 120, 3735, 4575));
    SetColors(catalogueFrame, DesignedColor::PanelBackground, DesignedColor::PanelText);

    catalogueLabel = MakeLabel(
        catalogueFrame,
        {.ObjectName = QStringLiteral("Label3"),
         .Text = tr("At %1 you will find a whole catalogue of programs for astrology, psychic "
                    "readings, tarot, numerology and the occult, from the makers of Solvane. Many "
                    "of them are free. Download them today and let them open new doors for you. "
                    "New programs are added all the time, so come back often.")
                     .arg(VendorHost()),
         .Box = {120, 360, 3495, 3855},
         .Font = Verdana(9),
         .Alignment = Qt::AlignLeft | Qt::AlignTop,
         .WordWrap = true});

    lblGoToHome = MakeLink(catalogueFrame, {.ObjectName = QStringLiteral("lblGoToHome"),
                                            .Text = tr("Visit Our Software Catalogue Now"),
                                            .PageKey = PageKey::SoftwareCatalogue,
                                            .Box = {75, 4250, 3585, 210},
                                            .Font = Verdana(8.25, FontStyle::Bold)});
    SetTextColor(lblGoToHome, DesignedColor::CatalogueLink);

    // This map decides which objects the event filter handles, and each box's text is compared
    // with the placeholder stored here.
    m_placeholders = {{txtName, NamePlaceholder()},
                      {txtEmail, EmailPlaceholder()},
                      {txtFriendName, FriendNamePlaceholder()},
                      {txtFriendEmail, FriendEmailPlaceholder()},
                      {txtMessage, MessagePlaceholder()}};
    // The filter is installed on each of the five boxes.
    for (QObject* box : m_placeholders.keys())
        box->installEventFilter(this);

    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSubmit, &QPushButton::clicked, this, &SupportWindow::cmdSubmit_Click);
    // toggled fires on both checking and unchecking. The handler returns on an uncheck, including
    // the one it causes itself.
    connect(visitCheck, &QCheckBox::toggled, this, &SupportWindow::visitCheck_Click);

    // Runs after the labels exist, because loading fills the caption, icon and appeal.
    Form_Load();
}

// All four texts name the same host.
QStringList SupportWindow::AppealTexts() {
    const QString host = VendorHost();
    return {
        tr("Our programs exist only through your support. The best way to support us is to visit "
           "the %1 forum regularly and take part in its discussions.")
            .arg(host),
        tr("Please visit the %1 forum regularly and take part in its discussions. We cannot "
           "maintain our programs without your visits.")
            .arg(host),
        tr("The %1 forum is a free discussion forum for all things mystic. Every visit you pay it "
           "helps us maintain this program.")
            .arg(host),
        tr("The %1 forum needs your help. Visit it regularly so that we can make more programs "
           "for you.")
            .arg(host),
    };
}

void SupportWindow::Form_Load() {
    setWindowTitle(ProgramCaption());
    lblNagScreen2Caption->setText(ProgramCaption());
    // Resizes the caption label to fit its text, so a long program caption is not clipped to the
    // starting width.
    lblNagScreen2Caption->adjustSize();
    setWindowIcon(ProgramIcon());
    picNagscreen2Icon->setPixmap(ProgramIcon().pixmap(32, 32));
    const QStringList appeals = AppealTexts();
    // bounded(n) returns a value from 0 to n−1, so with four appeals the index is 0 to 3. The size
    // is cast because bounded takes an int.
    appealLabel->setText(appeals.at(QRandomGenerator::global()->bounded(int(appeals.size()))));
}

bool SupportWindow::eventFilter(QObject* watched, QEvent* event) {
    // Events for anything other than the five boxes go straight to the base handler.
    if (!m_placeholders.contains(watched))
        return QWidget::eventFilter(watched, event);
    auto* box = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (MovesWithinWindow(static_cast<QFocusEvent*>(event)))
            Box_GotFocus(box);
        break;
    case QEvent::FocusOut:
        if (MovesWithinWindow(static_cast<QFocusEvent*>(event)))
            Box_LostFocus(box);
        break;
    // Only the two email boxes screen keys. Returning true consumes the space, so it is never
    // inserted.
    case QEvent::KeyPress:
        if ((box == txtEmail || box == txtFriendEmail) &&
            Email_KeyPress(box, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    // Every other event still reaches the box.
    return QWidget::eventFilter(watched, event);
}

void SupportWindow::Box_GotFocus(QWidget* box) {
    // The comparison is made after trimming, so a box showing "Your Name " is cleared as well.
    if (TrimSpaces(BoxText(box)) == m_placeholders.value(box))
        SetBoxText(box, QString());
}

void SupportWindow::Box_LostFocus(QWidget* box) {
    // A box holding only spaces gets its placeholder back.
    if (TrimSpaces(BoxText(box)).isEmpty())
        SetBoxText(box, m_placeholders.value(box));
}

bool SupportWindow::Email_KeyPress(QWidget* box, const QKeyEvent* event) {
    // Only a key whose text is exactly one space is blocked, and other keys pass through.
    if (event->text() != QStringLiteral(" "))
        return false;
    ShowError(this, tr("Email Address Cannot Contain Space"));
    // Focus returns to the email box once the message box closes. Because popups and window
    // switches are filtered out, the box text is left as it was.
    box->setFocus();
    return true;
}

void SupportWindow::cmdSubmit_Click() {
    // Values are taken in the order of ReferralForm's members, so this order must follow the
    // struct.
    m_form = {TrimSpaces(BoxText(txtName)), TrimSpaces(BoxText(txtEmail)),
              TrimSpaces(BoxText(txtMessage)), TrimSpaces(BoxText(txtFriendName)),
              TrimSpaces(BoxText(txtFriendEmail))};
    // An empty problem means every check passed.
    const QString problem = ReferralProblem(m_form);
    if (!problem.isEmpty()) {
        ShowError(this, problem);
        return;
    }
    // The referral is submitted by opening the built address.
    OpenAddress(ReferralAddress(m_form));
}

void SupportWindow::visitCheck_Click() {
    if (!visitCheck->isChecked())
        return;
    // Unchecking first keeps the box ready for the next click. The unchecking toggle returns early
    // in the handler.
    visitCheck->setChecked(false);
    OpenVendorPage(PageKey::HomePage);
}

void SupportWindow::closeEvent(QCloseEvent* event) {
    // exited is emitted after the base handling on every close, whether from Exit or the title
    // bar.
    QWidget::closeEvent(event);
    emit exited();
}
