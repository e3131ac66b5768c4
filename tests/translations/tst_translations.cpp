#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString Context;
    QString Source;
    QString Translation;
    // "unfinished", "vanished", "obsolete", or empty for a finished one.
    QString Type;
};

// lupdate writes a carriage return as a <byte value="xd"/> element inside a text.
QString ReadText(QXmlStreamReader& reader) {
    QString text;
    while (reader.readNext() != QXmlStreamReader::EndElement || reader.name() == u"byte") {
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == u"byte")
            text +=
                QChar(reader.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        if (reader.atEnd())
            break;
    }
    return text;
}

QList<Message> ReadMessages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader reader(&file);
    QList<Message> messages;
    QString context;
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"name") {
            context = reader.readElementText();
        } else if (reader.name() == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (reader.name() == u"source") {
            message.Source = ReadText(reader);
        } else if (reader.name() == u"translation") {
            message.Type = reader.attributes().value(QLatin1String("type")).toString();
            message.Translation = ReadText(reader);
            messages << message;
        }
    }
    return messages;
}

// The %1, %2 ... a text is completed with, sorted.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// How many access keys a text marks: an "&" before a letter. "&&" is a shown ampersand, and so
// is one between spaces, as in "Leo & Sagittarius".
qsizetype AccessKeys(const QString& text) {
    static const QRegularExpression key(QStringLiteral("&[^&\\s]"));
    return QString(text).remove(QStringLiteral("&&")).count(key);
}

QString Describe(const Message& message) {
    return message.Context + QStringLiteral(": \"") + message.Source.left(60) + u'"';
}

} // namespace

// Every text of the program has a finished translation in every shipped language: a text added
// or changed in the code and not yet translated fails here.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
};

void TranslationsTest::everyTextTranslated_data() {
    QTest::addColumn<QString>("shipped");
    const QStringList files = QDir(QStringLiteral(SOLVANE_TRANSLATIONS))
                                  .entryList({QStringLiteral("solvane_*.ts")}, QDir::Files);
    QVERIFY(files.size() >= 2);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TranslationsTest::everyTextTranslated() {
    QFETCH(QString, shipped);
    QTemporaryDir folder;
    const QString copy = folder.filePath(shipped);
    QVERIFY(QFile::copy(QDir(QStringLiteral(SOLVANE_TRANSLATIONS)).filePath(shipped), copy));

    QProcess lupdate;
    lupdate.start(QStringLiteral(SOLVANE_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(SOLVANE_SOURCES), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    const QList<Message> messages = ReadMessages(copy);
    // The program has far more texts than this; fewer means the sources were not read.
    QVERIFY(messages.size() > 200);
    QStringList faults;
    for (const Message& message : messages) {
        if (!message.Type.isEmpty() || message.Translation.isEmpty())
            faults << Describe(message) + QStringLiteral(" is not translated");
        else if (Placeholders(message.Translation) != Placeholders(message.Source))
            faults << Describe(message) + QStringLiteral(" loses or adds a %n");
        else if (AccessKeys(message.Translation) != AccessKeys(message.Source))
            faults << Describe(message) + QStringLiteral(" has another number of access keys");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
