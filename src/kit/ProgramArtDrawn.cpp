#include "kit/ProgramArt.h"

#include <QDir>

QIcon ProgramArt(const QString& name) {
    // Each size lies in its own picture, :/art/<name>/<side>.png; asked for one of them, the
    // icon hands it out as drawn.
    QIcon icon;
    const QDir folder(QStringLiteral(":/art/") + name);
    for (const QString& picture : folder.entryList(QDir::Files))
        icon.addFile(folder.filePath(picture));
    return icon;
}
