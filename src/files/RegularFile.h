#pragma once

#include <QByteArray>
#include <QString>

// Reading a whole file for one of the program's readers. Only regular files are read (a
// device or a pipe could give bytes without end, or none while it blocks), never more than
// the size the file had when it was opened, and never a file larger than the reader's limit.
class RegularFile
{
public:
    enum class Error {
        None,
        CannotOpen, // missing, no rights, or a read failed
        NotAFile,   // a folder, a device, a pipe, a socket
        TooLarge,   // larger than the reader's limit
    };

    static Error Read(const QString& path, qint64 limit, QByteArray& bytes);
    // The first `count` bytes at most, of a file of any size.
    static Error ReadStart(const QString& path, qint64 count, QByteArray& bytes);
    // True when the path names a regular file (or a link to one) that can be opened.
    static bool IsReadable(const QString& path);
};
