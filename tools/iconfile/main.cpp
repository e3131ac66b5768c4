// solvane_iconfile <icon file> <png>...: writes a Windows icon file holding each PNG picture as it
// is, one size each. Windows reads PNG pictures in icon files, so every pixel stays as drawn.

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QtEndian>

#include <cstdio>

namespace {

struct Picture {
    QSize size;
    QByteArray bytes;
};

void AppendLittleEndian16(QByteArray& out, quint16 value) {
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof(little));
}

void AppendLittleEndian32(QByteArray& out, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof(little));
}

// An icon file: a header, a directory entry for each picture, then the pictures.
QByteArray IconFile(const QList<Picture>& pictures) {
    constexpr int headerSize = 6;
    constexpr int entrySize = 16;
    QByteArray out;
    AppendLittleEndian16(out, 0);
    AppendLittleEndian16(out, 1); // an icon, not a cursor
    AppendLittleEndian16(out, quint16(pictures.size()));
    quint32 offset = quint32(headerSize + entrySize * pictures.size());
    for (const Picture& picture : pictures) {
        // A side of 256 is written as 0.
        out.append(char(picture.size.width() & 0xff));
        out.append(char(picture.size.height() & 0xff));
        out.append(char(0)); // no palette
        out.append(char(0));
        AppendLittleEndian16(out, 1);  // colour planes
        AppendLittleEndian16(out, 32); // bits per pixel
        AppendLittleEndian32(out, quint32(picture.bytes.size()));
        AppendLittleEndian32(out, offset);
        offset += quint32(picture.bytes.size());
    }
    for (const Picture& picture : pictures)
        out.append(picture.bytes);
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: solvane_iconfile <icon file> <png>...\n");
        return 2;
    }
    QList<Picture> pictures;
    for (const QString& name : arguments.mid(2)) {
        QFile file(name);
        const QSize size = QImageReader(name, "png").size();
        if (!file.open(QIODevice::ReadOnly) || size.isEmpty() || size.width() > 256 ||
            size.height() > 256) {
            std::fprintf(stderr, "not a PNG picture of at most 256 x 256: %s\n", qPrintable(name));
            return 1;
        }
        pictures.append({size, file.readAll()});
    }
    QFile out(arguments.at(1));
    if (!out.open(QIODevice::WriteOnly) || out.write(IconFile(pictures)) < 0 || !out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
