/*
 * Keeps the drawing image, an undo snapshot and the background picture, and brings the drawing to
 * the document's history position by replaying glob records. m_historyPosition is where the
 * picture should stand and m_pendingCount how many globs before it are still unpainted; AdvanceTo,
 * Regenerate, RegenerateFromUndo, PreviewAt and EndPreview only set these counts and flags, and
 * Paint does the replay. Each paint first checks the keyframes (saved pictures with their replay
 * colours) against changed records and paper, then either paints a preview or replays what is
 * pending, starting from a keyframe, the undo snapshot or a cleared canvas. A PaintReport tells
 * the window whether to copy the whole image or only the globs' rectangles.
 */
#include "view/DrawingCanvas.h"

#include <algorithm>
#include <climits>

#include <QPainter>

#include "imaging/PaddedImage.h"
#include "model/CDaubrixDoc.h"
#include "shapes/ShapeTable.h"
#include "edit/StatusSink.h"

namespace {

QColor ToQColor(RgbColor c) { return QColor(RgbRed(c), RgbGreen(c), RgbBlue(c)); }

} // namespace

DrawingCanvas::DrawingCanvas(CDaubrixDoc& doc, const ShapeTable& shapes)
    : m_doc(doc), m_shapes(shapes), m_replayColors(shapes)
{
}

void DrawingCanvas::InitialUpdate()
{
    // The history position starts at the end of the records.
    m_historyPosition = m_doc.Records().GlobCount();
}

QSize DrawingCanvas::Size() const
{
    return QSize(m_doc.Records().DrawingWidth(), m_doc.Records().DrawingHeight());
}

void DrawingCanvas::SetBackground(const QImage& bitmap, QPoint offset)
{
    // Stored as RGB32, the format the drawing uses.
    m_background = bitmap.convertToFormat(QImage::Format_RGB32);
    m_backgroundOffset = offset;
}

void DrawingCanvas::RemoveBackground()
{
    m_background = QImage();
    m_backgroundOffset = QPoint();
}

void DrawingCanvas::AdvanceTo(int position)
{
    // Moving from 10 to 15 adds 5 globs to what the next paint replays.
    m_pendingCount += position - m_historyPosition;
    m_historyPosition = position;
}

void DrawingCanvas::ClearCanvas(QImage& image) const
{
    // The background colour is filled first; Source composition makes the picture's pixels replace
    // it rather than blend.
    image.fill(ToQColor(m_doc.BackgroundColor()));
    if (m_doc.HasBackgroundImage() && !m_background.isNull()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(m_backgroundOffset, m_background);
    }
}

void DrawingCanvas::CopyToUndoImage()
{
    CopyPixels(m_drawing, m_undo);
    // The snapshot now stands for the records below the current history position.
    m_undoBase = m_historyPosition;
}

void DrawingCanvas::RebuildUndoImage(StatusSink* status)
{
    StatusSink quiet;
    StatusSink& sink = status ? *status : quiet;
    ClearCanvas(m_undo);
    // With a base of 0 the snapshot is just the empty canvas.
    if (m_undoBase <= 0)
        return;
    sink.SetWaitCursor(true);
    const QString saved = sink.StatusText();
    sink.SetStatusText(QStringLiteral("Rebuilding Undo Image, Please wait..."));
    // Progress shows only when every exceeds 10, that is from 1,100 globs on: with 5,000, every is
    // 50 and the text updates every 50 globs, about 1% each.
    const int every = m_undoBase / 100;
    // Each glob adds its share, so the total reaches 100 after the last.
    const float share = 100.0f / float(m_undoBase);
    float progress = 0;
    int i = 0;
    ReplayColors colors(m_shapes);
    Replay(colors, m_undo).Run(0, m_undoBase, [&](const QRect&) {
        progress += share;
        if (every > 10 && i % every == 0)
            sink.SetProgressText(QString::asprintf("%2d%%", int(progress)));
        ++i;
    });
    // A single space clears the progress text.
    sink.SetProgressText(QStringLiteral(" "));
    sink.SetWaitCursor(false);
    sink.SetStatusText(saved);
}

void DrawingCanvas::RegenerateFromUndo()
{
    m_replayFromUndo = true;
    // Only the globs from the snapshot up to the history position are to be replayed; the flag
    // also keeps the next paint from asking for a whole-image copy at the end.
    m_pendingCount = m_historyPosition - m_undoBase;
    m_regenerateRequest = true;
    m_waitCursor = true;
}

void DrawingCanvas::Regenerate()
{
    // Everything up to the history position is to be replayed, though the paint may still start
    // from a keyframe.
    m_pendingCount = m_historyPosition;
    m_regenerateRequest = true;
    m_waitCursor = true;
}

void DrawingCanvas::RedrawAtHistoryPosition()
{
    // Below the undo base the snapshot is ahead of the target and cannot be a starting point.
    if (m_historyPosition < m_undoBase)
        Regenerate();
    else
        RegenerateFromUndo();
}

void DrawingCanvas::CreateImages()
{
    m_drawing = NewPaddedImage(Size());
    m_drawing.fill(Qt::black);
    // The undo image starts as a copy of the blank drawing, the same size and padding.
    CopyPixels(m_drawing, m_undo);
}

PaperKey DrawingCanvas::Paper() const
{
    // Everything under the globs; a keyframe painted on another paper no longer matches.
    return PaperKey{m_doc.BackgroundColor(), m_doc.HasBackgroundImage(), m_background.cacheKey(), m_backgroundOffset,
                    Size()};
}

bool DrawingCanvas::ResumeFromKeyframe()
{
    const int start = qMax(0, m_historyPosition - m_pendingCount);
    // A keyframe at or below the target spares replaying from the start; the picture, colours and
    // pending count all restart from its position.
    const KeyframeStore::Keyframe* keyframe = m_keyframes.Best(start, m_historyPosition);
    if (!keyframe)
        return false;
    CopyPixels(keyframe->image, m_drawing);
    m_replayColors = keyframe->colors;
    m_replayedTo = keyframe->position;
    m_pendingCount = m_historyPosition - keyframe->position;
    return true;
}

void DrawingCanvas::StartRegeneration(PaintReport& report)
{
    m_regenerateRequest = false;
    // With no valid replay point ReplayPending always seeds the colours for its start.
    m_replayedTo = -1; // the records may have changed anywhere: the colours are seeded again
    report.copyAllAtStart = true;
    if (ResumeFromKeyframe())
        return;
    // After RegenerateFromUndo with history 300 and undo base 200 the pending count is 100, so the
    // snapshot is copied and 200 to 300 replayed; after Regenerate the count equals the position
    // and the canvas is cleared.
    if (m_historyPosition != m_pendingCount && m_undoBase != 0 && m_historyPosition >= m_undoBase)
        CopyPixels(m_undo, m_drawing); // continue from the snapshot at the undo base
    else
        ClearCanvas(m_drawing);
}

void DrawingCanvas::ReplayPending(const PaintRequest& request, PaintReport& report)
{
    StatusSink quiet;
    StatusSink& sink = request.status ? *request.status : quiet;
    if (m_waitCursor)
        sink.SetWaitCursor(true);
    const int end = m_historyPosition;
    const int start = qMax(0, end - m_pendingCount);
    // Between strokes the colours carry on where the last paint stopped; anywhere else they
    // are worked out from the records below the start.
    if (start != m_replayedTo)
        SeedColors(m_doc.Records(), m_replayColors, start);
    // After a regeneration the window copies the whole image: the globs' rectangles are not
    // wanted. A long replay keeps keyframes on its way.
    if (report.copyAllAtStart) {
        // The whole image will be copied, so no rectangles are gathered.
        ReplayKeepingKeyframes(start, end);
    } else {
        Replay(m_replayColors, m_drawing).Run(start, end, [&](const QRect& r) {
            if (!r.isEmpty())
                report.AddGlobRect(QRect(r.left(), r.top(), r.width() + 1, r.height() + 1));
        });
    }
    // The next paint that starts here can carry on the colours without seeding them.
    m_replayedTo = end;
    if (m_waitCursor) {
        sink.SetWaitCursor(false);
        m_waitCursor = false;
    }
}

void DrawingCanvas::ReplayKeepingKeyframes(int from, int end)
{
    // Only a replay at least one keyframe spacing long stores keyframes: it runs to each missing
    // stop, captures the picture and colours there, and goes on from it.
    if (end - from >= KeyframeStore::kDefaultMinSpacing) {
        for (int stop : m_keyframes.Missing(from, end, m_doc.Records())) {
            Replay(m_replayColors, m_drawing).Run(from, stop);
            m_keyframes.Capture(stop, m_drawing, m_replayColors, m_doc.Records(), m_shapes);
            from = stop;
        }
    }
    Replay(m_replayColors, m_drawing).Run(from, end);
}

void DrawingCanvas::PreviewAt(int position)
{
    if (!m_previewing) {
        // With nothing left to paint the image holds the history position; otherwise it is
        // not known what it holds, and the preview starts elsewhere.
        const bool settled = !m_firstPaint && !m_regenerateRequest && m_pendingCount == 0;
        // -1 means the image's position is not known, so PreviewStart will not reuse it.
        m_shownPosition = settled && m_replayedTo == m_historyPosition ? m_historyPosition : -1;
        m_previewing = true;
    }
    m_previewEnding = false;
    // Kept within the records: -5 becomes 0, and a target past the end becomes the glob count.
    m_previewTarget = std::clamp(position, 0, m_doc.Records().GlobCount());
}

void DrawingCanvas::EndPreview()
{
    if (!m_previewing)
        return;
    // Whatever the release asked the paint to do, showing the history position from the
    // nearest picture does the same.
    m_previewEnding = true;
    // The preview ends on the history position, which replaces any pending regeneration or replay.
    m_previewTarget = m_historyPosition;
    m_regenerateRequest = m_replayFromUndo = false;
    m_pendingCount = 0;
}

int DrawingCanvas::PreviewStart(int target)
{
    // Restoring a picture costs about as much as replaying this many globs.
    constexpr int kCopyCost = KeyframeStore::kDefaultMinSpacing;
    // The image can be built on only when it holds a position at or below the target and the
    // colours were replayed up to it.
    const bool onShown = m_shownPosition >= 0 && m_shownPosition <= target && m_replayedTo == m_shownPosition;
    // Each start costs the globs left to replay, plus kCopyCost when a picture must be copied:
    // target 1000 shown at 900 costs 100, a keyframe at 950 costs 50 plus kCopyCost and wins only
    // if that is under 100.
    int best = onShown ? target - m_shownPosition : INT_MAX;
    const KeyframeStore::Keyframe* keyframe = m_keyframes.Best(-1, target);
    const bool useKeyframe = keyframe && target - keyframe->position + kCopyCost < best;
    if (useKeyframe)
        best = target - keyframe->position + kCopyCost;
    // The snapshot must also be valid in the document and cheaper than the best so far, keyframe
    // included.
    const bool useUndo = m_undoBase > 0 && m_undoBase <= target && m_doc.IsUndoImageValid()
        && target - m_undoBase + kCopyCost < best;
    if (useUndo) {
        CopyPixels(m_undo, m_drawing);
        SeedColors(m_doc.Records(), m_replayColors, m_undoBase);
        return m_undoBase;
    }
    if (useKeyframe) {
        CopyPixels(keyframe->image, m_drawing);
        m_replayColors = keyframe->colors;
        return keyframe->position;
    }
    // The image already holds this position, so nothing is copied.
    if (onShown)
        return m_shownPosition;
    // With no usable picture the preview replays from the first glob on a cleared canvas.
    ClearCanvas(m_drawing);
    SeedColors(m_doc.Records(), m_replayColors, 0);
    return 0;
}

void DrawingCanvas::PaintPreview(PaintReport& report)
{
    const int target = std::min(m_previewTarget, m_doc.Records().GlobCount());
    // When the image already shows the target nothing is replayed and the window just copies it.
    if (target != m_shownPosition) {
        const int from = PreviewStart(target);
        ReplayKeepingKeyframes(from, target);
        m_replayedTo = m_shownPosition = target;
        report.copyAllAtStart = true;
    } else {
        report.copyAllAtEnd = true;
    }
    // The preview that returned to the history position ends here; later paints replay normally.
    if (m_previewEnding)
        m_previewing = m_previewEnding = false;
}

PaintReport DrawingCanvas::Paint(const PaintRequest& request)
{
    PaintReport report;
    // The first paint makes the images and replays every record.
    if (m_firstPaint) {
        m_firstPaint = false;
        CreateImages();
        CopyToUndoImage();
        m_pendingCount = m_doc.Records().GlobCount();
    }
    // Keyframes are checked before any replay, so none from changed records or another paper is
    // used.
    m_keyframes.Validate(m_doc.Records().TakeChangedFrom(), Paper(), m_shapes);
    if (m_previewing) {
        PaintPreview(report);
        return report;
    }
    if (m_regenerateRequest)
        StartRegeneration(report);
    else if (m_pendingCount >= KeyframeStore::kDefaultMinSpacing && ResumeFromKeyframe())
        report.copyAllAtStart = true; // far forward: from a keyframe rather than on top
    const bool nothingPending = m_pendingCount <= 0;
    if (!nothingPending)
        ReplayPending(request, report);
    // A whole-image copy is asked for when nothing was replayed, on refocus or reactivation,
    // unless the last placement was skipped or the replay came from the snapshot.
    if (!m_lastPlacementSkipped && !m_replayFromUndo && (nothingPending || m_refocus || request.reactivated))
        report.copyAllAtEnd = true;
    m_replayFromUndo = m_refocus = m_lastPlacementSkipped = false;
    m_pendingCount = 0;
    // When the document marks the snapshot invalid, the newly painted drawing becomes the undo
    // image.
    if (!m_doc.IsUndoImageValid()) {
        CopyToUndoImage();
        m_doc.SetUndoImageValid(true);
    }
    return report;
}

void PaintReport::AddGlobRect(const QRect& rect)
{
    // Past a few hundred rectangles one bounding box copies faster than many small ones.
    constexpr size_t kMaxRects = 512;
    // Up to 512 rectangles are kept; the 513th merges them all into one bounding box with it, and
    // later ones widen that box.
    if (globRects.size() < kMaxRects) {
        globRects.push_back(rect);
        return;
    }
    if (globRects.size() == kMaxRects) {
        QRect bounds;
        for (const QRect& r : globRects)
            bounds |= r;
        globRects.assign(1, bounds);
        mergedRects = true;
    }
    globRects.front() |= rect;
}

// Built from scratch with its own colours, so it leaves the drawing and its replay state
// untouched.
QImage DrawingCanvas::RenderAll() const
{
    QImage image = NewPaddedImage(Size());
    ClearCanvas(image);
    ReplayColors colors(m_shapes);
    Replay(colors, image).Run(0, m_doc.Records().GlobCount());
    return image;
}

void DrawingCanvas::ReplayOnto(QImage& image, ReplayColors& colors, int start, int end) const
{
    Replay(colors, image).Run(start, end);
}

GlobReplay DrawingCanvas::Replay(ReplayColors& colors, QImage& image) const
{
    GlobReplay replay(m_doc.Records(), colors, image);
    // Every replay the canvas makes uses the same thread count.
    replay.SetThreads(m_replayThreads);
    return replay;
}
