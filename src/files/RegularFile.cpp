/*
 * Opens a path without blocking, checks with `fstat` on the open descriptor that it is a regular
 * file, and reads its bytes up to a limit. `Read` refuses a file above the limit as TooLarge,
 * while `ReadStart` cuts the read at the limit instead. Both go through `ReadWith`, which clears
 * the output first, closes the descriptor once opened, and turns a failed allocation into
 * TooLarge.
 */
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Not blocking, so that opening a pipe with no writer returns at once.
int OpenForReading(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

// Loops because `read` may return fewer bytes than asked for. An interrupted call is retried, and
// reaching end of file before `size` bytes counts as a failure.
bool ReadExactly(int fd, char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, data, size_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false; // an error, or the file shrank under us
        data += got;
        size -= got;
    }
    return true;
}

enum class Beyond { Refuse, Cut };

// The checks run on the open descriptor, not the path, so the file that is checked is the one that
// is read even if the name is replaced in between.
RegularFile::Error ReadOpened(int fd, qint64 limit, Beyond beyond, QByteArray& bytes)
{
    struct stat info{};
    if (::fstat(fd, &info) != 0)
        return RegularFile::Error::CannotOpen;
    if (!S_ISREG(info.st_mode))
        return RegularFile::Error::NotAFile;
    if (info.st_size > limit && beyond == Beyond::Refuse)
        return RegularFile::Error::TooLarge;
    // Under Cut with a limit of 100, a 250-byte file gives 100 bytes and a 40-byte file gives 40.
    const qint64 size = std::min<qint64>(info.st_size, limit);
    bytes.resize(qsizetype(size));
    if (!ReadExactly(fd, bytes.data(), size)) {
        bytes.clear();
        return RegularFile::Error::CannotOpen;
    }
    return RegularFile::Error::None;
}

RegularFile::Error ReadWith(const QString& path, qint64 limit, Beyond beyond, QByteArray& bytes)
{
    bytes.clear();
    const int fd = OpenForReading(path);
    if (fd < 0)
        return RegularFile::Error::CannotOpen;
    RegularFile::Error error = RegularFile::Error::CannotOpen;
    try {
        error = ReadOpened(fd, limit, beyond, bytes);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        error = RegularFile::Error::TooLarge;
    }
    ::close(fd);
    return error;
}
} // namespace

RegularFile::Error RegularFile::Read(const QString& path, qint64 limit, QByteArray& bytes)
{
    return ReadWith(path, limit, Beyond::Refuse, bytes);
}

RegularFile::Error RegularFile::ReadStart(const QString& path, qint64 count, QByteArray& bytes)
{
    return ReadWith(path, count, Beyond::Cut, bytes);
}

bool RegularFile::IsReadable(const QString& path)
{
    const int fd = OpenForReading(path);
    if (fd < 0)
        return false;
    struct stat info{};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}
