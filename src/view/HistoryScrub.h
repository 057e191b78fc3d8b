#pragma once

#include <functional>

class DrawingCanvas;
class DrawingEditor;

// A drag of the Drawing History thumb: the picture follows the thumb while it moves, but the
// history position, the undo state and the sections change only when it is let go, as a
// release always changed them. Esc puts the thumb and the picture back where they were.
class HistoryScrub
{
public:
    HistoryScrub(DrawingCanvas& canvas, DrawingEditor& editor, std::function<void()> repaint)
        : m_canvas(canvas), m_editor(editor), m_repaint(std::move(repaint))
    {
    }

    bool Active() const { return m_active; }
    // The thumb moved to `position` with the button held: it snaps to the ends of strokes
    // and the next paint shows the picture there. Returns where the thumb snapped to.
    int Drag(int position);
    // The thumb was let go at `position`: the history position moves there.
    void Release(int position);
    // Esc: the thumb and the picture return to the history position; nothing else changed.
    void Cancel();

private:
    DrawingCanvas& m_canvas;
    DrawingEditor& m_editor;
    std::function<void()> m_repaint; // the window shows the picture the canvas holds now
    bool m_active = false;
};
