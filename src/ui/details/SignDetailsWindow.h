#pragma once

#include <QMainWindow>

class LinkLabel;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
struct Reading;

// Shows the current reading: name, date of birth, the sign's picture and its profile.
class SignDetailsWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit SignDetailsWindow(const Reading& reading, QWidget* parent = nullptr);

signals:
    // Print: the report window should open modally over this one.
    void printRequested();
    // About Software: the About box should open modally over this one.
    void aboutRequested();
    // Back, after this window has closed: the entry window should follow.
    void backRequested();
    // The window has closed; backPressed tells a click on Back from every other way out.
    void unloaded(bool backPressed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void BuildUserFrame();
    void BuildSignFrame();
    void BuildBrandFrame();
    void BuildMenus();
    void SetTabOrder();

    void Form_Load(const Reading& reading);
    // Closes the window, then asks for the entry window.
    void cmdBack_Click();

    bool m_backPressed = false;

    LinkLabel* taglineLink = nullptr;
    QGroupBox* fraStarUserDetails = nullptr;
    QGroupBox* fraStarUserSignDetails = nullptr;
    QGroupBox* fraFullBrand = nullptr;

    QLabel* lblName = nullptr;
    QLabel* lblDOBDesc = nullptr;
    QLabel* lblDOB = nullptr;
    QLabel* signCaption = nullptr;
    QLabel* picSign = nullptr;
    QLabel* lblStarSign = nullptr;

    QLabel* elementCaption = nullptr;
    QLabel* rulingPlanetCaption = nullptr;
    QLabel* positiveTraitsCaption = nullptr;
    QLabel* negativeTraitsCaption = nullptr;
    QLabel* luckyNumberCaption = nullptr;
    QLabel* luckyColorCaption = nullptr;
    QLabel* luckyDayCaption = nullptr;
    QLabel* compatibilityCaption = nullptr;
    QLabel* famousPersonsCaption = nullptr;
    QLabel* birthStoneCaption = nullptr;
    QLabel* qualityCaption = nullptr;
    QLineEdit* txtElement = nullptr;
    QLineEdit* txtRulingPlanet = nullptr;
    QPlainTextEdit* txtPositiveTraits = nullptr;
    QPlainTextEdit* txtNegativeTraits = nullptr;
    QLineEdit* txtLuckyNumber = nullptr;
    QLineEdit* txtLuckyColor = nullptr;
    QLineEdit* txtLuckyDay = nullptr;
    QLineEdit* txtCompatibility = nullptr;
    QPlainTextEdit* txtFamousPersons = nullptr;
    QLineEdit* txtBirthStone = nullptr;
    QLineEdit* txtQuality = nullptr;

    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdBack = nullptr;

    LinkLabel* lblFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuBack = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuOnline = nullptr;
    QAction* mnuVisit = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuDonate = nullptr;
    QAction* mnuMakeMoney = nullptr;
};
