#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <variant>

// What a message box showed before the driver answered it.
struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat textFormat = Qt::AutoText;
};

// Answers the real modal dialogs a test provokes, in the order they appear: message boxes are
// recorded and answered, file dialogs are filled in and accepted or cancelled. Dialogs beyond
// the scripted answers are still recorded; a message box then gets its default button, a file
// dialog is cancelled. Lives for one test function.
class ModalDriver : public QObject {
    Q_OBJECT

public:
    ModalDriver();

    // Script the next answers.
    void answerMessageBox(QMessageBox::StandardButton button);
    void chooseFile(const QString& path);
    void cancelFileDialog();

    const QList<SeenMessageBox>& messageBoxes() const { return m_seen; }
    // Texts of the recorded message boxes, for compact comparisons.
    QStringList messageTexts() const;
    int fileDialogsSeen() const { return m_fileDialogs; }

private:
    struct ChooseFile {
        QString path;
    };
    struct CancelFile {};
    using Answer = std::variant<QMessageBox::StandardButton, ChooseFile, CancelFile>;

    void answerActiveModal();

    QTimer m_poll;
    std::deque<Answer> m_answers;
    QList<SeenMessageBox> m_seen;
    int m_fileDialogs = 0;
    QPointer<QWidget> m_accepting;
};
