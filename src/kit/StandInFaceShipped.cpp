#include "kit/StandInFace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

void ProvideStandInFace() {
    // The installer puts the face's files in a folder beside the program.
    static const bool provided = [] {
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        for (const QString& file : folder.entryList({QStringLiteral("DejaVuSans*.ttf")}))
            QFontDatabase::addApplicationFont(folder.filePath(file));
        return true;
    }();
    static_cast<void>(provided);
}
