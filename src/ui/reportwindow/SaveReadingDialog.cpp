#include "ui/reportwindow/SaveReadingDialog.h"

#include "kit/PlainFileDialog.h"
#include "readingfiles/ReadingFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The dialog asks before replacing the file it was given; where the name still gets ".zod"
// added, the file it asks about is not the one written, so this asks about that one instead.
class SaveReadingDialog : public PlainFileDialog {
public:
    using PlainFileDialog::PlainFileDialog;

    void accept() override {
        const QString typed = selectedFiles().value(0);
        const QString written = ReadingFilePath(typed);
        if (typed.isEmpty() || written == typed || QFileInfo(typed).isDir()) {
            PlainFileDialog::accept();
            return;
        }
        if (QFileInfo::exists(written) && !ConfirmReplace(written))
            return;
        setOption(QFileDialog::DontConfirmOverwrite, true);
        PlainFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, false);
    }

private:
    // Worded, titled and answered as the dialog's own question.
    bool ConfirmReplace(const QString& path) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        QCoreApplication::translate(
                            "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                            .arg(QFileInfo(path).fileName()),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    }
};

} // namespace

QString AskWhereToSaveReading(QWidget* parent) {
    const QString chosen = AskForFile([parent] {
        auto dialog = std::make_unique<SaveReadingDialog>(
            parent,
            QCoreApplication::translate("ReadingFile", "Save Your Zodiac Signs Result ...."));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // The filter reads "Rich Text Format | *.zod" on Windows, where the bar separates the
        // description from the pattern. Qt would take every word of that as a pattern, so the
        // same description and pattern are written the Qt way. Windows' filter index 2 (beyond
        // the one entry) has no counterpart: the only filter is selected.
        dialog->setNameFilter(
            QCoreApplication::translate("ReadingFile", "Rich Text Format (*.zod)"));
        dialog->setDefaultSuffix(QStringLiteral("zod"));
        return dialog;
    });
    return chosen.isEmpty() ? chosen : ReadingFilePath(chosen);
}
