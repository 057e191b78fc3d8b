/*
 * File helpers for palettes: reads capped at a size limit, whole-file writes through
 * FileReplacement, and the paths of a last-run file. That file is written in the user's
 * application data folder, and read from there or else from the program's folder.
 */
#include "color/PaletteFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/FileReplacement.h"
#include "files/RegularFile.h"

namespace PaletteFiles {

std::optional<QByteArray> ReadSmallFile(const QString& path)
{
    QByteArray bytes;
    // Any error from ReadStart gives nullopt; the limit passed is kMaxFileSize + 1, one more than
    // the maximum.
    if (RegularFile::ReadStart(path, kMaxFileSize + 1, bytes) != RegularFile::Error::None)
        return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    return FileReplacement::Write(path, bytes);
}

QString LastRunWritePath(const QString& fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder is created first so the write can succeed on a first run; whether mkpath
    // succeeded is not checked.
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}

QString LastRunReadPath(const QString& fileName, const QString& programFolder)
{
    const QString own = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                            .filePath(fileName);
    // The user's own copy comes first; otherwise the program folder's path is returned, whether or
    // not that file exists.
    if (QFileInfo::exists(own))
        return own;
    return QDir(programFolder).filePath(fileName);
}

} // namespace PaletteFiles
