/*
 * Fills a FileStamp from `stat` on the path's locally encoded name, gives nothing when `stat`
 * fails, and joins the modification time into one nanosecond count.
 */
#include "files/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

std::optional<FileStamp> FileStamp::Of(const QString& path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    // For example, 3 s and 5 ns give 3000000005.
    return FileStamp{static_cast<unsigned long long>(info.st_ino), static_cast<unsigned long long>(info.st_dev),
                     static_cast<long long>(info.st_size),
                     static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}
