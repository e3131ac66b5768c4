#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

class LinkLabel;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The last window: asks the user to keep visiting the vendor's site and offers a
// refer-a-friend form. Closing it in any way says exited, after which the program ends.
class SupportWindow : public QWidget {
    Q_OBJECT

public:
    // What the form held, trimmed, at the last press of "Refer A Friend &Now".
    struct ReferralForm {
        QString Name;
        QString Email;
        QString Message;
        QString FriendName;
        QString FriendEmail;
    };

    explicit SupportWindow(QWidget* parent = nullptr);

    // The appeals appealLabel picks from, one at random each time the window loads.
    static QStringList AppealTexts();

signals:
    // Exit or any other close: the user is done with the program.
    void exited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void cmdSubmit_Click();
    void visitCheck_Click();
    void Box_GotFocus(QWidget* box);
    void Box_LostFocus(QWidget* box);
    // True when the key was a space and has been refused.
    bool Email_KeyPress(QWidget* box, const QKeyEvent* event);

    QLabel* picNagscreen2Icon;
    QLabel* lblNagScreen2Caption;
    QLabel* appealLabel;
    QCheckBox* visitCheck;
    QPushButton* cmdClose;
    QGroupBox* referralFrame;
    QLineEdit* txtName;
    QLineEdit* txtEmail;
    QLineEdit* txtFriendName;
    QLineEdit* txtFriendEmail;
    QPushButton* cmdSubmit;
    QPlainTextEdit* txtMessage;
    QGroupBox* catalogueFrame;
    QLabel* catalogueLabel;
    LinkLabel* lblGoToHome;

    // Each text box with the text it shows while nothing is filled in.
    QHash<QObject*, QString> m_placeholders;
    ReferralForm m_form;
};
