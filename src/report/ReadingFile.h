#pragma once

#include <QString>

#include <optional>

class QIODevice;
class QWidget;
struct Reading;

// The five inputs a reading file keeps, decoded.
struct SavedReading {
    QString name;
    QString sex;
    QString month;
    QString day;
    QString year;
};

// The reading file's own reversible field encoding: one character for one. It adds no line
// break of its own: a text without CR and LF encodes to a text without them.
QString EncodeText(const QString& text);
QString DecodeText(const QString& text);

// Asks for a place and saves the reading's five inputs there; an error box says why when it
// cannot. Cancel does nothing.
void SaveReading(QWidget* parent, const Reading& reading);

// Asks for a reading file and reads it. Nothing when the dialog is cancelled or the file is
// refused (after "Please Check The File.").
std::optional<SavedReading> OpenReading(QWidget* parent);
