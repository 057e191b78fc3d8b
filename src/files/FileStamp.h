#pragma once

#include <optional>

#include <QString>

// What tells one state of a file from another: which file the name points at, its size and
// when it was last written. A save replaces the file, so even a save of the same size in the
// same instant by another program shows.
struct FileStamp
{
    unsigned long long inode = 0;
    unsigned long long device = 0;
    long long size = 0;
    long long modifiedNs = 0;

    // Nothing when there is no file of that name.
    static std::optional<FileStamp> Of(const QString& path);
    bool operator==(const FileStamp&) const = default;
};
