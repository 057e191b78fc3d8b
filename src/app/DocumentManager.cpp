/*
 * Owns the open drawings and moves them between memory and files. Open and OpenCopy read a whole
 * file through ReadDocument into a document made by the factory. Save writes the document's bytes
 * through FileReplacement and stamps the file, so a later save can tell whether someone else
 * changed it. Paths are kept in canonical form, so Find and the open-elsewhere check match the
 * same file reached by different names. The listener hears title and modified changes; the watcher
 * hears every change, save and close.
 */
#include "app/DocumentManager.h"

#include <algorithm>
#include <optional>

#include <QFile>
#include <QFileInfo>

#include "files/FileReplacement.h"
#include "files/RegularFile.h"

namespace
{
// canonicalFilePath is empty for a file that does not exist, such as before a first save, so the
// absolute path stands in then.
QString CanonicalOrClean(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

// The whole file, or nothing when it cannot be read or is larger than any drawing can be.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 limit)
{
    QByteArray bytes;
    if (RegularFile::Read(path, limit, bytes) != RegularFile::Error::None)
        return std::nullopt;
    return bytes;
}
} // namespace

DocumentManager::DocumentManager(Factory factory) : m_factory(std::move(factory)) {}

DocumentManager::Drawing& DocumentManager::New(QSize size)
{
    auto drawing = std::make_unique<Drawing>();
    drawing->document = m_factory();
    drawing->document->InitNew(size);
    // Pre-increment: the first untitled drawing is "Daubrix1".
    drawing->title = QStringLiteral("Daubrix%1").arg(++m_untitledCount);
    m_drawings.push_back(std::move(drawing));
    return *m_drawings.back();
}

DocumentManager::OpenResult DocumentManager::Open(const QString& path)
{
    const QString absolute = CanonicalOrClean(path);
    // A file already open returns its existing drawing; no second copy is read.
    if (Drawing* open = Find(absolute))
        return {open, {}};
    std::unique_ptr<DrawingDocument> document;
    FileReplacement::RemoveStrayTemporaries(absolute);
    // The stamp is taken before reading, so a change made during the read still counts as changed
    // on disk at the next save.
    const std::optional<FileStamp> stamp = FileStamp::Of(absolute);
    if (const LoadError error = ReadDocument(absolute, document); error != LoadError::None)
        return {nullptr, error};
    auto drawing = std::make_unique<Drawing>();
    drawing->document = std::move(document);
    TakePath(*drawing, absolute);
    drawing->stamp = stamp;
    m_drawings.push_back(std::move(drawing));
    return {m_drawings.back().get(), {}};
}

DocumentManager::OpenResult DocumentManager::OpenCopy(const QString& copyPath,
                                                      const QString& originalPath,
                                                      const QString& title)
{
    std::unique_ptr<DrawingDocument> document;
    if (const LoadError error = ReadDocument(copyPath, document); error != LoadError::None)
        return {nullptr, error};
    auto drawing = std::make_unique<Drawing>();
    drawing->document = std::move(document);
    drawing->path = originalPath;
    drawing->title = title;
    // Marked modified because its contents are in no file of the user's. title.mid(7) drops the
    // seven letters of "Daubrix": "Daubrix3" raises the count to 3, so the next New is "Daubrix4".
    // A non-numeric rest reads as 0 and changes nothing.
    drawing->modified = true;
    // A recovered "Daubrix3" keeps its name; the next new drawing is not called so as well.
    if (originalPath.isEmpty() && title.startsWith(QLatin1String("Daubrix")))
        m_untitledCount = std::max(m_untitledCount, title.mid(7).toInt());
    m_drawings.push_back(std::move(drawing));
    // Its changes are in no file of the user's: they want a copy of this run.
    Watch(*m_drawings.back(), Event::Changed);
    return {m_drawings.back().get(), {}};
}

LoadError DocumentManager::ReadDocument(const QString& path, std::unique_ptr<DrawingDocument>& document)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxFileSize);
    if (!bytes)
        return LoadError::CannotOpen;
    // A fresh document for each read. On failure the callers drop it, so no half-read drawing is
    // kept.
    document = m_factory();
    return document->Read(*bytes);
}

DocumentManager::SaveResult DocumentManager::Save(Drawing& drawing, const QString& path, Overwrite overwrite)
{
    // Absolute but not canonical, since the target may not exist yet; Find canonicalizes on its
    // own.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Refused only when another drawing holds the path; a drawing saving to its own path passes.
    if (const Drawing* holder = Find(absolute); holder && holder != &drawing)
        return {&drawing, SaveError::OpenElsewhere};
    if (overwrite == Overwrite::IfUnchanged && ChangedOnDisk(drawing, absolute))
        return {&drawing, SaveError::ChangedOnDisk};
    const SavedDrawing saved = drawing.document->Write();
    if (!saved.ok())
        return {&drawing, saved.error};
    FileReplacement::RemoveStrayTemporaries(absolute);
    if (!FileReplacement::Write(absolute, saved.bytes))
        return {&drawing, SaveError::CannotWrite};
    // The path is taken only after the write succeeded, so a failed Save As keeps the old path and
    // title. It also enters the recent files.
    TakePath(drawing, CanonicalOrClean(absolute));
    // The next IfUnchanged save compares against the file as written here.
    drawing.stamp = FileStamp::Of(drawing.path);
    SetModified(drawing, false);
    // SetModified notifies only when the flag flips, so this call also covers a Save As that
    // changed only the title.
    Notify(drawing);
    Watch(drawing, Event::Saved);
    return {&drawing, {}};
}

// Only the drawing's own file counts: another file of that name was never read by it.
bool DocumentManager::ChangedOnDisk(const Drawing& drawing, const QString& absolute) const
{
    // Untitled, unstamped, or saving to another path: there is nothing to compare, so the save
    // goes ahead.
    if (drawing.path.isEmpty() || !drawing.stamp || CanonicalOrClean(absolute) != drawing.path)
        return false;
    const std::optional<FileStamp> now = FileStamp::Of(drawing.path);
    // A file that can no longer be stamped, such as one that was deleted, counts as unchanged.
    return now && *now != *drawing.stamp;
}

void DocumentManager::Close(Drawing& drawing)
{
    // The watcher is told while the drawing still exists; the erase below destroys it.
    Watch(drawing, Event::Closed);
    std::erase_if(m_drawings, [&](const auto& held) { return held.get() == &drawing; });
}

void DocumentManager::SetModified(Drawing& drawing, bool modified)
{
    // The watcher hears Changed at every call, even when the flag is already set; the listener
    // hears only a flip.
    if (modified)
        Watch(drawing, Event::Changed);
    if (drawing.modified == modified)
        return;
    drawing.modified = modified;
    Notify(drawing);
}

DocumentManager::Drawing* DocumentManager::Find(const QString& path)
{
    const QString absolute = CanonicalOrClean(path);
    // Untitled drawings have an empty path and never match.
    for (const auto& drawing : m_drawings) {
        if (!drawing->path.isEmpty() && drawing->path == absolute)
            return drawing.get();
    }
    return nullptr;
}

void DocumentManager::Notify(Drawing& drawing)
{
    if (m_listener)
        m_listener(drawing);
}

void DocumentManager::Watch(Drawing& drawing, Event event)
{
    if (m_watcher)
        m_watcher(drawing, event);
}

void DocumentManager::TakePath(Drawing& drawing, const QString& path)
{
    drawing.path = path;
    drawing.title = QFileInfo(path).fileName();
    // Open and Save both come through here into the recent files; OpenCopy sets its path directly
    // and does not.
    m_recent.Add(path);
}
