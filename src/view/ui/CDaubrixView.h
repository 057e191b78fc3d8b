#pragma once

#include <QAbstractScrollArea>

#include "view/CanvasBackgroundHost.h"
#include "view/CharacterKeys.h"
#include "view/DrawingSession.h"
#include "view/ZoomedPicture.h"
#include "view/ui/CentreMarkerOverlay.h"
#include "view/ui/DrawingViewPort.h"
#include "view/ui/ViewCursors.h"
#include "view/ui/ViewPanning.h"
#include "view/ui/ZoomScroller.h"

class StatusSink;

// The window of one drawing: shows the canvas at the window's zoom, turns mouse events into
// strokes, pans, and draws the Lines rubber band and the centre of symmetry over the
// picture. All drawing state lives in the session.
class CDaubrixView final : public QAbstractScrollArea, public DrawingViewPort
{
    Q_OBJECT

public:
    CDaubrixView(CDaubrixDoc& doc, const DrawingTools& tools, QWidget* parent = nullptr);
    ~CDaubrixView() override;

    DrawingSession& Session() { return m_session; }
    const DrawingSession& Session() const { return m_session; }
    CanvasBackgroundHost& BackgroundStore() { return m_background; }
    void SetStatusSink(StatusSink* status) { m_session.SetStatusSink(status); }

    QSize DrawingSize() const override;
    QPoint DrawingOffset() const override { return m_scroller.Offset(); }
    void SetDrawingOffset(QPoint offset) override;
    QSize sizeHint() const override;

    // Replays what is pending and repaints just what changed.
    void Refresh();
    void Regenerate();
    // The focus came from another drawing window: the history slider shows this drawing
    // again and the next paint copies the whole picture.
    void FocusFromAnotherView();
    // Window point to drawing coordinates (scrolling and the centring offset applied).
    QPoint ToDrawing(QPoint window) const;
    QPoint ToWindow(QPoint drawing) const;
    // The pointer follows the modes and the current shape (only set when it changes).
    void RefreshCursor();

    // The window's zoom, kept for the run (never in the file).
    const ViewZoom& Zoom() const { return m_scroller.Zoom(); }
    // Goes to a level; the drawing point under `anchor` (a window point) stays put.
    void ZoomTo(int index, QPoint anchor);
    void ZoomTo(int index); // about the middle of the window
    // The mirror or polar modes, the centre or Show Center changed: the marker follows.
    void SymmetryChanged();

signals:
    // The editor changed the drawing, its history position or its undo; `modifies`: the
    // drawing as saved changed (it is now modified), not only what is shown.
    void DrawingChanged(bool modifies);
    void FocusGained(CDaubrixView* view);
    void FocusLost(CDaubrixView* view);
    void OneShotModeEnded(); // the window's cursor and the rubber band follow
    // The right button (or the menu key) asks for the window's own menu at a screen point;
    // not during a stroke, and not when the click only ended a one-shot mode.
    void ContextMenuWanted(CDaubrixView* view, QPoint globalPos);
    void Closing(CDaubrixView* view); // the session is still whole when this arrives
    void PaletteCycleWanted(); // Tab: the frame steps through which palettes show
    void ZoomChanged(CDaubrixView* view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Tab is a drawing key here, not a focus move.
    bool focusNextPrevChild(bool) override { return false; }

private:
    QPoint Origin() const { return m_scroller.Origin(); }
    void ScheduleRefresh();
    void NoteReport(const PaintReport& report);
    void UpdateDrawingRect(const QRect& drawingRect);
    void UpdateRubberBand();
    void PaintMargins(QPainter& painter, const QRect& exposed);
    void PaintRubberBand(QPainter& painter);
    std::vector<QLine> CentreMarkerLines() const;
    bool StartPan(QMouseEvent* event);
    void SetSpaceHeld(bool held);
    bool CancelOneShotMode();
    void ApplyKeyEffects(const KeyEffects& effects);
    ColorKeyRepaints& ColorKeys();

    DrawingSession m_session;
    CanvasBackgroundHost m_background;
    ZoomScroller m_scroller;
    ZoomedPicture m_picture;
    ViewPanning m_panning;
    QRect m_bandBounds;
    CentreMarkerOverlay m_centreMarker;
    ViewCursors m_cursors;
    ColorKeyRepaints m_ownColorKeys; // when the application lends none (tools and tests)
    bool m_refreshQueued = false;
    bool m_rightPressEndedOneShot = false; // that press's menu request is spent
    float m_penPressure = PointerModifiers::kNoPen; // while a pen's event is handled as the mouse's
};
