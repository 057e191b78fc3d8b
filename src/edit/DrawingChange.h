#pragma once

#include <climits>
#include <functional>
#include <utility>
#include <vector>

// What one editing operation changed, told once when it is over.
struct DrawingChange
{
    int firstGlob = INT_MAX; // the first glob whose records changed; INT_MAX: no record did
    bool modifies = true;    // the drawing as saved, or its undo, changed (not only what is shown)
};

// Who hears of a drawing's changes: its window, the history window and the frame's commands.
class DrawingChanges
{
public:
    using Listener = std::function<void(const DrawingChange&)>;

    void Connect(Listener listener) { m_listeners.push_back(std::move(listener)); }
    void Announce(const DrawingChange& change) const
    {
        for (const Listener& listener : m_listeners)
            listener(change);
    }

private:
    std::vector<Listener> m_listeners;
};
