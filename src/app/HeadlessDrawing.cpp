/*
 * Keeps one drawing without a window: a shape table, the document built on it, a canvas and a
 * background host for that canvas. The constructor links the document back to this object for
 * background JPEG work and collects its load messages. LoadShapes must succeed before Open makes
 * sense, and OpenWithShapes runs both in that order; Save and Render then work on what Open
 * loaded.
 */
#include "app/HeadlessDrawing.h"

#include "app/DocumentManager.h"
#include "app/FileErrorMessages.h"
#include "app/HeadlessOutput.h"
#include "app/ImageErrorMessages.h"
#include "app/StartupMessages.h"
#include "files/FileReplacement.h"
#include "files/RegularFile.h"

HeadlessDrawing::HeadlessDrawing(std::optional<quint32> seed)
{
    // Without a seed the generator keeps its own starting state.
    if (seed)
        m_random.Seed(*seed);
    // The document calls this object to encode and decode its background JPEG; both calls go on to
    // m_host, which works on the canvas.
    m_doc.SetBackgroundHost(this);
    // Messages raised while loading are kept and become Open's message on success.
    m_doc.Records().SetMessageSink([this](const UserMessage& m) { m_messages << m.text; });
}

bool HeadlessDrawing::LoadShapes(const QString& programFolder, QString& message)
{
    QStringList problems;
    m_shapes.Discover(programFolder, [&](const QString& text) { problems << text; });
    // No shape found adds the not-found text; otherwise every shape is prepared.
    if (m_shapes.Count() == 0)
        problems << ShapesNotFoundText();
    else
        m_shapes.PrepareAll();
    message = problems.join(QLatin1Char('\n'));
    // True with at least one shape, even when the message also lists problems.
    return m_shapes.Count() > 0;
}

bool HeadlessDrawing::Open(const QString& path, QString& message)
{
    // The same limit as the window's Open.
    QByteArray bytes;
    // Any read failure, a file above kMaxFileSize included, is reported as CannotOpen.
    if (RegularFile::Read(path, DocumentManager::kMaxFileSize, bytes) != RegularFile::Error::None) {
        message = FileErrorMessage(LoadError::CannotOpen).text;
        return false;
    }
    const LoadError error = m_doc.Load(bytes);
    message = error == LoadError::None ? m_messages.join(QLatin1Char('\n')) : FileErrorMessage(error).text;
    // The canvas is updated whether loading succeeded or not.
    m_canvas.InitialUpdate();
    return error == LoadError::None;
}

bool HeadlessDrawing::Save(const QString& path, QString& message)
{
    SavedDrawing saved = m_doc.Save();
    // The file is written only when the document saved; a failed write turns into CannotWrite.
    if (saved.ok() && !FileReplacement::Write(path, saved.bytes))
        saved.error = SaveError::CannotWrite;
    if (!saved.ok())
        message = FileErrorMessage(saved.error).text;
    return saved.ok();
}

bool HeadlessDrawing::DecodeBackgroundJpeg(const QByteArray& jpeg, UserMessage& failure)
{
    const ImageStatus read = m_host.DecodeBackgroundJpeg(jpeg);
    // Set even on success, when it holds an empty text.
    failure = ImageErrorMessage(read);
    return read.ok();
}

QImage HeadlessDrawing::Render() const
{
    return m_canvas.RenderAll();
}

bool HeadlessDrawing::OpenWithShapes(const QString& programFolder, const QString& path)
{
    QString message;
    if (LoadShapes(programFolder, message) && Open(path, message))
        return true;
    // The message of whichever step failed; Open is not tried when LoadShapes fails.
    PrintErr(message);
    return false;
}
