/*
 * Checks the bytes of reading files without any window or dialog, using in-memory QBuffer devices,
 * a FailingDevice that stops taking bytes, and the reference .zod files on disk. The checks cover
 * the field text encoding, the Windows-1252 conversion both ways, the writer's handling of partial
 * and failed writes, the reader's five-line rule with its line ends and length limit, and native
 * file-name conversion. Most checks come in pairs: the _data slot adds columns and named rows, and
 * its partner slot runs once per row after fetching that row's values. The file-name pair is
 * compiled only outside Windows.
 */
#include "core/format/FieldEncoding.h"
#include "core/format/FileNames.h"
#include "core/format/ReadingFileCodec.h"
#include "core/format/Windows1252.h"
#include "support/ReadingFileSamples.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

// The bytes of reading files, on devices in memory and the reference files: no window, no
// dialog.
class ReadingFileFormatTest : public QObject {
    Q_OBJECT

private slots:
    void encodeDecode_data();
    void encodeDecode();
    void windows1252_data();
    void windows1252();
    void windows1252RefusesWhatItCannotHold_data();
    void windows1252RefusesWhatItCannotHold();
    void windows1252EveryByteRoundTrips();
    void codecFailingDevice();
    void shortWrites_data();
    void shortWrites();
    void readsFirstFiveLines_data();
    void readsFirstFiveLines();
#ifndef Q_OS_WIN
    void fileNamesKeepTheirBytes_data();
    void fileNamesKeepTheirBytes();
#endif
    void referenceReadingsRoundTrip_data();
    void referenceReadingsRoundTrip();
};

void ReadingFileFormatTest::encodeDecode_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("name") << QStringLiteral("Ann");
    QTest::newRow("accents and euro") << QStringLiteral("Zoë Müller €");
    QTest::newRow("outside the code page") << QStringLiteral("王 😀");
    QTest::newRow("controls") << QStringLiteral("a\tb\u0001\u0081");
    // Builds a string of 65534 units: every UTF-16 code unit from 0 to 0xFFFF except CR and LF.
    // Lone surrogates are included, so the encoding is checked on units that are not valid text on
    // their own.
    QString everyUnit;
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        if (unit != '\r' && unit != '\n')
            everyUnit.append(QChar(char16_t(unit)));
    }
    QTest::newRow("every UTF-16 unit but CR and LF") << everyUnit;
}

// EncodeText must keep the length unit for unit and leave no CR or LF. DecodeText must then give
// back exactly the text it was given.
void ReadingFileFormatTest::encodeDecode() {
    QFETCH(QString, text);
    const QString encoded = EncodeText(text);
    QCOMPARE(encoded.size(), text.size());
    QVERIFY(!encoded.contains(u'\r'));
    QVERIFY(!encoded.contains(u'\n'));
    QCOMPARE(DecodeText(encoded), text);
}

void ReadingFileFormatTest::windows1252_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("March 21") << QByteArray("March 21");
    QTest::newRow("e acute") << QStringLiteral("é") << QByteArray("\xE9");
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80");
    QTest::newRow("y diaeresis, last of 0x80-0x9F") << QStringLiteral("Ÿ") << QByteArray("\x9F");
    QTest::newRow("quotes and dashes") << QStringLiteral("\u2018\u2019\u201C\u201D\u2013\u2014")
                                       << QByteArray("\x91\x92\x93\x94\x96\x97");
    QTest::newRow("every defined byte of 0x80-0x9F")
        << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
        << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94"
                      "\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
    // These five bytes have no character in Windows-1252. The rows require each to map to the C1
    // control of the same number and back again, so no byte is left unreadable.
    QTest::newRow("undefined bytes as C1 controls")
        << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << QByteArray("\x81\x8D\x8F\x90\x9D");
    QTest::newRow("latin-1 upper half") << QStringLiteral("\u00A0ÿ") << QByteArray("\xA0\xFF");
    QTest::newRow("nul") << QString(QChar(0)) << QByteArray(1, '\0');
}

// Checks both directions. ToWindows1252 returns an optional that holds the bytes when every
// character fits, and FromWindows1252 returns the text.
void ReadingFileFormatTest::windows1252() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToWindows1252(text), std::optional<QByteArray>(bytes));
    QCOMPARE(FromWindows1252(bytes), text);
}

void ReadingFileFormatTest::windows1252RefusesWhatItCannotHold_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("chinese") << QStringLiteral("Wang 王");
    QTest::newRow("emoji") << QStringLiteral("😀");
    // 0x80 means the euro sign, so the control character of that number has no byte.
    QTest::newRow("C1 control U+0080") << QStringLiteral("\u0080");
    QTest::newRow("latin extended") << QStringLiteral("ł");
}

// ToWindows1252 returns nullopt when any character has no byte, rather than writing a substitute.
// The "chinese" row is mostly ASCII and is still refused as a whole.
void ReadingFileFormatTest::windows1252RefusesWhatItCannotHold() {
    QFETCH(QString, text);
    QCOMPARE(ToWindows1252(text), std::nullopt);
}

// Reading all 256 bytes gives one character per byte, and writing that text gives the same 256
// bytes back. So FromWindows1252 loses no byte and its mapping of undefined bytes can be reversed.
void ReadingFileFormatTest::windows1252EveryByteRoundTrips() {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = FromWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(ToWindows1252(text), std::optional<QByteArray>(all));
}

void ReadingFileFormatTest::codecFailingDevice() {
    FailingDevice device;
    // A FailingDevice built with no arguments makes the write report false. Reading it still gives
    // five fields, all empty, so callers always receive the full field count.
    QVERIFY(!WriteReadingFile(device, ann));
    QCOMPARE(Fields(ReadReadingFile(device)), QStringList({"", "", "", "", ""}));
}

void ReadingFileFormatTest::shortWrites_data() {
    QTest::addColumn<int>("failAfter");
    QTest::addColumn<int>("largestWrite");
    QTest::addColumn<bool>("written");
    // failAfter is how many bytes the device accepts in all, largestWrite is the most it takes in
    // one write, and written is true only when failAfter reaches the whole of annBytes. For "full
    // after ten bytes, three a write", the writer sends pieces of at most three bytes, the device
    // stops after ten, and the write reports false.
    const int whole = int(annBytes.size());
    QTest::newRow("room for every byte") << whole << whole << true;
    QTest::newRow("three bytes a write") << whole << 3 << true;
    QTest::newRow("one byte a write") << whole << 1 << true;
    QTest::newRow("full after ten bytes") << 10 << whole << false;
    QTest::newRow("full after ten bytes, three a write") << 10 << 3 << false;
    QTest::newRow("last byte missing") << whole - 1 << whole << false;
    QTest::newRow("full from the start") << 0 << whole << false;
}

// A write may take only part of what it is given; the writer goes on with the rest, and says
// so when any byte never reached the device.
void ReadingFileFormatTest::shortWrites() {
    QFETCH(int, failAfter);
    QFETCH(int, largestWrite);
    QFETCH(bool, written);
    FailingDevice device(failAfter, largestWrite);
    QCOMPARE(WriteReadingFile(device, ann), written);
    // The device must hold exactly the first failAfter bytes: nothing lost or repeated across
    // short writes, and when the device fills, what it kept is the head of the file.
    QCOMPARE(device.written(), annBytes.left(failAfter));
}

void ReadingFileFormatTest::readsFirstFiveLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    const QByteArray crlf("\r\n");
    // Each row gives the raw file bytes and the five fields expected back. Extra lines are
    // ignored, and missing lines read as empty fields.
    QTest::newRow("five lines") << annBytes << Fields(ann);
    QTest::newRow("seven lines") << annBytes + Stored("six") + crlf + Stored("seven") + crlf
                                 << Fields(ann);
    QTest::newRow("three lines") << Stored("Ann") + crlf + Stored("Male") + crlf + Stored("March") +
                                        crlf
                                 << QStringList{"Ann", "Male", "March", "", ""};
    QTest::newRow("last line without line end") << annBytes.chopped(2) << Fields(ann);
    QTest::newRow("empty file") << QByteArray() << QStringList{"", "", "", "", ""};
    // A lone CR ends a line and CR LF counts as one end, while a lone LF stays inside the field.
    // Traced: "Ann" ends at the first CR, "Ma\nle" ends at the next CR, the CR LF after it ends an
    // empty third line, and "21" ends at the last CR.
    QTest::newRow("CR alone ends a line, LF alone does not")
        << Stored("Ann") + "\r" + Stored("Ma") + "\n" + Stored("le") + "\r\r\n" + Stored("21") +
               "\r"
        << QStringList{"Ann", "Ma\nle", "", "21", ""};
    // Raw bytes above 0x7F are written out here instead of going through Stored, so the reader's
    // step from bytes to text is checked on its own.
    QTest::newRow("windows-1252 bytes") << QByteArray("\"5>\xE9"
                                                      "5O\x80\r\nu5=1<5\r\n")
                                        << QStringList{"Renée €", "Female", "", "", ""};
    const QString longName(16 * 1024 - 1, u'a');
    // The row name places the CR and LF on either side of a read boundary. If they were taken as
    // two line ends, "Male" would land in the third field instead of the second.
    QTest::newRow("CR LF across a read boundary") << Stored(longName) + crlf + Stored("Male") + crlf
                                                  << QStringList{longName, "Male", "", "", ""};
    // Bytes 0x00, 0xFF and 0x81 come through as the characters of the same number. The CR ends the
    // first field, and the LF stays inside the second.
    QTest::newRow("binary") << QByteArray("\x00\xFF\x81\r\x01\n\x02", 7)
                            << QStringList{QString(QChar(0)) + QStringLiteral("ÿ\u0081"),
                                           QStringLiteral("\u0001\n\u0002"), "", "", ""};
    // Reading stops at 64 KiB of one line: the rest of the file is never looked at.
    const QString x = DecodeText("x");
    QTest::newRow("10 MiB without a line break")
        << QByteArray(10 * 1024 * 1024, 'x') << QStringList{x.repeated(64 * 1024), "", "", "", ""};
    // At exactly 65536 bytes the first line stops the reader, so "Male" after it is never read. At
    // 65535, in the next row, it is.
    QTest::newRow("line of 64 KiB ends reading")
        << QByteArray(64 * 1024, 'x') + crlf + Stored("Male") + crlf
        << QStringList{x.repeated(64 * 1024), "", "", "", ""};
    QTest::newRow("line just under 64 KiB")
        << QByteArray(64 * 1024 - 1, 'x') + crlf + Stored("Male") + crlf
        << QStringList{x.repeated(64 * 1024 - 1), "Male", "", "", ""};
}

void ReadingFileFormatTest::readsFirstFiveLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(Fields(ReadReadingFile(file)), fields);
}

void ReadingFileFormatTest::referenceReadingsRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QStringList names = ReferenceReadings().entryList({QStringLiteral("*.zod")}, QDir::Files);
    // Ann, Bob, Dusan, Renee and an empty reading at least.
    QVERIFY(names.size() >= 5);
    // Adds one row per .zod file in the reference folder. The check for at least five names stops
    // the test from passing with no rows when the folder is empty or missing.
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << ReferenceReading(name);
}

// Every reference file is one Save made: read and written again, it comes back byte for byte.
void ReadingFileFormatTest::referenceReadingsRoundTrip() {
    QFETCH(QByteArray, bytes);
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SavedReading saved = ReadReadingFile(file);
    QByteArray written;
    QBuffer again(&written);
    QVERIFY(again.open(QIODevice::WriteOnly));
    QVERIFY(WriteReadingFile(again, saved));
    // Reading and then writing must reproduce the file byte for byte. So decoding, Windows-1252
    // conversion and line ends together lose nothing for these files.
    QCOMPARE(written, bytes);
}

#ifndef Q_OS_WIN
void ReadingFileFormatTest::fileNamesKeepTheirBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The name as a file manager shows it.
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QByteArray("/home/ann/ann.zod")
                           << QStringLiteral("/home/ann/ann.zod");
    QTest::newRow("UTF-8 letters")
        << QByteArray("/r\xc3\xa9sum\xc3\xa9.zod") << QStringLiteral("/r\u00e9sum\u00e9.zod");
    QTest::newRow("four-byte UTF-8")
        << QByteArray("/\xf0\x9f\x8c\x9e.zod") << QStringLiteral("/\U0001F31E.zod");
    // Bytes that are not valid UTF-8 each show as one U+FFFD here, yet must still convert back to
    // the same bytes. The overlong slash gives two, the encoded surrogate three, and the cut-short
    // sequence two.
    QTest::newRow("Latin-1 letters")
        << QByteArray("/\xe9t\xe9.zod") << QStringLiteral("/\ufffdt\ufffd.zod");
    QTest::newRow("lone continuation byte")
        << QByteArray("/\x80.zod") << QStringLiteral("/\ufffd.zod");
    QTest::newRow("overlong slash") << QByteArray("/a\xc0\xaf"
                                                  "b.zod")
                                    << QStringLiteral("/a\ufffd\ufffdb.zod");
    QTest::newRow("UTF-8 of a surrogate")
        << QByteArray("/\xed\xb2\x80.zod") << QStringLiteral("/\ufffd\ufffd\ufffd.zod");
    QTest::newRow("cut short at the end")
        << QByteArray("/ann.zod\xe2\x82") << QStringLiteral("/ann.zod\ufffd\ufffd");
}

// Every name the file system may hold comes back as the same bytes, and is shown as a file
// manager shows it.
void ReadingFileFormatTest::fileNamesKeepTheirBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = FileNameFromNative(bytes);
    // FileNameFromNative must keep enough of invalid bytes for NativeFileName to restore them
    // exactly. DisplayedFileName may differ from that name, as the Latin-1 row shows with its
    // replacement characters.
    QCOMPARE(NativeFileName(name), bytes);
    QCOMPARE(DisplayedFileName(name), shown);
}
#endif

QTEST_GUILESS_MAIN(ReadingFileFormatTest)
#include "tst_readingfileformat.moc"
