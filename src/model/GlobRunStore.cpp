/*
 * Keeps a run of globs and colour changes along with an origin. Every step that grows or copies
 * the lists runs inside m_guard.Run, and that call's result is returned as the step's success.
 */
#include "model/GlobRunStore.h"

bool GlobRunStore::AddGlob(int x, int y, int shape)
{
    return m_guard.Run([&] { m_globs.emplace_back(x, y, shape); });
}

bool GlobRunStore::AddColorChange(int globIndex, int hue, int saturation, int value)
{
    return m_guard.Run([&] { m_changes.emplace_back(globIndex, hue, saturation, value); });
}

bool GlobRunStore::AddGlobs(std::span<const CGlob> globs)
{
    return m_guard.Run([&] { m_globs.insert(m_globs.end(), globs.begin(), globs.end()); });
}

bool GlobRunStore::CopyInto(GlobRunStore& target) const
{
    // Copying a store onto itself leaves it as it is.
    if (&target == this)
        return true;
    return m_guard.Run([&] {
        // The copies are made first and swapped in afterwards, so a copy that fails leaves the
        // target as it was.
        std::vector<CGlob> globs(m_globs);
        std::vector<CColorChange> changes(m_changes);
        target.m_globs.swap(globs);
        target.m_changes.swap(changes);
        target.origin = origin;
    });
}

void GlobRunStore::Clear()
{
    // Give the memory back: a big clip or pattern should not stay allocated.
    m_globs = {};
    // Assigning empty vectors releases their capacity, which clear() would keep.
    m_changes = {};
}
