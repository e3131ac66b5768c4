// Renders every window of Solvane, filled with the sample reading, to PNG files without a
// screen: solvane_screenshots <folder> writes them in the desktop's palette to <folder>, in a
// dark desktop palette to <folder>/dark, and in each translation the program ships to
// <folder>/<language> (ar, de, es, fr, it, pt_BR). Runs under the offscreen platform unless
// another one is asked for through QT_QPA_PLATFORM.

#include "app/Translations.h"
#include "core/Reading.h"
#include "support/DesktopPalettes.h"
#include "support/EveryWindow.h"
#include "support/SampleReading.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace {

using WindowFactory = std::function<QWidget*()>;

// Grabs the window as the user sees it inside its frame and saves it under its object name.
bool Render(const WindowFactory& make, const QDir& folder) {
    // Deleted without closing: closing would run the window's unload, which may end the program.
    const std::unique_ptr<QWidget> window(make());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QApplication::processEvents();
    const QString path = folder.filePath(window->objectName() + QStringLiteral(".png"));
    const bool saved = window->grab().save(path);
    QTextStream(saved ? stdout : stderr)
        << (saved ? "wrote " : "could not write ") << path << Qt::endl;
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: solvane_screenshots <folder>" << Qt::endl;
        return 2;
    }
    const QDir folder(arguments.at(1));
    const QDir darkFolder(folder.filePath(QStringLiteral("dark")));
    std::vector<QDir> folders{folder, darkFolder};
    for (const QString& language : TranslatedLanguages())
        folders.emplace_back(folder.filePath(language));
    for (const QDir& each : folders) {
        if (!each.mkpath(QStringLiteral("."))) {
            QTextStream(stderr) << "cannot create " << each.path() << Qt::endl;
            return 1;
        }
    }

    Reading& reading = FillSampleReading(TheReading());
    std::vector<WindowFactory> windows;
    for (const WindowMaker& window : EveryWindow())
        windows.push_back([&reading, make = window.Make] { return make(reading); });
    bool allSaved = true;
    for (const WindowFactory& make : windows)
        allSaved = Render(make, folder) && allSaved;
    for (const QString& language : TranslatedLanguages()) {
        InstallTranslations({language});
        for (const WindowFactory& make : windows)
            allSaved = Render(make, QDir(folder.filePath(language))) && allSaved;
    }
    RemoveTranslations();
    QApplication::setPalette(DarkPalette());
    for (const WindowFactory& make : windows)
        allSaved = Render(make, darkFolder) && allSaved;
    return allSaved ? 0 : 1;
}
