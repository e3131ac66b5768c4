// Every quoted include under src/ against the layers of the program: which folder may know
// which. The build holds the libraries apart; this holds header-only files too, and the windows
// apart from each other although they link the same layers.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The layer a path under src/ belongs to: its first folder, the windows each on their own. A
// file loose in ui/ belongs to no layer, so nothing may include it.
QString LayerOf(const QString& path) {
    // Files at the root of src/ have no slash, so main.cpp and any other root file fall in "main".
    if (!path.contains(u'/'))
        return QStringLiteral("main");
    // For example, "core/format/ReadingFileCodec.cpp" gives "core", "ui/entry/EntryWindow.cpp" has
    // three parts and gives "window:entry", and "ui/Shared.h" has two and gives "ui".
    const QStringList parts = path.split(u'/');
    if (parts.first() == u"ui")
        return parts.size() > 2 ? QStringLiteral("window:") + parts.at(1) : QStringLiteral("ui");
    return parts.first();
}

// Who may include whom. A layer always knows itself; a window knows itself but no other
// window, save the entry window, which holds the date picker.
bool Allowed(const QString& from, const QString& to) {
    // Two loose files in ui/ are the same "layer" yet may not include each other.
    if (from == to)
        return from != u"ui";
    // A folder missing from this table, such as a new one, gets an empty set from value(), so it
    // may include nothing but itself.
    static const QHash<QString, QSet<QString>> below{
        {QStringLiteral("core"), {}},
        {QStringLiteral("web"), {QStringLiteral("core")}},
        {QStringLiteral("kit"), {QStringLiteral("core"), QStringLiteral("web")}},
        {QStringLiteral("readingfiles"), {QStringLiteral("core")}},
        {QStringLiteral("report"),
         {QStringLiteral("core"), QStringLiteral("web"), QStringLiteral("kit")}},
    };
    // Windows may use every lower layer, but never app or main.
    static const QSet<QString> belowWindows{QStringLiteral("core"), QStringLiteral("web"),
                                            QStringLiteral("kit"), QStringLiteral("readingfiles"),
                                            QStringLiteral("report")};
    if (from == u"main")
        return to == u"app";
    // The app may include any window or lower layer, only not main or a loose ui file.
    if (from == u"app")
        return to != u"main" && to != u"ui";
    if (from.startsWith(u"window:")) {
        // The one window-to-window arrow, and only in this direction.
        if (from == u"window:entry" && to == u"window:datepicker")
            return true;
        return belowWindows.contains(to);
    }
    // Only the lower layers reach this point, since main, app and windows have already returned.
    return below.value(from).contains(to);
}

// A file's path relative to src/ and the include target exactly as written between the quotes.
struct Include {
    QString file;
    QString target;
};

QList<Include> QuotedIncludes(const QString& sourceRoot) {
    // MultilineOption lets ^ match at every line start. The pattern allows spaces around '#' and
    // captures the text between the quotes; angle-bracket includes and lines starting with "//"
    // never match.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QList<Include> includes;
    // Only .h and .cpp files are read, in every subfolder.
    QDirIterator files(sourceRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    const QDir root(sourceRoot);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        // qFatal ends the whole run, so an unreadable file can never be silently skipped.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = include.globalMatch(text); match.hasNext();)
            includes.append({root.relativeFilePath(path), match.next().captured(1)});
    }
    return includes;
}

} // namespace

class LayersTest : public QObject {
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void sourcesKeepTheLayers();
};

// The arrows the program is built on, and some it must never grow.
void LayersTest::rule_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("format is core") << "core/format/ReadingFileCodec.cpp"
                                    << "core/Reading.h" << true;
    QTest::newRow("core uses no web") << "core/Proceed.cpp"
                                      << "web/VendorSite.h" << false;
    QTest::newRow("core uses no kit") << "core/Reading.h"
                                      << "kit/Twips.h" << false;
    QTest::newRow("web uses core") << "web/VendorSite.cpp"
                                   << "core/Reading.h" << true;
    QTest::newRow("web uses no kit") << "web/VendorSite.cpp"
                                     << "kit/DesignedColors.h" << false;
    QTest::newRow("kit uses web") << "kit/LinkLabel.cpp"
                                  << "web/WebLauncher.h" << true;
    QTest::newRow("kit uses no window") << "kit/TextRoom.cpp"
                                        << "ui/details/SignDetailsWindow.h" << false;
    QTest::newRow("kit uses no report") << "kit/DocumentColors.cpp"
                                        << "report/LinkDetection.h" << false;
    QTest::newRow("reading files use core") << "readingfiles/ReadingFile.cpp"
                                            << "core/format/ReadingFileCodec.h" << true;
    QTest::newRow("reading files show no box") << "readingfiles/ReadingFile.cpp"
                                               << "kit/MessageBoxes.h" << false;
    QTest::newRow("report uses kit") << "report/LinkDetection.cpp"
                                     << "kit/DocumentColors.h" << true;
    QTest::newRow("report uses no reading files") << "report/ReportComposer.cpp"
                                                  << "readingfiles/ReadingFile.h" << false;
    QTest::newRow("report uses no window") << "report/ReportComposer.cpp"
                                           << "ui/reportwindow/ReportWindow.h" << false;
    QTest::newRow("window uses reading files") << "ui/entry/EntryWindow.cpp"
                                               << "readingfiles/ReadingFile.h" << true;
    QTest::newRow("window uses report") << "ui/reportwindow/ReportWindow.cpp"
                                        << "report/ReportComposer.h" << true;
    QTest::newRow("entry holds the date picker") << "ui/entry/EntryWindow.cpp"
                                                 << "ui/datepicker/DatePicker.h" << true;
    QTest::newRow("window uses no other window") << "ui/details/SignDetailsWindow.cpp"
                                                 << "ui/reportwindow/ReportWindow.h" << false;
    QTest::newRow("date picker uses no entry window") << "ui/datepicker/DatePicker.cpp"
                                                      << "ui/entry/EntryWindow.h" << false;
    QTest::newRow("ui holds windows only") << "ui/entry/EntryWindow.cpp"
                                           << "ui/Shared.h" << false;
    QTest::newRow("window uses no app") << "ui/support/SupportWindow.cpp"
                                        << "app/EndApplication.h" << false;
    QTest::newRow("app uses windows") << "app/WindowFlow.cpp"
                                      << "ui/about/AboutBox.h" << true;
    QTest::newRow("main uses app") << "main.cpp"
                                   << "app/Application.h" << true;
    QTest::newRow("main uses only app") << "main.cpp"
                                        << "ui/entry/EntryWindow.h" << false;
}

void LayersTest::rule() {
    QFETCH(QString, file);
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    // Both the file and the target go through LayerOf, since targets are written as paths from
    // src/.
    QCOMPARE(Allowed(LayerOf(file), LayerOf(target)), allowed);
}

void LayersTest::sourcesKeepTheLayers() {
    // SOLVANE_SOURCE_DIR is the compile-time path of src/.
    const QList<Include> includes = QuotedIncludes(QStringLiteral(SOLVANE_SOURCE_DIR));
    // Far more than a handful: a wrong folder would find nothing and pass.
    QVERIFY(includes.size() > 100);
    QStringList wrong;
    for (const Include& each : includes) {
        const QString target = each.target;
        // Generated files (moc output) name no folder.
        if (!target.contains(u'/'))
            continue;
        // Each breach is collected rather than failing at the first, so one run lists them all.
        if (!Allowed(LayerOf(each.file), LayerOf(target)))
            wrong << each.file + QStringLiteral(" -> ") + target;
    }
    // The failure message lists each breach on a line of its own, as "file -> target".
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// No window is needed to read source files.
QTEST_GUILESS_MAIN(LayersTest)
#include "tst_layers.moc"
