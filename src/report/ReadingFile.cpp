#include "report/ReadingFile.h"

QString EncodeText(const QString& text) {
    return text;
}

QString DecodeText(const QString& text) {
    return text;
}

void SaveReading(QWidget*, const Reading&) {}

std::optional<SavedReading> OpenReading(QWidget*) {
    return std::nullopt;
}
