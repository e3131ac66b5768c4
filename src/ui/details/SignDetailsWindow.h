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
class frmSignDetails : public QMainWindow {
    Q_OBJECT

public:
    explicit frmSignDetails(const Reading& reading, QWidget* parent = nullptr);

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
    void cmdPrint_Click();
    void mnuPrint_Click();
    void cmdBack_Click();
    void mnuBack_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void Label14_Click();
    void mnuUpdate_Click();
    void mnuDonate_Click();
    void mnuMakeMoney_Click();
    void lblFullBrand_Click();
    void lblCobrand_Click();
    void mnuAbout_Click();

    bool m_backPressed = false;

    LinkLabel* Label14 = nullptr;
    QGroupBox* fraStarUserDetails = nullptr;
    QGroupBox* fraStarUserSignDetails = nullptr;
    QGroupBox* fraFullBrand = nullptr;

    QLabel* lblName = nullptr;
    QLabel* lblDOBDesc = nullptr;
    QLabel* lblDOB = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* picSign = nullptr;
    QLabel* lblStarSign = nullptr;

    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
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
