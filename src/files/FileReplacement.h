#pragma once

#include <QByteArray>
#include <QString>

// The one way the program puts a file on the disk: the bytes go into a temporary file in
// the same folder, which is synced, closed and renamed over the old file. A failure at any
// of those steps (a full disk, a failing write, sync, close or rename) removes the
// temporary file and leaves the old file byte for byte as it was.
namespace FileReplacement
{
// False when the file could not be written whole; an existing file other than a regular
// file (a device, a pipe, a folder) is never replaced.
bool Write(const QString& path, const QByteArray& bytes);

// Puts a file that a library has written beside the target (a movie) into place the same
// way: synced, closed, renamed. On failure the written file is removed.
bool MoveIntoPlace(const QString& written, const QString& path);

// Temporary files of an earlier write of `path` that never reached the rename (the program
// was killed) and are older than the file itself: they hold nothing the file lacks.
void RemoveStrayTemporaries(const QString& path);

// The name pattern of this file's temporary files, for the tests.
QString TemporaryPattern(const QString& path);
} // namespace FileReplacement
