#include "imaging/PictureFile.h"

#include "imaging/JpegFile.h"
#include "imaging/PictureOverPaper.h"

#include "files/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The kinds the open dialogs name, in the order they list them; Qt's format names say
// whether this machine reads them.
struct PictureKindName
{
    const char* label;
    const char* format;
    QStringList suffixes;
};

const std::vector<PictureKindName>& NamedKinds()
{
    static const std::vector<PictureKindName> kinds = {
        {"BMP files", "bmp", {QStringLiteral("bmp"), QStringLiteral("dib")}},
        {"JPEG files", "jpeg",
         {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("jfif")}},
        {"PNG files", "png", {QStringLiteral("png")}},
        {"GIF files", "gif", {QStringLiteral("gif")}},
        {"TIFF files", "tiff", {QStringLiteral("tif"), QStringLiteral("tiff")}},
        {"WebP files", "webp", {QStringLiteral("webp")}},
        {"HEIF files", "heif", {QStringLiteral("heif"), QStringLiteral("heic")}},
        {"AVIF files", "avif", {QStringLiteral("avif")}},
    };
    return kinds;
}

bool ProgramReads(const PictureKindName& kind)
{
    // BMP and JPEG have the program's own readers.
    const QByteArray format(kind.format);
    return format == "bmp" || format == "jpeg" || QImageReader::supportedImageFormats().contains(format);
}

// Qt's formats that no named kind covers (icons, Netpbm, Targa ...), each by its own name.
QStringList OtherQtSuffixes()
{
    QStringList named;
    for (const PictureKindName& kind : NamedKinds())
        named << kind.suffixes;
    QStringList others;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        if (!named.contains(suffix) && !others.contains(suffix))
            others << suffix;
    }
    return others;
}

QString Patterns(const QStringList& suffixes)
{
    QStringList patterns;
    for (const QString& suffix : suffixes)
        patterns << QStringLiteral("*.") + suffix;
    return patterns.join(u' ');
}

enum class PictureKind
{
    Bmp,
    Jpeg,
    Other, // whatever Qt's plugins make of it
};

bool HasBmpName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
}

bool IsJpegSuffix(const QString& suffix)
{
    for (const PictureKindName& kind : NamedKinds()) {
        if (QByteArray(kind.format) == "jpeg")
            return kind.suffixes.contains(suffix);
    }
    return false;
}

PictureKind KindOf(const QString& path)
{
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(2) : QByteArray();
    if (head == "BM")
        return PictureKind::Bmp;
    if (head == "\xFF\xD8")
        return PictureKind::Jpeg;
    if (file.isOpen() && file.seek(0) && !QImageReader::imageFormat(&file).isEmpty())
        return PictureKind::Other;
    // No kind in the bytes: the name decides which reader says what is wrong.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return PictureKind::Bmp;
    if (IsJpegSuffix(suffix) || !PictureFileSuffixes().contains(suffix))
        return PictureKind::Jpeg;
    return PictureKind::Other;
}

// Reads through Qt's image readers: `format` names the kind, or is empty to let the bytes
// tell. The size is checked before any pixel memory is taken.
ImageStatus ReadWithQt(const QString& path, const QByteArray& format, QImage& picture)
{
    // Qt's own limit (128 MB) is below the program's: one limit, the program's.
    QImageReader::setAllocationLimit(int((kMaxPicturePixels * 4) >> 20) + 1);
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels)
        return ImageStatus::Failure(ImageError::TooLarge);
    picture = reader.read();
    if (picture.isNull())
        return ImageStatus::Failure(ImageError::Unreadable);
    return ImageStatus::Success();
}

ImageStatus ReadAnyKind(const QString& path, QImage& picture)
{
    switch (KindOf(path)) {
    case PictureKind::Bmp:
        return ReadWithQt(path, "bmp", picture);
    case PictureKind::Jpeg:
        return ReadJpegFile(path, picture);
    case PictureKind::Other:
        break;
    }
    return ReadWithQt(path, {}, picture);
}

} // namespace

QStringList PictureFileSuffixes()
{
    QStringList suffixes;
    for (const PictureKindName& kind : NamedKinds()) {
        if (ProgramReads(kind))
            suffixes << kind.suffixes;
    }
    return suffixes + OtherQtSuffixes();
}

QString PictureFileFilter()
{
    QStringList filters{QStringLiteral("All Supported Formats (") + Patterns(PictureFileSuffixes()) + u')'};
    for (const PictureKindName& kind : NamedKinds()) {
        if (ProgramReads(kind))
            filters << QLatin1String(kind.label) + QStringLiteral(" (") + Patterns(kind.suffixes) + u')';
    }
    const QStringList others = OtherQtSuffixes();
    if (!others.isEmpty())
        filters << QStringLiteral("Other pictures (") + Patterns(others) + u')';
    filters << QStringLiteral("All files (*)");
    return filters.join(QStringLiteral(";;"));
}

ImageStatus ReadPictureFile(const QString& path, QImage& picture, QRgb paper)
{
    picture = QImage();
    // A device or a pipe is not read at all, and fails as a missing file of its name would.
    if (!RegularFile::IsReadable(path))
        return ImageStatus::Failure(HasBmpName(path) ? ImageError::Unreadable : ImageError::CannotOpen);
    QImage read;
    const ImageStatus status = ReadAnyKind(path, read);
    if (!status.ok())
        return status;
    picture = PictureOverPaper(read, paper);
    if (picture.isNull())
        return ImageStatus::Failure(ImageError::TooLarge);
    return status;
}
