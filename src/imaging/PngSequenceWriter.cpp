/*
 * Writes a movie as numbered PNG files in one folder. Start makes the folder or clears out the old
 * frames in it, Add writes each frame under the next number, and Abandon deletes the frames this
 * writer wrote, plus the folder if this writer made it. The list of written paths doubles as the
 * frame counter.
 */
#include "imaging/PngSequenceWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "imaging/ImageFileWriter.h"

QString PngSequenceWriter::FrameName(int number)
{
    // Padded to five digits with zeros: 7 gives frame00007.png.
    return QStringLiteral("frame%1.png").arg(number, 5, 10, QLatin1Char('0'));
}

QStringList PngSequenceWriter::FramesIn(const QString& folder)
{
    // Exactly five digits, so only names that FrameName makes for 1 to 99999 match, and the
    // folder's other files are left out.
    static const QRegularExpression frame(QStringLiteral("^frame\\d{5}\\.png$"));
    return QDir(folder).entryList(QDir::Files).filter(frame);
}

ImageStatus PngSequenceWriter::Start(QSize, int)
{
    const ImageStatus failed = ImageStatus::Failure(ImageError::CannotWrite);
    QDir folder(m_folder);
    if (!folder.exists()) {
        if (!QDir().mkpath(m_folder))
            return failed;
        // Noted so that Abandon removes only a folder this writer created.
        m_madeFolder = true;
    }
    // Any old frame that cannot be removed fails the start, so stale frames are never mixed into
    // the new movie.
    for (const QString& old : FramesIn(m_folder))
        if (!folder.remove(old))
            return failed;
    return ImageStatus::Success();
}

ImageStatus PngSequenceWriter::Add(const QImage& frame)
{
    // Numbered from the count of frames written so far, so a failed Add leaves its number for the
    // next frame.
    const QString path = QDir(m_folder).filePath(FrameName(int(m_written.size()) + 1));
    const ImageStatus status = WriteImageFile(path, frame, 100);
    if (status.ok())
        m_written << path;
    return status;
}

void PngSequenceWriter::Abandon()
{
    for (const QString& path : m_written)
        QFile::remove(path);
    m_written.clear();
    // rmdir removes only an empty folder, so a folder that still holds other files stays.
    if (m_madeFolder)
        QDir().rmdir(m_folder);
}
