#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

ModalDriver::ModalDriver() {
    m_poll.setInterval(5);
    connect(&m_poll, &QTimer::timeout, this, &ModalDriver::answerActiveModal);
    m_poll.start();
}

void ModalDriver::answerMessageBox(QMessageBox::StandardButton button) {
    m_answers.emplace_back(button);
}

void ModalDriver::chooseFile(const QString& path) {
    m_answers.emplace_back(ChooseFile{path});
}

void ModalDriver::cancelFileDialog() {
    m_answers.emplace_back(CancelFile{});
}

QStringList ModalDriver::messageTexts() const {
    QStringList texts;
    for (const SeenMessageBox& box : m_seen)
        texts << box.text;
    return texts;
}

void ModalDriver::answerActiveModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == m_accepting)
        return;
    // Other modal windows, such as the program's own, are the test's to drive.
    if (!qobject_cast<QMessageBox*>(modal) && !qobject_cast<QFileDialog*>(modal))
        return;
    std::optional<Answer> answer;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        m_seen.append({box->windowTitle(), box->text(), box->icon(), box->textFormat()});
        QAbstractButton* button = box->defaultButton();
        if (answer && std::holds_alternative<QMessageBox::StandardButton>(*answer))
            button = box->button(std::get<QMessageBox::StandardButton>(*answer));
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().constFirst();
        if (button)
            button->click();
        return;
    }
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        ++m_fileDialogs;
        if (answer && std::holds_alternative<ChooseFile>(*answer)) {
            // selectFile() leaves the name box alone while it has the focus, which depends on
            // when the window was activated; and typing selects whatever the list shows for the
            // text, which for a missing file can be a parent. So: the full path in the name box,
            // no selection in the lists.
            const QString path = std::get<ChooseFile>(*answer).path;
            dialog->selectFile(path);
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
                if (view->selectionModel())
                    view->selectionModel()->clearSelection();
            }
            // Until the accept runs, the dialog is no new one to answer: Windows' event loop may
            // run this poll's timer first.
            m_accepting = dialog;
            QMetaObject::invokeMethod(
                dialog,
                [this, dialog] {
                    m_accepting = nullptr;
                    QMetaObject::invokeMethod(dialog, "accept");
                },
                Qt::QueuedConnection);
        } else {
            dialog->reject();
        }
    }
}
