/*
 * Keeps one drawing's keyframes and decides which glob counts deserve one. Wanted lays an even
 * grid over the glob list and then adds section boundaries. Missing and Capture fill that grid as
 * a replay passes, and Best picks a starting keyframe for the next replay. Validate drops
 * keyframes made stale by a change to the records, a change to a shape's colour or a new paper. A
 * shared KeyframeBudget may take the lowest keyframe away through DropOne.
 */
#include "view/Keyframes.h"

#include <algorithm>
#include <new>

#include "model/GlobStore.h"
#include "shapes/ShapeTable.h"
#include "view/ColorChangeCursor.h"

namespace {

// Shapes whose globs below `end` come before any record of their own, so that they are
// drawn in the shape's own colour.
std::vector<std::pair<int, HsvColor>> OwnColorShapes(const GlobStore& records, const ShapeTable& shapes, int end)
{
    const std::vector<CGlob>& globs = records.Globs();
    std::vector<char> recorded(size_t(shapes.Count()), 0), own(size_t(shapes.Count()), 0);
    ColorChangeCursor cursor(records.ColorChanges().Items(), 0);
    int next = cursor.NextAt(0);
    end = std::min(end, int(globs.size()));
    // A glob whose index is the next colour-change position marks its shape as recorded, and a
    // glob of a shape not yet recorded marks it as drawn in its own colour. For example, shape 2
    // with globs at 0 and 5 and a record at 5 is listed; with the record at 0 instead, it is not.
    for (int i = 0; i < end; ++i) {
        const size_t shape = globs[size_t(i)].shape;
        // Globs naming a shape beyond the table are ignored.
        if (shape >= recorded.size())
            continue;
        if (i == next) {
            recorded[shape] = 1;
            next = cursor.NextAt(i + 1);
        } else if (!recorded[shape]) {
            own[shape] = 1;
        }
    }
    std::vector<std::pair<int, HsvColor>> result;
    for (size_t shape = 0; shape < own.size(); ++shape) {
        if (own[shape])
            result.emplace_back(int(shape), shapes.Shape(int(shape)).Color());
    }
    return result;
}

} // namespace

KeyframeStore::~KeyframeStore()
{
    // Leaving the budget here keeps it from calling a store that no longer exists.
    ShareBudget(nullptr);
}

void KeyframeStore::ShareBudget(KeyframeBudget* budget)
{
    // The store leaves its old budget before joining the new one, so it belongs to at most one
    // budget at a time.
    if (m_budget)
        m_budget->Leave(this);
    m_budget = budget;
    if (m_budget)
        m_budget->Join(this);
}

qsizetype KeyframeStore::DropOne()
{
    if (m_frames.empty())
        return 0;
    // The lowest goes: replays from the paper up to the next one are the cheapest.
    const qsizetype bytes = m_frames.front().image.sizeInBytes();
    m_frames.erase(m_frames.begin());
    return bytes;
}

int KeyframeStore::Slots(QSize size) const
{
    // A frame is counted at 4 bytes a pixel, with a zero side counted as 1 so the division never
    // divides by zero. For example, 2000x1000 is 8,000,000 bytes, and the 64 MiB own budget fits 8
    // of those, with a cap of kMaxKeyframes.
    const qsizetype frame = qsizetype(std::max(size.width(), 1)) * std::max(size.height(), 1) * 4;
    const qsizetype budget = m_budget ? m_budget->Limit() : kBudgetBytes;
    return int(std::min<qsizetype>(budget / frame, kMaxKeyframes));
}

void KeyframeStore::Validate(int changedFrom, const PaperKey& paper, const ShapeTable& shapes)
{
    if (m_budget)
        m_budget->Touch(this); // a paint: this drawing is being worked on
    // A new paper makes every picture useless, so the check against the records is skipped.
    if (!(paper == m_paper)) {
        m_frames.clear();
        m_paper = paper;
        return;
    }
    // Keyframes at or below changedFrom survive. For example, changedFrom 5000 keeps one at 4096
    // and drops one at 8192.
    std::erase_if(m_frames, [&](const Keyframe& k) { return k.position > changedFrom || !Holds(k, shapes); });
}

bool KeyframeStore::Holds(const Keyframe& keyframe, const ShapeTable& shapes)
{
    // Every own-coloured shape must still exist and still have its stored colour; a keyframe with
    // no own colours always holds.
    return std::all_of(keyframe.ownColors.begin(), keyframe.ownColors.end(), [&](const auto& own) {
        return own.first < shapes.Count() && shapes.Shape(own.first).Color() == own.second;
    });
}

const KeyframeStore::Keyframe* KeyframeStore::Best(int after, int upTo) const
{
    // The search goes from the highest keyframe down. The first at or below upTo is the answer,
    // and if it is not above after, no lower one can be. For example, frames at 4096 and 8192 with
    // upTo 9000 give 8192 when after is 5000, but null when after is 8192.
    for (auto k = m_frames.rbegin(); k != m_frames.rend(); ++k) {
        if (k->position <= upTo)
            return k->position > after ? &*k : nullptr;
    }
    return nullptr;
}

std::vector<int> KeyframeStore::Wanted(const GlobStore& records) const
{
    const int room = Slots(QSize(records.DrawingWidth(), records.DrawingHeight()));
    const int count = records.GlobCount();
    std::vector<int> wanted;
    // Without a slot, or with no more globs than the least spacing, no keyframe is wanted.
    if (room <= 0 || count <= m_minSpacing)
        return wanted;
    // Whole multiples of the least spacing, so that the grid moves only every so many globs
    // drawn; keyframes off the grid stay in use until their room is wanted.
    const int even = std::max(m_minSpacing, (count + room) / (room + 1));
    const int spacing = (even + m_minSpacing - 1) / m_minSpacing * m_minSpacing;
    // For example, with 100000 globs, 8 slots and spacing 4096, even is 11112, which rounds up to
    // 12288, giving eight grid points from 12288 to 98304 and leaving no room for boundaries.
    for (int p = spacing; p <= count && int(wanted.size()) < room; p += spacing)
        wanted.push_back(p);
    const Sections& sections = records.CurrentSections();
    for (int i = sections.count - 1; i >= 0 && int(wanted.size()) < room; --i) {
        const int b = sections.boundaries[size_t(i)];
        // A boundary is added only when it lies at least the least spacing from every position
        // already wanted.
        const bool near = std::any_of(wanted.begin(), wanted.end(), [&](int w) { return std::abs(w - b) < m_minSpacing; });
        if (b >= m_minSpacing && b <= count && !near)
            wanted.push_back(b);
    }
    // Capture's binary_search and the ascending order of Missing both depend on this sort.
    std::sort(wanted.begin(), wanted.end());
    return wanted;
}

bool KeyframeStore::Has(int position) const
{
    return std::any_of(m_frames.begin(), m_frames.end(), [&](const Keyframe& k) { return k.position == position; });
}

std::vector<int> KeyframeStore::Missing(int from, int to, const GlobStore& records) const
{
    std::vector<int> missing;
    for (int p : Wanted(records)) {
        if (p > from && p <= to && !Has(p))
            missing.push_back(p);
    }
    return missing;
}

void KeyframeStore::Capture(int position, const QImage& image, const ReplayColors& colors, const GlobStore& records,
                            const ShapeTable& shapes)
{
    const std::vector<int> wanted = Wanted(records);
    // A position that is already held, or that is not on the current wanted list, is never stored.
    if (Has(position) || !std::binary_search(wanted.begin(), wanted.end(), position))
        return;
    // Room is made by dropping a keyframe that is no longer wanted (the grid moved on).
    if (int(m_frames.size()) >= Slots(QSize(records.DrawingWidth(), records.DrawingHeight()))) {
        auto unwanted = std::find_if(m_frames.begin(), m_frames.end(), [&](const Keyframe& k) {
            return !std::binary_search(wanted.begin(), wanted.end(), k.position);
        });
        // When every keyframe kept is still wanted, the new one is not stored.
        if (unwanted == m_frames.end())
            return;
        m_frames.erase(unwanted);
    }
    // Without memory for it the replay goes on without the keyframe.
    if (m_budget && !m_budget->MakeRoom(this, image.sizeInBytes()))
        return;
    // The copy may fail either by returning a null image or by throwing bad_alloc; in both cases
    // the keyframe is skipped and the replay goes on.
    try {
        Keyframe frame{position, image.copy(), colors, OwnColorShapes(records, shapes, position)};
        if (frame.image.isNull())
            return;
        // Inserting at the lower bound keeps m_frames ascending, which Best and DropOne rely on.
        const auto at = std::lower_bound(m_frames.begin(), m_frames.end(), position,
                                         [](const Keyframe& k, int p) { return k.position < p; });
        m_frames.insert(at, std::move(frame));
    } catch (const std::bad_alloc&) {
    }
}

// The budget adds this figure over every store it holds when it works out how much is used.
qsizetype KeyframeStore::Bytes() const
{
    qsizetype bytes = 0;
    for (const Keyframe& k : m_frames)
        bytes += k.image.sizeInBytes();
    return bytes;
}
