#pragma once

#include <QString>

// The program's own reversible field encoding, used for reading files and the stored reminder
// date: one character for one. It adds no line break of its own: a text without CR and LF
// encodes to a text without them.
QString EncodeText(const QString& text);
QString DecodeText(const QString& text);
