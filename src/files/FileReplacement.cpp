#include "files/FileReplacement.h"

#include <cerrno>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FileCalls.h"

namespace
{
constexpr int kNameMax = 255;
constexpr int kRandomLength = 6;
// A temporary file is hidden and says whose it is, so that no file of the user's is ever
// taken for one: ".NAME.daubrix-XXXXXX".
const QString kMark = QStringLiteral(".daubrix-");

// Long names leave no room for the ending: such a file's temporaries take a short name made
// from the file's own, so that they can still be told apart and cleaned up.
QString TemporaryStem(const QString& fileName)
{
    if (1 + QFile::encodeName(fileName).size() + kMark.size() + kRandomLength <= kNameMax)
        return QLatin1Char('.') + fileName;
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(fileName), QCryptographicHash::Sha1);
    return QLatin1Char('.') + QString::fromLatin1(hash.toHex().left(16));
}

QString RandomPart()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < kRandomLength; ++i)
        part += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
    return part;
}

// The target itself when it is a symbolic link's target or not there yet; empty when an
// existing target is not a regular file.
QString ResolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        return QFileInfo(target).exists() && !QFileInfo(target).isFile() ? QString() : target;
    }
    if (info.exists() && !info.isFile())
        return {};
    return info.absoluteFilePath();
}

// A new file beside the target, open for writing, with the rights the target has (or the
// user's usual rights for a new file).
int CreateTemporary(const QString& target, QString& temporary)
{
    const QFileInfo info(target);
    const QString stem = info.dir().filePath(TemporaryStem(info.fileName()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + kMark + RandomPart();
        const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            struct stat old{};
            if (fd >= 0 && ::stat(QFile::encodeName(target).constData(), &old) == 0)
                ::fchmod(fd, old.st_mode & 07777);
            return fd;
        }
    }
    return -1;
}

bool WriteAll(const FileCalls& calls, int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = calls.write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// Sync, close and rename, each checked; the temporary file goes on any failure.
bool Finish(const FileCalls& calls, int fd, bool written, const QString& temporary, const QString& target)
{
    const bool synced = written && calls.fdatasync(fd) == 0;
    const bool closed = calls.close(fd) == 0;
    const bool renamed = synced && closed
        && calls.rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0;
    if (!renamed)
        ::unlink(QFile::encodeName(temporary).constData());
    return renamed;
}
} // namespace

bool FileReplacement::Write(const QString& path, const QByteArray& bytes)
{
    const QString target = ResolvedTarget(path);
    if (target.isEmpty())
        return false;
    QString temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0)
        return false;
    const FileCalls& calls = FileCalls::Current();
    return Finish(calls, fd, WriteAll(calls, fd, bytes), temporary, target);
}

bool FileReplacement::MoveIntoPlace(const QString& written, const QString& path)
{
    const QString target = ResolvedTarget(path);
    const int fd = ::open(QFile::encodeName(written).constData(), O_RDONLY | O_CLOEXEC);
    if (target.isEmpty() || fd < 0) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(QFile::encodeName(written).constData());
        return false;
    }
    return Finish(FileCalls::Current(), fd, true, written, target);
}

QString FileReplacement::TemporaryPattern(const QString& path)
{
    return QStringLiteral("^%1%2[A-Za-z0-9]{%3}$")
        .arg(QRegularExpression::escape(TemporaryStem(QFileInfo(path).fileName())),
             QRegularExpression::escape(kMark))
        .arg(kRandomLength);
}

void FileReplacement::RemoveStrayTemporaries(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    const QRegularExpression pattern(TemporaryPattern(path));
    const QDateTime written = file.lastModified();
    const QFileInfoList entries = file.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (pattern.match(entry.fileName()).hasMatch() && entry.lastModified() < written)
            QFile::remove(entry.absoluteFilePath());
    }
}
