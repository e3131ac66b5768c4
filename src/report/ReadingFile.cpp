#include "report/ReadingFile.h"

#include "core/Reading.h"
#include "format/FileNames.h"
#include "format/ReadingFileCodec.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PlainFileDialog.h"
#include "ui/common/SettingsLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

namespace {

// The texts of this file's boxes and dialogs, translated as they are shown.
QString Text(const char* english) {
    return QCoreApplication::translate("ReadingFile", english);
}

const QString suffix = QStringLiteral("zod");
const QString dotSuffix = QStringLiteral(".zod");

// Open takes only names ending in "zod", so every saved name ends in exactly ".zod".
QString WithReadingSuffix(const QString& path) {
    return path.endsWith(dotSuffix, Qt::CaseSensitive) ? path : path + dotSuffix;
}

// The dialog asks before replacing the file it was given; where the name still gets ".zod"
// added, the file it asks about is not the one written, so this asks about that one instead.
class ReadingFileDialog : public PlainFileDialog {
public:
    using PlainFileDialog::PlainFileDialog;

    void accept() override {
        const QString typed = selectedFiles().value(0);
        const QString written = WithReadingSuffix(typed);
        if (acceptMode() != QFileDialog::AcceptSave || typed.isEmpty() || written == typed ||
            QFileInfo(typed).isDir()) {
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

QString FieldWord(SavedField field) {
    switch (field) {
    case SavedField::Name:
        return Text(QT_TRANSLATE_NOOP("ReadingFile", "name"));
    case SavedField::Sex:
        return Text(QT_TRANSLATE_NOOP("ReadingFile", "sex"));
    case SavedField::Month:
        return Text(QT_TRANSLATE_NOOP("ReadingFile", "month"));
    case SavedField::Day:
        return Text(QT_TRANSLATE_NOOP("ReadingFile", "day"));
    case SavedField::Year:
        return Text(QT_TRANSLATE_NOOP("ReadingFile", "year"));
    }
    return {};
}

// Asks for one reading file; empty when the dialog is cancelled.
QString AskForFile(QWidget* parent, const QString& title, QFileDialog::AcceptMode acceptMode,
                   QFileDialog::FileMode fileMode, const QString& filter) {
    // Outlives the dialog, which writes Qt's settings as it is destroyed.
    QtSettingsDiversion settings;
    ReadingFileDialog dialog(parent, title);
    dialog.setAcceptMode(acceptMode);
    dialog.setFileMode(fileMode);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    settings.DivertIfLocked();
    if (!chosen)
        return {};
    const QString path = dialog.selectedFiles().value(0);
    return acceptMode == QFileDialog::AcceptSave ? WithReadingSuffix(path) : path;
}

void ShowOpenFailure(QWidget* parent, const QString& path, const QString& reason) {
    ShowError(parent, Text(QT_TRANSLATE_NOOP("ReadingFile",
                                             "The reading could not be opened from %1.\n\n%2"))
                          .arg(DisplayedFileName(path), reason));
}

void ShowSaveFailure(QWidget* parent, const QString& path, const QString& reason) {
    ShowError(parent,
              Text(QT_TRANSLATE_NOOP("ReadingFile", "The reading could not be saved to %1.\n\n%2"))
                  .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

void SaveReading(QWidget* parent, const Reading& reading) {
    const SavedReading saved{reading.Name, reading.Sex, reading.Month, reading.Day, reading.Year};
    // Refused before asking for a place: the file could only hold question marks or broken lines.
    if (const std::optional<SavedField> field = FirstUnsaveableField(saved)) {
        ShowError(parent, Text(QT_TRANSLATE_NOOP("ReadingFile",
                                                 "The reading cannot be saved: its %1 holds "
                                                 "characters that a reading file cannot store."))
                              .arg(FieldWord(*field)));
        return;
    }

    // The save dialog's filter reads "Rich Text Format | *.zod" on Windows, where the bar
    // separates the description from the pattern. Qt would take every word of that as a pattern,
    // so the same description and pattern are written the Qt way. Windows' filter index 2 (beyond
    // the one entry) has no counterpart: the only filter is selected.
    const QString path = AskForFile(
        parent, Text(QT_TRANSLATE_NOOP("ReadingFile", "Save Your Zodiac Signs Result ....")),
        QFileDialog::AcceptSave, QFileDialog::AnyFile,
        Text(QT_TRANSLATE_NOOP("ReadingFile", "Rich Text Format (*.zod)")));
    if (path.isEmpty())
        return;

    // Written aside and moved into place only when complete: a failure leaves any earlier file
    // as it was. Unbuffered, so that every byte reaches the disk (or fails) before commit():
    // QSaveFile would otherwise write its buffer inside commit() and move a cut-short file over
    // the earlier one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ShowSaveFailure(parent, path, file.errorString());
        return;
    }
    if (!WriteReadingFile(file, saved)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        ShowSaveFailure(parent, path, reason);
        return;
    }
    if (!file.commit())
        ShowSaveFailure(parent, path, file.errorString());
}

QString AskForReadingFile(QWidget* parent) {
    return AskForFile(parent, Text(QT_TRANSLATE_NOOP("ReadingFile", "Select the source file")),
                      QFileDialog::AcceptOpen, QFileDialog::ExistingFile,
                      Text(QT_TRANSLATE_NOOP("ReadingFile", "Solvane (*.zod)")));
}

std::optional<SavedReading> LoadReading(QWidget* parent, const QString& path,
                                        qsizetype longestName) {
    const auto refuse = [parent] {
        ShowError(parent, Text(QT_TRANSLATE_NOOP("ReadingFile", "Please Check The File.")));
        return std::nullopt;
    };
    // Only the last three characters count, case and all: "reading.xzod" passes, "READING.ZOD"
    // does not.
    if (!path.endsWith(suffix, Qt::CaseSensitive))
        return refuse();

    // Only regular files are opened: opening a pipe would wait for a writer forever. A file that
    // cannot be read changes nothing.
    QFile file;
    QString reason;
    switch (OpenRegularFile(file, path, &reason)) {
    case OpenFailure::None:
        break;
    case OpenFailure::Folder:
        ShowOpenFailure(parent, path,
                        Text(QT_TRANSLATE_NOOP("ReadingFile", "It is a folder, not a file.")));
        return std::nullopt;
    case OpenFailure::NotRegularFile:
        ShowOpenFailure(parent, path,
                        Text(QT_TRANSLATE_NOOP("ReadingFile", "It is not a regular file.")));
        return std::nullopt;
    case OpenFailure::System:
        ShowOpenFailure(parent, path, reason);
        return std::nullopt;
    }
    SavedReading saved = ReadReadingFile(file);
    if (saved.Name.size() > longestName)
        return refuse();
    return saved;
}
