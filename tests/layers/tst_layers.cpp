// Every quoted include under src/ against the layers of the program: which folder may know
// which. The build holds the libraries apart; this holds header-only files too, and the windows
// apart from each other although they link the same layers.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The layer a path under src/ belongs to: its folder, with the windows each on their own.
QString LayerOf(const QString& path) {
    if (!path.contains(u'/'))
        return QStringLiteral("main");
    const QStringList parts = path.split(u'/');
    if (parts.first() == u"format")
        return QStringLiteral("core");
    if (parts.first() == u"ui" && parts.size() > 2)
        return parts.at(1) == u"common" || parts.at(1) == u"colors"
                   ? parts.at(1)
                   : QStringLiteral("window:") + parts.at(1);
    return parts.first();
}

// Who may include whom. A layer always knows itself; a window knows itself but no other
// window, save the entry window, which holds the date picker.
bool Allowed(const QString& from, const QString& to) {
    if (from == to)
        return true;
    static const QHash<QString, QSet<QString>> below{
        {QStringLiteral("core"), {}},
        {QStringLiteral("web"), {QStringLiteral("core")}},
        {QStringLiteral("colors"), {QStringLiteral("core"), QStringLiteral("web")}},
        {QStringLiteral("common"),
         {QStringLiteral("core"), QStringLiteral("web"), QStringLiteral("colors")}},
        {QStringLiteral("report"),
         {QStringLiteral("core"), QStringLiteral("web"), QStringLiteral("colors"),
          QStringLiteral("common")}},
    };
    if (from == u"main")
        return to == u"app";
    if (from == u"app")
        return to != u"main";
    if (from.startsWith(u"window:")) {
        if (from == u"window:entry" && to == u"window:datepicker")
            return true;
        return !to.startsWith(u"window:") && to != u"app" && to != u"main";
    }
    return below.value(from).contains(to);
}

struct Include {
    QString file;
    QString target;
};

QList<Include> QuotedIncludes(const QString& sourceRoot) {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QList<Include> includes;
    QDirIterator files(sourceRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    const QDir root(sourceRoot);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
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

    QTest::newRow("format uses core") << "format/ReadingFileCodec.cpp"
                                      << "core/Reading.h" << true;
    QTest::newRow("core uses no web") << "core/Proceed.cpp"
                                      << "web/VendorSite.h" << false;
    QTest::newRow("core uses no widget kit") << "core/Reading.h"
                                             << "ui/common/Twips.h" << false;
    QTest::newRow("web uses core") << "web/VendorSite.cpp"
                                   << "core/Reading.h" << true;
    QTest::newRow("web uses no colours") << "web/VendorSite.cpp"
                                         << "ui/colors/RoleColors.h" << false;
    QTest::newRow("kit uses colours") << "ui/common/Controls.cpp"
                                      << "ui/colors/WidgetColors.h" << true;
    QTest::newRow("colours use no kit") << "ui/colors/WidgetColors.cpp"
                                        << "ui/common/Twips.h" << false;
    QTest::newRow("report uses kit") << "report/ReadingFile.cpp"
                                     << "ui/common/MessageBoxes.h" << true;
    QTest::newRow("report uses no window") << "report/ReadingFile.cpp"
                                           << "ui/entry/EntryWindow.h" << false;
    QTest::newRow("window uses report") << "ui/entry/EntryWindow.cpp"
                                        << "report/ReadingFile.h" << true;
    QTest::newRow("entry holds the date picker") << "ui/entry/EntryWindow.cpp"
                                                 << "ui/datepicker/DatePicker.h" << true;
    QTest::newRow("window uses no other window") << "ui/details/SignDetailsWindow.cpp"
                                                 << "ui/report/ReportWindow.h" << false;
    QTest::newRow("date picker uses no entry window") << "ui/datepicker/DatePicker.cpp"
                                                      << "ui/entry/EntryWindow.h" << false;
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
    QCOMPARE(Allowed(LayerOf(file), LayerOf(target)), allowed);
}

void LayersTest::sourcesKeepTheLayers() {
    const QList<Include> includes = QuotedIncludes(QStringLiteral(SOLVANE_SOURCE_DIR));
    // Far more than a handful: a wrong folder would find nothing and pass.
    QVERIFY(includes.size() > 100);
    QStringList wrong;
    for (const Include& each : includes) {
        const QString target = each.target;
        // Generated files (moc output) name no folder.
        if (!target.contains(u'/'))
            continue;
        if (!Allowed(LayerOf(each.file), LayerOf(target)))
            wrong << each.file + QStringLiteral(" -> ") + target;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

QTEST_GUILESS_MAIN(LayersTest)
#include "tst_layers.moc"
