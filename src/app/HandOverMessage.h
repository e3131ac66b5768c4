#pragma once

#include <QByteArray>
#include <QString>

// What a second start says to the running copy, the same on every system: one connection per
// reading file, carrying its absolute path as the file system names it, ended by a line feed.
// The running copy answers with one byte once it has queued the reading; a sender counts the
// reading delivered only on that answer. Anything else is dropped with its connection, unanswered.

// The longest message taken: a path of PATH_MAX bytes and its line feed.
constexpr qsizetype maximumHandOverMessage = 4096 + 1;

// The running copy's answer: "queued".
constexpr char handOverAnswer = '\x06';

// The message for path, made absolute; empty when the path is too long to be sent.
QByteArray HandOverMessage(const QString& path);

// The path in a complete message, or an empty string when the message is not one.
QString PathInHandOverMessage(const QByteArray& message);
