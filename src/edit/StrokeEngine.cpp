#include "edit/StrokeEngine.h"

#include <cmath>
#include <cstdlib>

#include "color/RandomGenerator.h"
#include "model/CDaubrixDoc.h"
#include "shapes/ShapeTable.h"
#include "edit/ColorKeyRepaints.h"
#include "edit/DrawingHistory.h"
#include "edit/DrawingModes.h"
#include "edit/DrawingState.h"
#include "edit/OneShotModes.h"
#include "edit/PaletteLink.h"
#include "edit/PatternStamp.h"

namespace {

constexpr int kPressMargin = 20;

HsvColor ColorAt(const CDaubrixDoc& doc, int globIndex)
{
    return HsvColor{std::int16_t(doc.Records().HueAt(globIndex)), std::uint8_t(doc.Records().SaturationAt(globIndex)),
                    std::uint8_t(doc.Records().ValueAt(globIndex))};
}

} // namespace

StrokeEngine::StrokeEngine(DrawingState& state, DrawingHistory& history)
    : m_s(state),
      m_drifting(state.doc.Records(), state.tools.autoChange, m_ticks, state.tools.random,
                 [palettes = state.tools.palettes](const HsvColor& color) {
                     if (palettes)
                         palettes->SetColorsWindowColor(color);
                 }),
      m_history(history)
{
}

bool StrokeEngine::Press(QPoint p, PointerModifiers mods)
{
    CDaubrixDoc& doc = m_s.doc;
    DrawingPicture& picture = m_s.picture;
    const bool outside = p.x() < -kPressMargin || p.x() > doc.Records().DrawingWidth() + kPressMargin
        || p.y() < -kPressMargin || p.y() > doc.Records().DrawingHeight() + kPressMargin;
    if (!mods.shift && outside) {
        m_noSection = true;
        return false;
    }
    m_pressHeld = true;
    m_penPressure = mods.pressure;
    m_pressureSizing.StrokeStarted();
    if (m_s.pendingClear)
        m_history.FinishPendingClear();
    picture.CopyToUndoImage();
    m_history.TruncateHistory();
    RecordPressColors();

    bool capture = false;
    const DrawingModes& modes = m_s.tools.modes;
    if (modes.lines) {
        LinesClick(p, mods.ctrl);
    } else if (modes.patternMode) {
        StampPattern(p);
    } else {
        PlaceGlobs(p.x(), p.y(), false, -1);
        m_stroke = true;
        picture.StrokeStarted();
        capture = true;
    }
    picture.SetHistoryPosition(doc.Records().GlobCount());
    m_history.RecordDrawingUndo();
    m_s.Announce();
    return capture;
}

// Pattern mode: the press lays the whole pattern and starts no stroke.
void StrokeEngine::StampPattern(QPoint p)
{
    const TransferStores* transfers = m_s.tools.transfers;
    if (!transfers)
        return;
    PatternStamp stamp(m_s, [this](QPoint at, int changeIndex) { return PlaceGlobs(at.x(), at.y(), false, changeIndex); });
    stamp.StampAt(p, transfers->pattern, transfers->patternColors);
}

void StrokeEngine::RecordPressColors()
{
    CDaubrixDoc& doc = m_s.doc;
    ShapeTable& shapes = m_s.tools.shapes;
    const HsvColor current = shapes.Current().Color();
    if (doc.Records().GlobCount() > 0 && doc.Records().GetGlob(doc.Records().GlobCount() - 1).shape != shapes.CurrentIndex())
        doc.Records().SetColorChange(m_s.picture.HistoryPosition(), current);
    // A record at the position itself (a cut or paste leaves one at the end) colours the next
    // glob, so it is the one to compare with.
    const int position = m_s.picture.HistoryPosition();
    int found = 0;
    const int inEffect = doc.Records().FindColorChange(position, found) ? position
                                                                         : doc.Records().ColorChangeInEffect(position);
    if (position != 0 && ColorAt(doc, inEffect) != current)
        doc.Records().SetColorChange(m_s.picture.HistoryPosition(), current);
}

void StrokeEngine::Move(QPoint p, PointerModifiers mods)
{
    const DrawingModes& modes = m_s.tools.modes;
    if (!modes.lines) {
        if (!m_stroke)
            return;
        m_penPressure = mods.pressure;
        PlaceGlobs(p.x(), p.y(), true, -1);
        m_s.picture.SetHistoryPosition(m_s.doc.Records().GlobCount());
        return;
    }
    if (!mods.ctrl && HasAnchor() && !m_bandStale)
        m_bandEnd = p;
}

bool StrokeEngine::Release()
{
    m_stroke = false;
    m_pressHeld = false;
    // The colour may have changed during the stroke, by the drift or by the colour keys:
    // the Colors window keeps it in its history and shows it now.
    const bool keysChanged = m_s.tools.colorKeys && m_s.tools.colorKeys->Any();
    if (m_s.tools.palettes && (m_s.tools.autoChange.AnyOn() || keysChanged)) {
        m_s.tools.palettes->RepaintShapesWindow();
        m_s.tools.palettes->StrokeEnded();
    }
    if (m_s.tools.colorKeys)
        *m_s.tools.colorKeys = {};
    // The click of a one-shot mode (the new centre, a sample) ends that mode here.
    const bool endedOneShot = m_s.tools.oneShot && m_s.tools.oneShot->EndFirst();
    if (m_noSection)
        m_noSection = false;
    else
        m_history.AddSectionBoundary(m_s.doc.Records().GlobCount());
    m_s.Announce(false); // the moves' globs, and the boundary
    return endedOneShot;
}

bool StrokeEngine::Skipped(bool moving)
{
    const DrawingModes& modes = m_s.tools.modes;
    if (!modes.skipping || !moving)
        return false;
    if (++m_skipCounter > modes.skipValue) {
        m_skipCounter = 0;
        return false;
    }
    return true;
}

int StrokeEngine::PlaceGlobs(int x, int y, bool moving, int changeIndex)
{
    DrawingPicture& picture = m_s.picture;
    const bool skipped = Skipped(moving);
    picture.SetPlacementSkipped(skipped);
    if (skipped)
        return 0;
    const DrawingModes& modes = m_s.tools.modes;
    RandomGenerator& random = m_s.tools.random;
    const int spread = 3 * modes.jitterAmount;
    const int repeats = modes.jitter ? (modes.jitterAmount - 1) / 2 + 1 : 1;
    const bool sized = PressureSetsSize();
    const int shape = sized ? PressureSizing::ShapeFor(m_s.tools.shapes, m_penPressure) : -1;
    int added = 0;
    for (int k = 0; k < repeats; ++k) {
        if (modes.jitter) {
            // Four draws in order: the scatter walks on from the last glob, it does not restart.
            const int r1 = random.Next(), r2 = random.Next();
            x += r1 % spread - r2 % spread;
            const int r3 = random.Next(), r4 = random.Next();
            y += r3 % spread - r4 % spread;
        }
        m_points.clear();
        AppendSymmetricSet(modes.symmetry, m_s.centre, QPoint(x, y), m_points);
        for (QPoint p : m_points) {
            if (sized ? AddSizedGlob(p, shape) : m_s.doc.Records().AddGlob(p.x(), p.y())) {
                ++added;
                picture.AddPending();
            }
        }
    }
    if (changeIndex != -2 && added > 0 && m_s.tools.autoChange.AnyOn())
        DriftColor(changeIndex);
    return added;
}

bool StrokeEngine::PressureSetsSize() const
{
    return m_penPressure != PointerModifiers::kNoPen && m_s.tools.modes.pressureSetsSize && !m_s.tools.modes.patternMode;
}

bool StrokeEngine::AddSizedGlob(QPoint p, int shape)
{
    ShapeTable& shapes = m_s.tools.shapes;
    GlobStore& records = m_s.doc.Records();
    const int current = shapes.CurrentIndex();
    // The glob store adds globs of the current shape: the pressure's size stands in for one
    // glob. Every size, the current one too, gets the current colour where the replay would
    // draw it in another (a record meant for the next glob may have gone to another size).
    shapes.SetCurrentIndex(shape);
    const bool added = records.AddGlob(p.x(), p.y());
    shapes.SetCurrentIndex(current);
    if (!added)
        return false;
    if (m_pressureSizing.KeepColor(records, records.GlobCount() - 1, shape, shapes.Current().Color()))
        return true;
    records.TruncateGlobs(records.GlobCount() - 1); // no glob in a colour not asked for
    return false;
}

void StrokeEngine::DriftColor(int changeIndex)
{
    if (changeIndex == -1)
        changeIndex = m_s.picture.HistoryPosition(); // where this point's globs begin
    m_drifting.Step(m_s.tools.shapes.Current(), changeIndex);
}

void StrokeEngine::LinesClick(QPoint p, bool ctrl)
{
    m_bandStart = p;
    m_bandEnd = p;
    m_bandStale = true;
    if (!HasAnchor() || ctrl) {
        m_anchor = p;
        m_noSection = true;
        return;
    }
    LayRow(m_anchor, p);
    m_anchor = p;
}

void StrokeEngine::LayRow(QPoint a, QPoint p)
{
    const int dx = p.x() - a.x();
    const int dy = p.y() - a.y();
    const float density = float(m_s.tools.modes.lineDensity);
    const float spacing = 24.0f / density;
    // The minor step is |q| x 24 / density, multiplied before dividing: the other order
    // rounds differently and puts an occasional glob a pixel off.
    const auto minorStep = [density](int minor, int major) {
        const float q = major == 0 ? 0.0f : std::fabs(float(minor) / float(major));
        return q * 24.0f / density * (minor < 0 ? -1.0f : 1.0f);
    };
    const bool xMajor = std::abs(dy) < std::abs(dx);
    float stepX, stepY;
    if (xMajor) {
        stepX = dx < 0 ? -spacing : spacing;
        stepY = minorStep(dy, dx);
    } else {
        stepY = dy < 0 ? -spacing : spacing;
        stepX = minorStep(dx, dy);
    }
    float fx = float(a.x()), fy = float(a.y());
    QPoint at = a;
    const auto short_of = [&](int pos, int goal, float step) { return (step > 0 && goal > pos) || (step < 0 && goal < pos); };
    while (xMajor ? short_of(at.x(), p.x(), stepX) : short_of(at.y(), p.y(), stepY)) {
        m_s.picture.SetHistoryPosition(m_s.doc.Records().GlobCount());
        PlaceGlobs(at.x(), at.y(), false, -1);
        fx += stepX;
        fy += stepY;
        at = QPoint(int(fx), int(fy));
    }
}

bool StrokeEngine::RubberBandVisible() const
{
    return m_s.tools.modes.lines && HasAnchor();
}

std::vector<QLine> StrokeEngine::RubberBandLines() const
{
    if (!RubberBandVisible())
        return {};
    return SymmetricLines(m_s.tools.modes.symmetry, m_s.centre, m_bandStart, m_bandEnd);
}
