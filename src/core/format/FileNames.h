#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// File names as the file system has them. On Linux a name is a string of bytes that need not
// be valid UTF-8 (a file copied from an old disk, say); Qt's own conversion would turn such
// bytes into U+FFFD and name some other file, or none. Each byte that is not part of valid
// UTF-8 is kept instead as one unpaired low surrogate, U+DC80 to U+DCFF, which no valid name
// contains, so that every name survives the trip from bytes to text and back. On Windows names
// are UTF-16 already and pass unchanged.

// The name for the file system's bytes.
QString FileNameFromNative(const QByteArray& bytes);

// The file system's bytes for a name made by FileNameFromNative, or for any valid text.
QByteArray NativeFileName(const QString& name);

// The name made absolute against the working folder, its bytes kept (QFileInfo would lose them).
QString AbsoluteFileName(const QString& name);

// The name as a file manager shows it: each byte that is not UTF-8 as U+FFFD, with the native
// separators.
QString DisplayedFileName(const QString& name);

// Why a file could not be opened for reading: it is a folder, it is something other than a
// regular file (a pipe, a device), or the system's own reason.
enum class OpenProblem { None, Folder, NotRegularFile, System };

// Opens the existing regular file `name` for reading by its bytes. Anything other than a regular
// file is refused without being opened, so a pipe never waits for a writer; on a system failure
// systemReason says why (missing, no permission, a symlink loop, a name too long).
OpenProblem OpenRegularFile(QFile& file, const QString& name, QString* systemReason);
