/*
 * A tool window that shows the palette's shapes in a grid of cells and lets the user pick one,
 * change its size or colour, and save or load the selection state. Layout is held by m_grid, which
 * knows the rows, the first visible row and each shape's cell; the scroll bar only mirrors it
 * through SyncScrollBar. Clicks pass through SelectShapeAt to ShapeCommands, and a left drag held
 * past the top or bottom edge scrolls line by line on a timer. The palette calls back through
 * shapesChanged from construction until destruction, and the last run's state file is read on
 * construction and written on destruction.
 */
#include "shapes/ui/CShapesWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "color/PaletteFiles.h"
#include "files/WriteFailureText.h"
#include "shapes/ColorPalette.h"
#include "shapes/ShapeCommands.h"
#include "shapes/ShapeState.h"
#include "shapes/ShapeTable.h"

// Qt::Tool gives a small floating window owned by the parent, with only a title and a close
// button.
CShapesWnd::CShapesWnd(ColorPalette& palette, RandomGenerator& random,
                       const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialogs(PaletteDialogs::Standard(this)), m_palette(palette), m_random(random),
      m_programFolder(programFolder)
{
    setWindowTitle(tr("Shapes"));
    setMinimumSize(ShapesGrid::kMinWidth, ShapesGrid::kMinHeight);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setTracking(false); // the thumb scrolls when it is let go
    m_scrollBar->hide();
    // The bar counts rows; the grid is given the row times the cell size.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int row) {
        m_grid.ThumbReleased(row * ShapesGrid::kCell);
        update();
    });
    m_autoScroll.setInterval(kAutoScrollMs);
    connect(&m_autoScroll, &QTimer::timeout, this, &CShapesWnd::AutoScroll);
    // Any change to the palette's shapes lays the grid out again and repaints it.
    m_palette.shapesChanged = [this] { ShapesChanged(); };
    // Read after the callback is in place; a missing last-run file is passed over without a
    // message.
    ReadStateFile(PaletteFiles::LastRunReadPath(PaletteFiles::kLastStateName, m_programFolder));
}

CShapesWnd::~CShapesWnd()
{
    // Cleared first so the palette cannot call into a window that is being destroyed.
    m_palette.shapesChanged = nullptr;
    WriteStateFile(PaletteFiles::LastRunWritePath(PaletteFiles::kLastStateName));
}

ShapeTable& CShapesWnd::Shapes() const
{
    return m_palette.Shapes();
}

void CShapesWnd::ShapesChanged()
{
    Relayout();
    update();
}

// A scroll bar narrows the grid, which can add rows; the grid is laid out again for it.
void CShapesWnd::Relayout()
{
    // Only the displayed shapes take cells, so the layout counts those rather than the whole
    // table.
    const int count = int(DisplayedShapes(Shapes()).size());
    m_grid.Resize(count, width(), height());
    const bool bar = m_grid.NeedsScrollBar();
    // Laid out a second time with the bar's width taken off, so the rows that a narrower grid adds
    // are counted.
    if (bar)
        m_grid.Resize(count, width() - m_scrollBar->sizeHint().width(), height());
    m_scrollBar->setVisible(bar);
    // The bar is placed along the right edge even when hidden, so it is ready when it is shown.
    m_scrollBar->setGeometry(width() - m_scrollBar->sizeHint().width(), 0,
                             m_scrollBar->sizeHint().width(), height());
    SyncScrollBar();
}

void CShapesWnd::SyncScrollBar()
{
    // Blocked so that setValue does not fire valueChanged and hand the grid back its own position
    // as a thumb release.
    const QSignalBlocker quiet(m_scrollBar);
    // With 10 rows and 4 visible the bar runs 0 to 6; when all rows fit the range is 0 to 0.
    m_scrollBar->setRange(0, std::max(0, m_grid.Rows() - m_grid.VisibleRows()));
    // At least 1, so a window too short for one row still has a valid page step.
    m_scrollBar->setPageStep(std::max(1, m_grid.VisibleRows()));
    m_scrollBar->setValue(m_grid.FirstRow());
}

void CShapesWnd::resizeEvent(QResizeEvent*)
{
    Relayout();
    update();
}

void CShapesWnd::paintEvent(QPaintEvent*)
{
    // Shapes draw into a QImage, so the grid is built off screen and shown in one drawImage.
    QImage canvas(size(), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    const std::vector<int> shown = DisplayedShapes(Shapes());
    for (int n = 0; n < int(shown.size()); ++n) {
        const int row = m_grid.RowOf(n);
        // Rows grow with the position in the list, so rows above the first visible one are skipped
        // and the first undrawn row ends the loop.
        if (row < m_grid.FirstRow())
            continue;
        if (!m_grid.RowDrawn(row))
            break;
        CShape& shape = Shapes().Shape(shown[size_t(n)]);
        // The coloured image is brought up to date before the shape is drawn with it.
        shape.RefreshColored();
        const int x = m_grid.CentreX(n), y = m_grid.CentreY(n);
        // The current shape gets a white frame around its cell.
        if (shown[size_t(n)] == Shapes().CurrentIndex()) {
            p.setPen(Qt::white);
            p.drawRect(x - 17, y - 17, ShapesGrid::kCell - 1, ShapesGrid::kCell - 1);
        }
        shape.Draw(canvas, x, y);
    }
    p.end();
    QPainter(this).drawImage(0, 0, canvas);
}

void CShapesWnd::SelectShapeAt(QPoint client)
{
    const int n = m_grid.PositionAt(client.x(), client.y(), Shapes().Count());
    ShapeCommands::SelectShape(m_palette, n);
    update();
}

void CShapesWnd::EnsureCurrentVisible()
{
    const std::vector<int> shown = DisplayedShapes(Shapes());
    const auto at = std::find(shown.begin(), shown.end(), Shapes().CurrentIndex());
    // A current shape that is not displayed scrolls to the top row.
    const int row = at == shown.end() ? 0 : m_grid.RowOf(int(at - shown.begin()));
    // ShowRow tells whether the grid scrolled; only then does the bar need to follow.
    if (m_grid.ShowRow(row))
        SyncScrollBar();
}

void CShapesWnd::mousePressEvent(QMouseEvent* event)
{
    // With no shapes no press is taken, so no capture or auto-scroll begins.
    if (Shapes().Count() == 0)
        return;
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        SelectShapeAt(point);
        // The shape under the press is kept for FinishPress, which also sees what the release
        // selects.
        m_pressedShape = Shapes().CurrentIndex();
        m_captured = true;
        // The timer runs for the whole press; AutoScroll does nothing while the pointer stays
        // inside.
        m_autoScroll.start();
    } else if (event->button() == Qt::RightButton) {
        SelectShapeAt(point);
        m_palette.AddToHistory();
    }
}

void CShapesWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_captured)
        return;
    const int y = int(event->position().y());
    // At or above the top edge scrolls up, at or below the bottom scrolls down: with height 200, y
    // = 205 gives 1 and y = 100 gives 0.
    m_scrollDirection = y <= 0 ? -1 : y >= height() ? 1 : 0;
}

void CShapesWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the release of a captured left press finishes it; right presses are handled on press
    // alone.
    if (event->button() != Qt::LeftButton || !m_captured)
        return;
    SelectShapeAt(event->position().toPoint());
    ShapeCommands::FinishPress(m_palette, m_pressedShape);
    m_autoScroll.stop();
    m_scrollDirection = 0;
    m_captured = false;
    update();
}

void CShapesWnd::AutoScroll()
{
    // LineUp and LineDown report whether the grid moved; at either end nothing is synced or
    // repainted.
    const bool moved = m_scrollDirection < 0 ? m_grid.LineUp()
                     : m_scrollDirection > 0 ? m_grid.LineDown() : false;
    if (!moved)
        return;
    SyncScrollBar();
    update();
}

// Sizes run 0 to 2; the item is ticked for the current size and greyed when the current family has
// no shape of that size.
void CShapesWnd::AddSizeItem(QMenu* menu, const QString& text, int size)
{
    QAction* item = menu->addAction(text, this, [this, size] { OnSize(size); });
    item->setCheckable(true);
    item->setChecked(ShapeCommands::CurrentSize(Shapes()) == size);
    item->setEnabled(ShapeCommands::FamilyHasSize(Shapes(), size));
}

QMenu* CShapesWnd::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    AddSizeItem(menu, tr("&Small"), 0);
    AddSizeItem(menu, tr("&Medium"), 1);
    AddSizeItem(menu, tr("&Large"), 2);
    menu->addSeparator();
    menu->addAction(tr("Ran&dom color"), this, &CShapesWnd::OnRandomColor);
    menu->addAction(tr("Random &history color"), this, &CShapesWnd::OnRandomHistoryColor);
    menu->addSeparator();
    menu->addAction(tr("&All this size"), this, &CShapesWnd::OnAllThisSize);
    menu->addAction(tr("All this &color"), this, &CShapesWnd::OnAllThisColor);
    menu->addAction(tr("All &random colors"), this, &CShapesWnd::OnAllRandomColors);
    menu->addAction(tr("All histor&y colors"), this, &CShapesWnd::OnAllHistoryColors);
    menu->addSeparator();
    menu->addAction(tr("Sa&ve state"), this, &CShapesWnd::OnSaveState);
    menu->addAction(tr("L&oad state"), this, &CShapesWnd::OnLoadState);
    return menu;
}

void CShapesWnd::contextMenuEvent(QContextMenuEvent* event)
{
    if (Shapes().Count() == 0)
        return;
    QMenu* menu = CreateContextMenu();
    // popup does not wait, so the menu deletes itself on closing instead of here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CShapesWnd::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window, keeping its state; the owner learns of it through
    // closedByUser.
    event->ignore();
    hide();
    emit closedByUser();
}

void CShapesWnd::OnSize(int size)
{
    ShapeCommands::SelectSize(Shapes(), size);
    update();
}

void CShapesWnd::OnRandomColor()
{
    ShapeCommands::RandomColor(m_palette, m_random);
}

void CShapesWnd::OnRandomHistoryColor()
{
    ShapeCommands::RandomHistoryColor(m_palette, m_random);
}

void CShapesWnd::OnAllThisSize()
{
    ShapeCommands::AllThisSize(Shapes());
    update();
}

void CShapesWnd::OnAllThisColor()
{
    ShapeCommands::AllThisColor(Shapes());
    update();
}

void CShapesWnd::OnAllRandomColors()
{
    ShapeCommands::AllRandomColors(m_palette, m_random);
}

void CShapesWnd::OnAllHistoryColors()
{
    ShapeCommands::AllHistoryColors(m_palette);
}

bool CShapesWnd::ReadStateFile(const QString& path)
{
    // A file that cannot be read returns false quietly; only one that reads but does not parse is
    // reported.
    const auto bytes = PaletteFiles::ReadSmallFile(path);
    if (!bytes)
        return false;
    // The state is checked against the number of shapes in the table.
    const auto state = ShapeState::Parse(*bytes, Shapes().Count());
    if (!state) {
        dialogs.message(tr("Not a valid Shape State file!"));
        return false;
    }
    state->ApplyTo(Shapes());
    // The grid must know its rows before EnsureCurrentVisible can scroll to the current shape.
    Relayout();
    EnsureCurrentVisible();
    update();
    return true;
}

bool CShapesWnd::WriteStateFile(const QString& path)
{
    // A failed write is reported with the shared write-failure text and returns false.
    if (PaletteFiles::WriteWholeFile(path, ShapeState::Capture(Shapes()).Serialize()))
        return true;
    dialogs.message(kErrorWritingFileText);
    return false;
}

void CShapesWnd::OnSaveState()
{
    const QString path = dialogs.chooseFile(PaletteDialogs::FileKind::ShapeState,
                                            PaletteDialogs::FileAction::Save);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        WriteStateFile(path);
}

void CShapesWnd::OnLoadState()
{
    const QString path = dialogs.chooseFile(PaletteDialogs::FileKind::ShapeState,
                                            PaletteDialogs::FileAction::Open);
    if (!path.isEmpty())
        ReadStateFile(path);
}
