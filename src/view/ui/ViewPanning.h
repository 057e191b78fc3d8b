#pragma once

#include <QPoint>

// Dragging the picture about: the middle button, or the left button while Space is held.
// Space is not a drawing key; while it is held the left button pans instead of drawing.
class ViewPanning
{
public:
    void SetSpaceHeld(bool held) { m_spaceHeld = held; }
    bool SpaceHeld() const { return m_spaceHeld; }

    // A drag starts at a pointer position with the scroll bars at `scroll`.
    void Begin(QPoint pointer, QPoint scroll)
    {
        m_active = true;
        m_start = pointer;
        m_startScroll = scroll;
    }
    bool Active() const { return m_active; }
    // Where the scroll bars go for the pointer now at `pointer`: the picture follows it.
    QPoint ScrollFor(QPoint pointer) const { return m_startScroll - (pointer - m_start); }
    void End() { m_active = false; }

private:
    bool m_spaceHeld = false;
    bool m_active = false;
    QPoint m_start;
    QPoint m_startScroll;
};
