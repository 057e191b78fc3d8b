/*
 * Registers the zoom commands and Show Center for the active view and adds a status-bar label that
 * shows that view's zoom level. The label is kept current by connecting each activated view's
 * ZoomChanged signal to ShowLevel. Show Center is read from settings at construction and written
 * back at each toggle. Its flag lives in the shared DrawingModes, and every view is told when it
 * changes. The object's parent is the status bar.
 */
#include "app/ui/ZoomCommands.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStatusBar>

#include "app/ui/CChildFrame.h"
#include "app/ui/CommandRegistry.h"
#include "app/ui/WorkspaceViews.h"
#include "model/CDaubrixDoc.h"
#include "edit/DrawingModes.h"
#include "view/ui/CDaubrixView.h"

using enum CommandId;

namespace
{
const QString kShowCenterKey = QStringLiteral("Settings/ShowCenter");

QSettings Store()
{
    // Each call makes a fresh QSettings with the same names, so reads and writes reach the same
    // store.
    return QSettings(QStringLiteral("Zentrik"), QStringLiteral("Daubrix"));
}

CChildFrame* FrameOf(CDaubrixView& view)
{
    // Walks up the parent chain, since the frame need not be the view's direct parent; null when
    // no ancestor is a CChildFrame.
    for (QWidget* w = view.parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CChildFrame*>(w))
            return frame;
    return nullptr;
}
} // namespace

ZoomCommands::ZoomCommands(CommandRegistry& registry, const WorkspaceViews& views, QMdiArea& workspace,
                           QStatusBar& statusBar, DrawingModes& modes)
    : QObject(&statusBar), m_views(views), m_modes(modes)
{
    // Shown when no value has been stored yet.
    m_modes.showCentre = Store().value(kShowCenterKey, true).toBool();
    m_pane = new QLabel;
    m_pane->setObjectName(QStringLiteral("zoomPane"));
    m_pane->setAlignment(Qt::AlignCenter);
    // The pane is at least as wide as " 3200% " in its font, so level texts no wider than that
    // leave its width unchanged.
    m_pane->setMinimumWidth(m_pane->fontMetrics().horizontalAdvance(QStringLiteral(" 3200% ")));
    statusBar.addPermanentWidget(m_pane);
    connect(&workspace, &QMdiArea::subWindowActivated, this, &ZoomCommands::ViewActivated);
    Register(registry);
}

void ZoomCommands::Register(CommandRegistry& registry)
{
    const auto whileActive = [this](QAction& a) { m_views.EnableWhileActive(a); };
    registry.Add(ZoomIn, [this] { Step(1); }, [this](QAction& a) {
        const CDaubrixView* v = m_views.Active();
        // Each zoom step is enabled only when the active view's zoom can move further that way.
        a.setEnabled(v && v->Zoom().CanZoomIn());
    });
    registry.Add(ZoomOut, [this] { Step(-1); }, [this](QAction& a) {
        const CDaubrixView* v = m_views.Active();
        a.setEnabled(v && v->Zoom().CanZoomOut());
    });
    registry.Add(ActualSize, [this] { ZoomToIndex(ViewZoom::ActualSizeIndex()); }, whileActive);
    registry.Add(FitInWindow, [this] { Fit(); }, whileActive);
    registry.Add(ShowCenter, [this] { ToggleShowCenter(); }, [this, whileActive](QAction& a) {
        whileActive(a);
        a.setChecked(m_modes.showCentre);
    });
}

void ZoomCommands::Step(int levels)
{
    if (CDaubrixView* v = m_views.Active())
        v->ZoomTo(v->Zoom().Index() + levels);
}

void ZoomCommands::ZoomToIndex(int index)
{
    if (CDaubrixView* v = m_views.Active())
        v->ZoomTo(index);
}

// The largest level that shows the whole drawing in the workspace; a restored window then
// takes the drawing's new size.
void ZoomCommands::Fit()
{
    CDaubrixView* v = m_views.Active();
    CChildFrame* frame = v ? FrameOf(*v) : nullptr;
    if (!frame || !frame->mdiArea())
        return;
    // A restored frame has its margins taken from the room, so the drawing fits inside the frame's
    // borders.
    QSize room = frame->mdiArea()->viewport()->size();
    if (!frame->IsMaximizedFrame())
        room = room.shrunkBy(frame->contentsMargins());
    const QSize drawing(v->Session().Doc().Records().DrawingWidth(), v->Session().Doc().Records().DrawingHeight());
    v->ZoomTo(ViewZoom::FitIndex(drawing, room));
    if (!frame->IsMaximizedFrame())
        frame->FitToDrawing();
}

void ZoomCommands::ToggleShowCenter()
{
    m_modes.showCentre = !m_modes.showCentre;
    // Saved at once, so the next run starts with this choice.
    Store().setValue(kShowCenterKey, m_modes.showCentre);
    for (CDaubrixView* v : m_views.All())
        v->SymmetryChanged();
}

void ZoomCommands::ViewActivated(QMdiSubWindow*)
{
    CDaubrixView* v = m_views.Active();
    if (v)
        connect(v, &CDaubrixView::ZoomChanged, this, &ZoomCommands::ShowLevel, Qt::UniqueConnection);
    // Also runs with a null view, which clears the pane when no window is active.
    ShowLevel(v);
}

void ZoomCommands::ShowLevel(CDaubrixView* view)
{
    // Connections stay after a view loses activation, so changes from views that are no longer
    // active are ignored here.
    if (view != m_views.Active())
        return;
    m_pane->setText(view ? view->Zoom().PercentText() : QString());
}
