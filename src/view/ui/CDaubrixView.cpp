/*
 * Hosts one drawing's session in a scroll area and turns mouse, pen and key events into strokes,
 * pans, zoom steps or one-shot actions. Edits reach the screen through ScheduleRefresh, which
 * queues at most one Refresh per turn of the event loop. Refresh asks the canvas to replay, notes
 * the touched rectangles in the zoomed picture and invalidates only their window rectangles.
 * paintEvent then draws the picture, the margins, the centre marker and the XOR rubber band, in
 * that order. The panning, cursor and scroller members are checked by the handlers before any
 * stroke starts.
 */
#include "view/ui/CDaubrixView.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTabletEvent>
#include <QTimer>
#include <QWheelEvent>

#include "model/CDaubrixDoc.h"
#include "view/DrawingModeCommands.h"
#include "edit/DrawingModes.h"
#include "edit/OneShotModes.h"
#include "view/CentreMarker.h"
#include "view/Sampling.h"
#include "edit/StatusSink.h"

namespace {

PointerModifiers Modifiers(Qt::KeyboardModifiers m, float pressure)
{
    // Shift and Ctrl come from the event; pressure is the pen's value, or kNoPen for a plain
    // mouse.
    return PointerModifiers{m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), pressure};
}

QRect Bounds(const std::vector<QLine>& lines)
{
    // A default QRect is null, and or-ing a null rect with another gives the other, so an empty
    // list yields a null rect.
    QRect r;
    for (const QLine& l : lines)
        r |= QRect(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1);
    return r;
}


} // namespace

// m_background and m_scroller are built from m_session, which is declared first in the class and
// so exists by then.
CDaubrixView::CDaubrixView(CDaubrixDoc& doc, const DrawingTools& tools, QWidget* parent)
    : QAbstractScrollArea(parent), m_session(doc, tools), m_background(m_session.Canvas()),
      m_scroller(*this, QSize(doc.Records().DrawingWidth(), doc.Records().DrawingHeight()))
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    RefreshCursor();
    // Any invalidation from the session goes through the queued refresh rather than repainting at
    // once.
    m_session.SetInvalidate([this] { ScheduleRefresh(); });
    m_session.Editor().Changes().Connect([this](const DrawingChange& change) {
        ScheduleRefresh();
        // Every editor change repaints; `modifies` says whether the saved drawing changed as well.
        emit DrawingChanged(change.modifies);
    });
    m_session.InitialUpdate();
    // An opened drawing shows its history at once, focus or not.
    m_session.History().RefreshHistorySlider();
    // The scroll range is set only after the session's first update.
    m_scroller.UpdateRange();
}

CDaubrixView::~CDaubrixView()
{
    // Emitted from the destructor body, while every member is still alive.
    emit Closing(this);
}

QSize CDaubrixView::DrawingSize() const
{
    return m_scroller.ShownDrawingSize();
}

QSize CDaubrixView::sizeHint() const { return DrawingSize(); }

void CDaubrixView::SetDrawingOffset(QPoint offset)
{
    m_scroller.SetOffset(offset);
    // The scroll bars' range is recomputed for the new offset before the repaint.
    m_scroller.UpdateRange();
    viewport()->update();
}

QPoint CDaubrixView::ToDrawing(QPoint window) const { return m_scroller.ToDrawing(window); }

QPoint CDaubrixView::ToWindow(QPoint drawing) const { return m_scroller.ToWindow(drawing); }

void CDaubrixView::RefreshCursor()
{
    QCursor cursor;
    // While Space is held or a pan is under way the hand cursor stays; the tool cursor waits until
    // both end.
    if (m_panning.SpaceHeld() || m_panning.Active())
        return;
    // Changed reports whether the tools or the zoom's block size call for a new cursor, so
    // setCursor runs only on a change.
    if (m_cursors.Changed(m_session.Tools(), Zoom().BlockSize(), cursor))
        viewport()->setCursor(cursor);
}

void CDaubrixView::ZoomTo(int index, QPoint anchor)
{
    // If the scroller's ZoomTo returns false, nothing is repainted and ZoomChanged is not emitted.
    if (!m_scroller.ZoomTo(index, anchor, [this] { ShownSizeChanged(); }))
        return;
    viewport()->update();
    RefreshCursor();
    emit ZoomChanged(this);
}

void CDaubrixView::ZoomTo(int index)
{
    ZoomTo(index, viewport()->rect().center());
}

void CDaubrixView::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // Only the sign of the vertical wheel angle counts, so one notch moves one zoom level. A
        // purely horizontal wheel with Ctrl gives 0 and does nothing.
        const int step = angle.y() > 0 ? 1 : angle.y() < 0 ? -1 : 0;
        if (step != 0)
            ZoomTo(Zoom().Index() + step, event->position().toPoint());
    } else {
        // Without Ctrl the wheel scrolls; Shift is passed on to the scroller.
        m_scroller.ScrollByWheel(angle, event->modifiers().testFlag(Qt::ShiftModifier));
    }
    event->accept();
}

void CDaubrixView::enterEvent(QEnterEvent* event)
{
    RefreshCursor(); // the shape may have been chosen in the Shapes window meanwhile
    QAbstractScrollArea::enterEvent(event);
}

void CDaubrixView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The range is recomputed after the base class has handled the new size.
    m_scroller.UpdateRange();
}

void CDaubrixView::scrollContentsBy(int, int)
{
    // The scroll deltas are not used: the whole viewport is repainted, since paintEvent places the
    // picture from the scroller's current state.
    viewport()->update();
}

void CDaubrixView::ScheduleRefresh()
{
    // One pending refresh covers any number of invalidations before the event loop runs again.
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        // A direct Refresh, such as on a mouse press, clears the flag meanwhile; the queued call
        // then finds it false and does nothing.
        if (m_refreshQueued)
            Refresh();
    });
}

void CDaubrixView::Refresh()
{
    // Cleared first so invalidations raised during this refresh queue a new one.
    m_refreshQueued = false;
    PaintRequest request;
    request.status = m_session.Status();
    const PaintReport report = m_session.Canvas().Paint(request);
    NoteReport(report);
    // When the canvas copied the whole picture, the whole viewport is invalidated; otherwise only
    // each glob's rectangle is.
    if (report.copyAllAtStart || report.copyAllAtEnd)
        viewport()->update();
    else
        for (const QRect& r : report.globRects)
            UpdateDrawingRect(r);
    // The band is repainted only when the stroke controller marks it stale, and the mark is
    // cleared before the repaint.
    if (m_session.Strokes().RubberBandStale()) {
        m_session.Strokes().RubberBandRedrawn();
        UpdateRubberBand();
    }
    SymmetryChanged(); // Undo and Redo of Move Center arrive as a repaint
}

// The reduced picture follows the pixels the replay wrote.
void CDaubrixView::NoteReport(const PaintReport& report)
{
    // A full copy marks the whole reduced picture changed; the glob rectangles are noted as well.
    if (report.copyAllAtStart)
        m_picture.ChangedAll();
    for (const QRect& r : report.globRects)
        m_picture.Changed(r);
}

void CDaubrixView::Regenerate()
{
    // The canvas rebuilds, and the result is painted at once rather than queued.
    m_session.Canvas().Regenerate();
    Refresh();
}

void CDaubrixView::UpdateDrawingRect(const QRect& drawingRect)
{
    viewport()->update(m_scroller.ToWindow(drawingRect));
}

void CDaubrixView::UpdateRubberBand()
{
    const QRect now = Bounds(m_session.Strokes().RubberBandLines());
    // The union covers the old band, which must be erased, and the new one, which must be drawn.
    UpdateDrawingRect(m_bandBounds | now);
    m_bandBounds = now;
}

void CDaubrixView::paintEvent(QPaintEvent* event)
{
    // The first paint replays the drawing before anything is shown.
    if (m_session.Canvas().NeedsFirstPaint())
        Refresh();
    QPainter painter(viewport());
    const QImage& image = m_session.Canvas().DrawingImage();
    // Each exposed rectangle is painted from the drawing image at the window's zoom and origin.
    for (const QRect& exposed : event->region())
        m_picture.Paint(painter, image, Zoom(), Origin(), exposed);
    PaintMargins(painter, event->rect());
    m_centreMarker.Paint(painter, CentreMarkerLines());
    // The band comes last, so its XOR also inverts the marker and margins beneath it.
    PaintRubberBand(painter);
}

void CDaubrixView::PaintMargins(QPainter& painter, const QRect& exposed)
{
    QRegion margins(exposed);
    // Only the exposed parts outside the drawing are margins; if the drawing covers them all,
    // nothing is filled.
    margins -= m_scroller.DrawingInWindow();
    if (margins.isEmpty())
        return;
    const QPoint offset = m_scroller.Offset();
    // A negative offset on either axis gives the Dark palette colour; otherwise the margins take
    // the Window colour.
    const QColor colour = offset.x() < 0 || offset.y() < 0 ? palette().color(QPalette::Dark)
                                                               : palette().color(QPalette::Window);
    for (const QRect& r : margins)
        painter.fillRect(r, colour);
}

void CDaubrixView::PaintRubberBand(QPainter& painter)
{
    const std::vector<QLine> lines = m_session.Strokes().RubberBandLines();
    if (lines.empty())
        return;
    // Inverting the pixels under the band keeps it visible on any colour, as an XOR band would.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1));
    // Like the globs, the band stays on the drawing, off the workspace around it.
    painter.setClipRect(m_scroller.DrawingInWindow());
    for (const QLine& l : lines)
        painter.drawLine(ToWindow(l.p1()), ToWindow(l.p2()));
    // The painter's composition mode and clipping are put back after the band.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipping(false);
}

std::vector<QLine> CDaubrixView::CentreMarkerLines() const
{
    // With Show Center off there are no lines, so the marker is hidden.
    if (!m_session.Tools().modes.showCentre)
        return {};
    return CentreMarker::Lines(m_session.Tools().modes.symmetry, ToWindow(m_session.Centre()),
                               m_scroller.DrawingInWindow());
}

void CDaubrixView::SymmetryChanged()
{
    // The overlay is given the current lines for the viewport, or none.
    m_centreMarker.Follow(*viewport(), CentreMarkerLines());
}

// Esc and the right button end a one-shot mode and bring Lines back as it was.
bool CDaubrixView::CancelOneShotMode()
{
    OneShotModes* oneShot = m_session.Tools().oneShot;
    // No one-shot modes are lent, or a stroke is in progress: nothing is ended.
    if (!oneShot || m_session.Strokes().InStroke())
        return false;
    const ModeEffects effects = ::CancelOneShotMode(m_session.Tools().modes, *oneShot);
    // Without a cursor change the cancel is taken as having ended nothing, and the caller goes on
    // with the event.
    if (!effects.updateCursor)
        return false;
    viewport()->update();
    RefreshCursor();
    emit OneShotModeEnded();
    return true;
}

void CDaubrixView::contextMenuEvent(QContextMenuEvent* event)
{
    // std::exchange reads and clears the flag together, so only the menu request that follows the
    // right press which ended a one-shot mode is dropped.
    if (std::exchange(m_rightPressEndedOneShot, false) || m_session.Strokes().InStroke() ||
        CancelOneShotMode())
        return;
    emit ContextMenuWanted(this, event->globalPos());
}

// The middle button, or the left one with Space held, drags the picture about.
bool CDaubrixView::StartPan(QMouseEvent* event)
{
    const bool middle = event->button() == Qt::MiddleButton;
    const bool spaceLeft = event->button() == Qt::LeftButton && m_panning.SpaceHeld();
    // Neither button applies, or a stroke is already going: the press is left to the normal
    // handling.
    if ((!middle && !spaceLeft) || m_session.Strokes().InStroke())
        return false;
    // The start point and scroll value are kept so ScrollFor can turn later pointer positions into
    // scroll values.
    m_panning.Begin(event->globalPosition().toPoint(), m_scroller.ScrollValue());
    viewport()->setCursor(Qt::ClosedHandCursor);
    return true;
}

void CDaubrixView::SetSpaceHeld(bool held)
{
    // Repeated calls with the same state do nothing, so cursor changes happen only on a change.
    if (held == m_panning.SpaceHeld())
        return;
    m_panning.SetSpaceHeld(held);
    if (held) {
        viewport()->setCursor(Qt::OpenHandCursor);
    } else if (!m_panning.Active()) {
        // Forget clears what the cursor helper last reported, so RefreshCursor sets the tool
        // cursor again in place of the hand.
        m_cursors.Forget();
        RefreshCursor();
    }
}

void CDaubrixView::mousePressEvent(QMouseEvent* event)
{
    // While a pan is going, any further press is swallowed; a middle press, or a left press with
    // Space held, begins one.
    if (m_panning.Active() || StartPan(event))
        return;
    // Reset on every press so that a stale value from an earlier right press cannot block this
    // menu.
    m_rightPressEndedOneShot = false;
    if (event->button() == Qt::RightButton) {
        m_rightPressEndedOneShot = CancelOneShotMode();
        if (m_rightPressEndedOneShot)
            return;
    }
    // Only the left button draws; other buttons go to the scroll area.
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    const QPoint p = ToDrawing(event->position().toPoint());
    OneShotModes* oneShot = m_session.Tools().oneShot;
    // Move Center takes precedence over sampling, and both take precedence over a stroke.
    if (oneShot && oneShot->moveCentre) {
        MoveCenterPress(m_session, p);
        viewport()->update();
        SymmetryChanged();
        return;
    }
    if (oneShot && (oneShot->sampleColour || oneShot->sampleShape)) {
        SamplePress(m_session, p);
        viewport()->update();
        return;
    }
    m_session.Strokes().Press(p, Modifiers(event->modifiers(), m_penPressure));
    // Refreshed at once so the first glob shows without waiting for the queue.
    Refresh();
}

void CDaubrixView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_panning.Active()) {
        // Panning only scrolls: there is no cursor refresh and no stroke while it lasts.
        m_scroller.ScrollTo(m_panning.ScrollFor(event->globalPosition().toPoint()));
        return;
    }
    RefreshCursor();
    const QPoint p = ToDrawing(event->position().toPoint());
    if (m_session.Strokes().InStroke()) {
        m_session.Strokes().Move(p, Modifiers(event->modifiers(), m_penPressure));
        Refresh();
    } else if (m_session.Tools().modes.lines) {
        m_session.Strokes().Move(p, Modifiers(event->modifiers(), m_penPressure));
        UpdateRubberBand();
    }
}

void CDaubrixView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_panning.Active()) {
        // The pan holds until neither the left nor the middle button is still down.
        if (event->buttons().testAnyFlags(Qt::LeftButton | Qt::MiddleButton))
            return;
        m_panning.End();
        if (m_panning.SpaceHeld()) {
            viewport()->setCursor(Qt::OpenHandCursor);
        } else {
            m_cursors.Forget();
            RefreshCursor();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    // Release reports whether the stroke ended a one-shot mode; if it did, the cursor and
    // listeners are updated after the repaint.
    const bool endedOneShot = m_session.Strokes().Release();
    Refresh();
    if (endedOneShot) {
        RefreshCursor();
        emit OneShotModeEnded();
    }
}

// A pen draws as the mouse does, through the same handlers, with its pressure for each point.
void CDaubrixView::tabletEvent(QTabletEvent* event)
{
    // Press and release map to their mouse counterparts; every other tablet event is treated as a
    // move.
    const QEvent::Type type = event->type() == QEvent::TabletPress     ? QEvent::MouseButtonPress
                              : event->type() == QEvent::TabletRelease ? QEvent::MouseButtonRelease
                                                                       : QEvent::MouseMove;
    QMouseEvent mouse(type, event->position(), event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    // Pressure is held in [0, 1] only while the mouse handlers run.
    m_penPressure = std::clamp(float(event->pressure()), 0.0f, 1.0f);
    if (type == QEvent::MouseButtonPress)
        mousePressEvent(&mouse);
    else if (type == QEvent::MouseButtonRelease)
        mouseReleaseEvent(&mouse);
    else
        mouseMoveEvent(&mouse);
    // Reset so that later real mouse events are not taken as pen events.
    m_penPressure = PointerModifiers::kNoPen;
    event->accept(); // no mouse event is made from it as well
}

bool CDaubrixView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    // Tablet events aimed at the viewport are routed here and reported as handled.
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        tabletEvent(static_cast<QTabletEvent*>(event));
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void CDaubrixView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    emit FocusGained(this);
}

void CDaubrixView::focusOutEvent(QFocusEvent* event)
{
    // The key release would go to the other window, so the Space state is dropped here.
    SetSpaceHeld(false); // its release goes to another window
    QAbstractScrollArea::focusOutEvent(event);
    emit FocusLost(this);
}

void CDaubrixView::FocusFromAnotherView()
{
    m_session.History().RefreshHistorySlider();
    m_session.Canvas().CopyAllOnNextPaint();
}

// In Lines mode Shift holds on to the pointer, so the rubber band follows it out of the window.
void CDaubrixView::keyPressEvent(QKeyEvent* event)
{
    // Characters forwarded by the Drawing History window come with text and no key code.
    const QString text = event->text();
    // Esc first tries to end a one-shot mode; if none ends, it falls through, but is never treated
    // as a character.
    const bool escape = event->key() == Qt::Key_Escape || text == QStringLiteral("\x1b");
    if (escape && CancelOneShotMode())
        return;
    if (event->key() == Qt::Key_Space) {
        // Auto-repeat of Space is ignored; the key stays held until its real release.
        if (!event->isAutoRepeat())
            SetSpaceHeld(true);
        return;
    }
    if (event->key() == Qt::Key_Shift && !event->isAutoRepeat() && m_session.Tools().modes.lines)
        viewport()->grabMouse();
    // A single character without Ctrl or Alt is a drawing key; Shift is allowed so capitals reach
    // CharacterKey.
    if (!escape && text.size() == 1 && !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        ApplyKeyEffects(CharacterKey(m_session, text.front(), ColorKeys()));
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

ColorKeyRepaints& CDaubrixView::ColorKeys()
{
    ColorKeyRepaints* shared = m_session.Tools().colorKeys;
    // The application's shared set is used when the tools lend one; otherwise the view's own.
    return shared ? *shared : m_ownColorKeys;
}

void CDaubrixView::ApplyKeyEffects(const KeyEffects& effects)
{
    if (effects.stepPalettes)
        emit PaletteCycleWanted();
    if (effects.updateCursor)
        RefreshCursor();
    if (effects.repaintRubberBand)
        viewport()->update();
    // Called after every key, whatever the effects, so polar count keys move the marker too.
    SymmetryChanged(); // the polar count keys
}

void CDaubrixView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        SetSpaceHeld(false);
    // The mouse is released only if this viewport holds the grab, so a grab held by another widget
    // is left alone.
    if (event->key() == Qt::Key_Shift && !event->isAutoRepeat() && QWidget::mouseGrabber() == viewport())
        viewport()->releaseMouse();
    QAbstractScrollArea::keyReleaseEvent(event);
}
