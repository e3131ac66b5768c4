#include "readingfiles/ReadingFile.h"

#include "core/Reading.h"
#include "core/format/FileNames.h"
#include "core/format/ReadingFileCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// The texts of this file's errors, translated as they are made.
QString Text(const char* english) {
    return QCoreApplication::translate("ReadingFile", english);
}

const QString suffix = QStringLiteral("zod");
const QString dotSuffix = QStringLiteral(".zod");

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

SavedReading ToSaved(const Reading& reading) {
    return {reading.Name, reading.Sex, reading.Month, reading.Day, reading.Year};
}

bool Fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

bool SaveFailure(QString* error, const QString& path, const QString& reason) {
    return Fail(
        error, Text(QT_TRANSLATE_NOOP("ReadingFile", "The reading could not be saved to %1.\n\n%2"))
                   .arg(QDir::toNativeSeparators(path), reason));
}

std::nullopt_t OpenFailure(QString* error, const QString& path, const QString& reason) {
    Fail(error,
         Text(QT_TRANSLATE_NOOP("ReadingFile", "The reading could not be opened from %1.\n\n%2"))
             .arg(DisplayedFileName(path), reason));
    return std::nullopt;
}

} // namespace

QString ReadingFilePath(const QString& chosen) {
    return chosen.endsWith(dotSuffix, Qt::CaseSensitive) ? chosen : chosen + dotSuffix;
}

QString SaveRefusal(const Reading& reading) {
    // The file could only hold question marks or broken lines.
    if (const std::optional<SavedField> field = FirstUnsaveableField(ToSaved(reading))) {
        return Text(QT_TRANSLATE_NOOP("ReadingFile",
                                      "The reading cannot be saved: its %1 holds "
                                      "characters that a reading file cannot store."))
            .arg(FieldWord(*field));
    }
    return {};
}

bool SaveReading(const QString& path, const Reading& reading, QString* error) {
    // Unbuffered, so that every byte reaches the disk (or fails) before commit(): QSaveFile
    // would otherwise write its buffer inside commit() and move a cut-short file over the
    // earlier one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveFailure(error, path, file.errorString());
    if (!WriteReadingFile(file, ToSaved(reading))) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return SaveFailure(error, path, reason);
    }
    if (!file.commit())
        return SaveFailure(error, path, file.errorString());
    return true;
}

std::optional<SavedReading> LoadReading(const QString& path, qsizetype longestName,
                                        QString* error) {
    const auto refuse = [error] {
        Fail(error, Text(QT_TRANSLATE_NOOP("ReadingFile", "Please Check The File.")));
        return std::nullopt;
    };
    // Only the last three characters count, case and all: "reading.xzod" passes, "READING.ZOD"
    // does not.
    if (!path.endsWith(suffix, Qt::CaseSensitive))
        return refuse();

    // Only regular files are opened: opening a pipe would wait for a writer forever.
    QFile file;
    QString reason;
    switch (OpenRegularFile(file, path, &reason)) {
    case OpenProblem::None:
        break;
    case OpenProblem::Folder:
        return OpenFailure(error, path,
                           Text(QT_TRANSLATE_NOOP("ReadingFile", "It is a folder, not a file.")));
    case OpenProblem::NotRegularFile:
        return OpenFailure(error, path,
                           Text(QT_TRANSLATE_NOOP("ReadingFile", "It is not a regular file.")));
    case OpenProblem::System:
        return OpenFailure(error, path, reason);
    }
    SavedReading saved = ReadReadingFile(file);
    if (saved.Name.size() > longestName)
        return refuse();
    return saved;
}
