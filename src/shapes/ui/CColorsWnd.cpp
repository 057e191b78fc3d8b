/*
 * Shows the palette's current colour as a hue/saturation field, a value bar and a swatch, with the
 * colour history as a strip of cells. From it the user picks, steps, randomises, deletes, saves
 * and loads colours. A press in the field or bar starts a drag that changes only
 * m_palette.current, and release applies the colour and records it in the history. The palette
 * calls back through colorsChanged to repaint, a hook set in the constructor and cleared in the
 * destructor. The history is read from the last-run file at construction and written back at
 * destruction.
 */
#include "shapes/ui/CColorsWnd.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "color/ColorButtonArt.h"
#include "color/ColorConversion.h"
#include "color/ColorsLayout.h"
#include "color/PaletteFiles.h"
#include "color/RandomGenerator.h"
#include "files/WriteFailureText.h"
#include "shapes/ColorPalette.h"

using namespace ColorsLayout;

namespace {

// Four one-pixel fills. QRect's right() and bottom() are its last pixels, so the outline stays
// inside r.
void DrawHollowRect(QPainter& p, const QRect& r, const QColor& color)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, color);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, color);
    p.fillRect(r.left(), r.top(), 1, r.height(), color);
    p.fillRect(r.right(), r.top(), 1, r.height(), color);
}

QColor Shown(const HsvColor& color)
{
    return QColor::fromRgb(ToQRgb(HsvColorToRgb(color)));
}

} // namespace

// The field and bar images are built once here and are only drawn afterwards.
CColorsWnd::CColorsWnd(ColorPalette& palette, RandomGenerator& random,
                       const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialogs(PaletteDialogs::Standard(this)), m_palette(palette), m_random(random),
      m_programFolder(programFolder), m_field(BuildHueSaturationImage()), m_bar(BuildValueImage())
{
    setWindowTitle(tr("Colors"));
    setFixedSize(kClientWidth, kClientHeight);
    auto* values = MakeButton(int(ColorButton::Values), kValuesButton, tr("Color values"));
    auto* previous = MakeButton(int(ColorButton::Previous), kPreviousButton, tr("Previous color"));
    auto* next = MakeButton(int(ColorButton::Next), kNextButton, tr("Next color"));
    connect(values, &QPushButton::clicked, this, &CColorsWnd::OnColorValues);
    connect(previous, &QPushButton::clicked, this, &CColorsWnd::OnPreviousColor);
    connect(next, &QPushButton::clicked, this, &CColorsWnd::OnNextColor);
    m_palette.colorsChanged = [this] { update(); };
    ReadHistoryFile(PaletteFiles::LastRunReadPath(PaletteFiles::kLastHistoryName, m_programFolder));
}

CColorsWnd::~CColorsWnd()
{
    // Cleared first so the palette no longer calls update on a window being destroyed.
    m_palette.colorsChanged = nullptr;
    WriteHistoryFile(PaletteFiles::LastRunWritePath(PaletteFiles::kLastHistoryName));
}

QPushButton* CColorsWnd::MakeButton(int art, const QRect& place, const QString& tip)
{
    auto* button = new QPushButton(this);
    // The icon size comes from the art so the icon is shown at its own size. NoFocus keeps clicks
    // from taking keyboard focus.
    const QImage image = ColorButtonArt(ColorButton(art));
    button->setIcon(QPixmap::fromImage(image));
    button->setIconSize(image.size());
    button->setGeometry(place);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void CColorsWnd::AddToHistory()
{
    m_palette.AddToHistory();
}

void CColorsWnd::ApplyCurrentColor()
{
    m_palette.ApplyCurrentColor();
    update();
}

bool CColorsWnd::ReadHistoryFile(const QString& path)
{
    const auto bytes = PaletteFiles::ReadSmallFile(path);
    // A file that cannot be read returns false with no message here; only content that fails to
    // parse is reported.
    if (!bytes)
        return false;
    const auto loaded = ColorHistory::Parse(*bytes);
    if (!loaded) {
        dialogs.message(tr("Not a valid Color file!"));
        return false;
    }
    m_palette.AdoptHistory(*loaded);
    update();
    return true;
}

bool CColorsWnd::WriteHistoryFile(const QString& path)
{
    if (PaletteFiles::WriteWholeFile(path, m_palette.History().Serialize()))
        return true;
    dialogs.message(kErrorWritingFileText);
    return false;
}

void CColorsWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills the whole window first, then paints each part over it.
    p.fillRect(rect(), palette().color(QPalette::Button));
    PaintField(p);
    PaintBar(p);
    PaintSwatch(p);
    PaintStrip(p);
}

void CColorsWnd::PaintField(QPainter& p)
{
    p.drawImage(kFieldOrigin, m_field);
    DrawHollowRect(p, FieldMarker(m_palette.current), Qt::black);
    DrawSunkenFrame(p, kFieldFrame);
}

void CColorsWnd::PaintBar(QPainter& p)
{
    p.drawImage(kBarOrigin, m_bar);
    DrawHollowRect(p, BarMarker(m_palette.current), Qt::red);
    DrawSunkenFrame(p, kBarFrame);
}

void CColorsWnd::PaintSwatch(QPainter& p)
{
    p.fillRect(kSwatch, Shown(m_palette.current));
    DrawSunkenFrame(p, kSwatchFrame);
}

void CColorsWnd::PaintStrip(QPainter& p)
{
    const ColorHistory& history = m_palette.History();
    for (int i = 0; i < history.Count(); ++i)
        p.fillRect(StripCell(i), Shown(history.Entry(i)));
    if (history.Count() < kStripCells)
        p.fillRect(StripRest(history.Count()), palette().color(QPalette::Button));
    DrawSunkenFrame(p, kStripFrame);
    // The selection is four nested outlines (white, black, white, black), each one pixel further
    // in, so it shows against any entry colour.
    QRect mark = StripSelection(history.CurrentIndex());
    const QColor colors[] = {Qt::white, Qt::black, Qt::white, Qt::black};
    for (const QColor& color : colors) {
        DrawHollowRect(p, mark, color);
        mark.adjust(1, 1, -1, -1);
    }
}

// Shadow on the left and top, highlight on the right and bottom: the area looks pressed in.
void CColorsWnd::DrawSunkenFrame(QPainter& p, const QRect& around)
{
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const int l = around.left(), t = around.top(), r = around.right(), b = around.bottom();
    // Shadow runs down the left and along the top, light down the right and along the bottom. The
    // offsets of one pixel make the corners meet without overdrawing.
    p.fillRect(l, t + 1, 1, b - t, shadow);
    p.fillRect(l, t, r - l, 1, shadow);
    p.fillRect(r, t, 1, b - t, light);
    p.fillRect(l + 1, b, r - l, 1, light);
}

void CColorsWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // The field takes priority, then the bar. A strip cell selects its history entry only when the
    // press is in neither.
    const int entry = StripIndexAt(point, m_palette.History().Count());
    if (InField(point))
        m_drag = Drag::Field;
    else if (InBar(point))
        m_drag = Drag::Bar;
    else if (entry >= 0)
        m_palette.SelectEntry(entry);
    // Picking at once means a click without moving still sets the colour.
    if (m_drag != Drag::None)
        PickAt(point);
    update();
}

void CColorsWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag == Drag::None)
        return;
    PickAt(event->position().toPoint());
    // Only the dragged area and the swatch are repainted while moving.
    UpdateDragArea();
}

void CColorsWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_drag == Drag::None)
        return;
    m_drag = Drag::None;
    // The colour is applied to the shape before it is recorded in the history.
    m_palette.ApplyCurrentColor();
    m_palette.AddToHistory();
    update();
}

// While dragging only the colour shown changes; the shape follows on release.
void CColorsWnd::PickAt(QPoint point)
{
    HsvColor& c = m_palette.current;
    if (m_drag == Drag::Field) {
        c.hue = std::int16_t(HueAt(point.x()));
        // The field gives hue across and saturation down. The bar gives value only, keeping hue
        // and saturation.
        c.saturation = std::uint8_t(LevelAt(point.y()));
    } else {
        c.value = std::uint8_t(LevelAt(point.y()));
    }
}

void CColorsWnd::UpdateDragArea()
{
    update(m_drag == Drag::Field ? kFieldFrame : kBarFrame);
    update(kSwatch);
}

QMenu* CColorsWnd::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    // Delete and clear need at least two entries. Their handlers check the count again, since it
    // is read here only when the menu is made.
    const bool several = m_palette.History().Count() >= 2;
    menu->addAction(tr("&Random color"), this, &CColorsWnd::OnRandomColor);
    menu->addSeparator();
    menu->addAction(tr("&Delete color"), this, &CColorsWnd::OnDeleteColor)->setEnabled(several);
    menu->addAction(tr("&Clear all colors"), this, &CColorsWnd::OnClearAllColors)->setEnabled(several);
    menu->addSeparator();
    menu->addAction(tr("&Save colors"), this, &CColorsWnd::OnSaveColors);
    menu->addAction(tr("&Load colors"), this, &CColorsWnd::OnLoadColors);
    return menu;
}

void CColorsWnd::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    // The menu deletes itself once closed, so each right-click builds a fresh one without menus
    // piling up. popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CColorsWnd::closeEvent(QCloseEvent* event)
{
    // Ignoring the close keeps the window alive. It is hidden instead, and the signal tells the
    // owner the user closed it.
    event->ignore();
    hide();
    emit closedByUser();
}

void CColorsWnd::OnColorValues()
{
    const auto chosen = dialogs.enterValues(m_palette.current);
    if (!chosen)
        return;
    // The entered values replace the current colour, go into the history, and are then applied and
    // repainted.
    m_palette.current = *chosen;
    m_palette.AddToHistory();
    ApplyCurrentColor();
}

void CColorsWnd::OnPreviousColor()
{
    m_palette.StepPrevious();
}

void CColorsWnd::OnNextColor()
{
    m_palette.StepNext();
}

void CColorsWnd::OnRandomColor()
{
    m_palette.current = RandomColor(m_random);
    m_palette.ApplyCurrentColor();
    m_palette.AddToHistory();
}

void CColorsWnd::OnDeleteColor()
{
    // A history with a single entry is never deleted from here, whatever the menu showed.
    if (m_palette.History().Count() >= 2 && dialogs.confirm(CConfirmDlg::Question::DeleteColor))
        m_palette.DeleteCurrentEntry();
}

void CColorsWnd::OnClearAllColors()
{
    if (m_palette.History().Count() >= 2 && dialogs.confirm(CConfirmDlg::Question::DeleteAllColors))
        m_palette.ClearHistory();
}

void CColorsWnd::OnSaveColors()
{
    const QString path = dialogs.chooseFile(PaletteDialogs::FileKind::ColorHistory,
                                            PaletteDialogs::FileAction::Save);
    // An empty path means no file was chosen.
    if (!path.isEmpty())
        WriteHistoryFile(path);
}

void CColorsWnd::OnLoadColors()
{
    const QString path = dialogs.chooseFile(PaletteDialogs::FileKind::ColorHistory,
                                            PaletteDialogs::FileAction::Open);
    if (!path.isEmpty())
        ReadHistoryFile(path);
}
