/*
 * Collects a name, a sex and a birth date on a fixed layout and, once they pass the checks, writes
 * them through ApplyProceed into the Reading it shares with its caller. Proceed emits proceeded
 * and then closes the window, which deletes itself. Every close emits unloaded, carrying whether
 * the Proceed button itself was being clicked. Open asks for a saved reading file, fills the name
 * and sex from it, keeps its date in the shared reading, then runs Proceed as if clicked and emits
 * openDone afterwards. Form_Load fills the date lists, and ValidateEntry checks them by list
 * position.
 */
#include "ui/entry/EntryWindow.h"

#include "core/DateListTexts.h"
#include "core/Proceed.h"
#include "core/Reading.h"
#include "kit/Accessibility.h"
#include "kit/Controls.h"
#include "kit/DesignedColors.h"
#include "kit/Fonts.h"
#include "kit/LinkLabel.h"
#include "kit/MessageBoxes.h"
#include "kit/PlainFileDialog.h"
#include "kit/ProgramWindow.h"
#include "kit/Twips.h"
#include "kit/WidgetColors.h"
#include "readingfiles/ReadingFile.h"
#include "ui/datepicker/DatePicker.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// First year in the year list; position 0 of cboYear is this year.
constexpr int firstYear = 1900;
// A clock that is set wrong must not take away years the list has always offered.
constexpr int lastYearAtLeast = 2024;

// List positions the date checks look at.
constexpr int february = 1;
// Day positions count from zero: position 28 is the 29th, 29 the 30th and 30 the 31st.
constexpr int day29 = 28;
constexpr int day30 = 29;
constexpr int day31 = 30;
constexpr int shortMonths[] = {3, 5, 8, 10}; // April, June, September, November

// The window's base font; controls inside the details frame are given it again by hand.
QFont WindowFont() {
    return Verdana(8.25);
}

// A caption beside a control, left and top aligned in its box.
QLabel* MakeCaption(QWidget* parent, const QString& objectName, const QString& text,
                    const TwipsBox& box, const QFont& font = WindowFont()) {
    return MakeLabel(parent, {.ObjectName = objectName,
                              .Text = text,
                              .Box = box,
                              .Font = font,
                              .Alignment = Qt::AlignLeft | Qt::AlignTop});
}

// Underlined captions over the three date lists, in a colour of their own.
QLabel* MakeDateCaption(QWidget* parent, const QString& objectName, const QString& text,
                        const TwipsBox& box) {
    QLabel* label =
        MakeCaption(parent, objectName, text, box, Verdana(8.25, FontStyle::Underlined));
    SetTextColor(label, DesignedColor::DateCaption);
    return label;
}

// Pick-only list, bold black on white whatever the desktop's colours are.
QComboBox* MakeDateList(const QString& objectName, const QString& accessibleName, const QRect& rect,
                        QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(false);
    list->setGeometry(rect);
    list->setFont(Verdana(8.25, FontStyle::Bold));
    SetListColors(list, DesignedColor::DateListBackground, DesignedColor::DateListText);
    list->setAccessibleName(accessibleName);
    // All three lists share this one description, in the EntryWindow context that also holds the
    // Birth Day caption's text.
    list->setAccessibleDescription(QCoreApplication::translate("EntryWindow", "Birth Day"));
    return list;
}

// A link to the vendor's home page, centred at the top of its box.
LinkLabel* MakeHomePageLink(QWidget* parent, const QString& objectName, const QString& text,
                            const TwipsBox& box) {
    LinkLabel* link = MakeLink(parent, {.ObjectName = objectName,
                                        .Text = text,
                                        .PageKey = PageKey::HomePage,
                                        .Box = box,
                                        .Font = WindowFont(),
                                        .Alignment = Qt::AlignHCenter | Qt::AlignTop});
    SetTextColor(link, DesignedColor::VendorLink);
    return link;
}

} // namespace

// The reading is held by reference and written on Proceed, so it must outlive the window; today
// only sets the last year offered.
EntryWindow::EntryWindow(Reading& reading, QWidget* parent, QDate today)
    : QWidget(parent)
    , m_reading(reading) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Set before any child exists, so controls that set no font inherit it.
    setFont(WindowFont());
    CreateControls();
    SetUpTabOrder();
    SetUpProgramWindow(this, QStringLiteral("frmMain"), 4980, 3915);
    Form_Load(today);
    // Focus goes to the name box once everything is built and filled.
    txtName->setFocus();
}

void EntryWindow::CreateControls() {
    taglineLink =
        MakeHomePageLink(this, QStringLiteral("Label14"), VendorTagline(), {375, 0, 4230, 195});
    visitLink =
        MakeHomePageLink(this, QStringLiteral("Label3"),
                         tr("Click Here To Visit %1 Now").arg(VendorHost()), {495, 240, 3990, 195});

    cmdOpen = MakeButton(this, {.ObjectName = QStringLiteral("cmdOpen"),
                                .Text = tr("&Open Previously Saved Reading"),
                                .Box = {68, 600, 4845, 375},
                                .Font = Verdana(9.75, FontStyle::Bold)});
    connect(cmdOpen, &QPushButton::clicked, this, &EntryWindow::cmdOpen_Click);

    CreateDetailsFrame();
}

// Positions inside the frame count from the frame's corner. The frame has a font of its own for
// its caption, so every control in it is given the window's font again.
void EntryWindow::CreateDetailsFrame() {
    fraDetails = new QGroupBox(tr("Your Details Please"), this);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    fraDetails->setGeometry(TwipsRect(68, 1080, 4845, 2775));
    fraDetails->setFont(MsSansSerif(8.25));

    nameCaption =
        MakeCaption(fraDetails, QStringLiteral("Label1"), tr("Name"), {480, 360, 495, 195});
    txtName = new QLineEdit(fraDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(TwipsRect(1050, 270, 3705, 345));
    txtName->setFont(WindowFont());
    // The name box takes its caption's text as its accessible name.
    txtName->setAccessibleName(nameCaption->text());

    dayCaption =
        MakeDateCaption(fraDetails, QStringLiteral("Label4"), tr("Date"), {1200, 600, 405, 195});
    monthCaption =
        MakeDateCaption(fraDetails, QStringLiteral("Label7"), tr("Month"), {2640, 600, 510, 195});
    yearCaption =
        MakeDateCaption(fraDetails, QStringLiteral("Label6"), tr("Year"), {3840, 600, 390, 195});
    birthDayCaption =
        MakeCaption(fraDetails, QStringLiteral("Label2"), tr("Birth Day"), {180, 810, 810, 195});

    // Each list's accessible name is its caption's text, so the captions must be made first.
    cboDate = MakeDateList(QStringLiteral("cboDate"), dayCaption->text(),
                           TwipsRect(1080, 840, 900, 315), fraDetails);
    cboMonth = MakeDateList(QStringLiteral("cboMonth"), monthCaption->text(),
                            TwipsRect(2040, 840, 1500, 315), fraDetails);
    cboYear = MakeDateList(QStringLiteral("cboYear"), yearCaption->text(),
                           TwipsRect(3600, 840, 1020, 315), fraDetails);

    cmdProceed = MakeButton(fraDetails, {.ObjectName = QStringLiteral("cmdProceed"),
                                         .Text = tr("&Proceed"),
                                         .Box = {3540, 1170, 1185, 375},
                                         .Font = WindowFont()});
    // Only a real click hands over silently; Open calls cmdProceed_Click without one.
    connect(cmdProceed, &QPushButton::clicked, this, [this] {
        // The flag is true only around this call, so the close inside cmdProceed_Click reports
        // unloaded(true); Open's call and any other close report false.
        m_proceedPressed = true;
        cmdProceed_Click();
        m_proceedPressed = false;
    });

    sexCaption =
        MakeCaption(fraDetails, QStringLiteral("Label5"), tr("Sex"), {630, 1260, 330, 195});
    // Index 0 is Male and 1 is Female, the same as the button ids; neither starts checked, so
    // ValidateEntry asks for a choice.
    const QString sexCaptions[] = {tr("Male"), tr("Female")};
    const QRect sexRects[] = {TwipsRect(1080, 1260, 735, 225), TwipsRect(1950, 1260, 915, 225)};
    // QButtonGroup is exclusive by default, so checking one option clears the other.
    m_sexGroup = new QButtonGroup(this);
    for (int index = 0; index < int(optSex.size()); ++index) {
        auto* option = new QRadioButton(sexCaptions[index], fraDetails);
        option->setObjectName(QStringLiteral("optSex(%1)").arg(index));
        option->setGeometry(sexRects[index]);
        option->setFont(WindowFont());
        option->setAccessibleName(sexCaptions[index]);
        m_sexGroup->addButton(option, index);
        optSex[index] = option;
    }
}

// Made on first use only, parented to the details frame and moved to its designed corner; its size
// is left to the picker.
DatePicker* EntryWindow::UnseenDatePicker() {
    if (!datePicker) {
        datePicker = new DatePicker(fraDetails);
        datePicker->setObjectName(QStringLiteral("ucNADatePicker1"));
        datePicker->move(TwipsRect(1080, 3360, 3195, 405).topLeft());
        TakeOutOfTabOrder(datePicker);
        // A child made after its window was shown stays hidden unless told otherwise.
        datePicker->show();
    }
    return datePicker;
}

// Keyboard order of the designed layout. The link labels take the keyboard focus here, so they
// keep their place between the sex options and Open; the unseen date picker takes none.
void EntryWindow::SetUpTabOrder() {
    QWidget* const order[] = {txtName,   cmdProceed, optSex[0], optSex[1], taglineLink,
                              visitLink, cmdOpen,    cboMonth,  cboDate,   cboYear};
    // Chains each widget to the next, ten widgets in nine links.
    for (std::size_t index = 1; index < std::size(order); ++index)
        QWidget::setTabOrder(order[index - 1], order[index]);
}

void EntryWindow::Form_Load(QDate today) {
    // Fills the lists once: days 1 to 31, the shown month names, and years from 1900 to the later
    // of today's year and 2024, so a clock reading 2030 gives 1900 to 2030.
    cboDate->addItems(NumberTexts(1, 31));
    cboMonth->addItems(ShownMonthNames());
    cboYear->addItems(NumberTexts(firstYear, std::max(today.year(), lastYearAtLeast)));
    // Each list starts on its first entry: day 1, the first month, 1900.
    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
}

// The checks run in order and stop at the first failure, each showing its own message: name, then
// sex, then February, then the 31st.
bool EntryWindow::ValidateEntry() {
    if (txtName->text().isEmpty()) {
        ShowInformation(this, tr("Please Enter Your Name"));
        txtName->setFocus();
        return false;
    }
    if (!optSex[0]->isChecked() && !optSex[1]->isChecked()) {
        ShowInformation(this, tr("Please Specify Your Sex"));
        cmdProceed->setFocus();
        return false;
    }
    const int day = cboDate->currentIndex();
    const int month = cboMonth->currentIndex();
    // February depends on the year picked: a leap year puts the limit at position 29, so the 29th
    // passes and the 30th fails; any other year fails at position 28, the 29th.
    if (month == february) {
        const int firstImpossibleDay =
            QDate::isLeapYear(cboYear->currentText().toInt()) ? day30 : day29;
        if (day >= firstImpossibleDay) {
            ShowInformation(this, tr("Please Enter Correct Date Or Month!"));
            return false;
        }
    }
    // The 31st, position 30, fails in the four short months; the 30th is not checked here, as
    // every month but February has one.
    if (day == day31 &&
        std::find(std::begin(shortMonths), std::end(shortMonths), month) != std::end(shortMonths)) {
        ShowInformation(this, tr("Please Enter Correct Date Or Month !"));
        return false;
    }
    return true;
}

void EntryWindow::cmdProceed_Click() {
    if (!ValidateEntry())
        return;
    // value returns an empty string for a month position out of range instead of reading past the
    // list.
    ApplyProceed(m_reading,
                 ProceedInput{txtName->text(), optSex[0]->isChecked(), cboDate->currentText(),
                              MonthNames().value(cboMonth->currentIndex()),
                              cboYear->currentText()});
    // proceeded is emitted before close, so listeners get it before unloaded.
    emit proceeded();
    close();
}

void EntryWindow::cmdOpen_Click() {
    // AskForFile is handed a factory that makes the open dialog; an empty path is taken as no file
    // chosen.
    const QString path = AskForFile([this] {
        auto dialog = std::make_unique<PlainFileDialog>(
            this, QCoreApplication::translate("ReadingFile", "Select the source file"));
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setNameFilter(QCoreApplication::translate("ReadingFile", "Solvane (*.zod)"));
        dialog->setDefaultSuffix(QStringLiteral("zod"));
        return dialog;
    });
    if (!path.isEmpty())
        OpenReadingFile(path);
}

// A file that cannot be taken changes nothing; one that can fills the name and sex and keeps its
// date, and Proceed goes on from there as if clicked.
void EntryWindow::OpenReadingFile(const QString& path) {
    QString error;
    // The name box's own length limit goes to the loader; on failure, error holds the message that
    // is shown.
    const auto saved = LoadReading(path, txtName->maxLength(), &error);
    if (!saved) {
        ShowError(this, error);
        return;
    }
    txtName->setText(saved->Name);
    // A saved sex other than exactly "Male" checks Female.
    optSex[saved->Sex == QStringLiteral("Male") ? 0 : 1]->setChecked(true);
    KeepSavedDate(m_reading, *saved);
    // Runs Proceed as if clicked but with m_proceedPressed false, so its close reports
    // unloaded(false); openDone follows whether or not the checks passed.
    cmdProceed_Click();
    emit openDone();
}

void EntryWindow::closeEvent(QCloseEvent* event) {
    // Emitted on every close, after the base handler has accepted the event.
    QWidget::closeEvent(event);
    emit unloaded(m_proceedPressed);
}
