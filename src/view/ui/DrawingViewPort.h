#pragma once

#include <functional>

#include <QPoint>
#include <QSize>

// What a drawing window's frame needs of the view it hosts: the drawing's size on screen,
// and the offset that centres the drawing while the window is maximised.
class DrawingViewPort
{
public:
    virtual ~DrawingViewPort() = default;

    // The drawing's size as the window shows it (at the window's zoom).
    virtual QSize DrawingSize() const = 0;
    virtual QPoint DrawingOffset() const = 0;
    // Window coordinates = drawing coordinates - offset; a negative offset moves the
    // drawing right and down.
    virtual void SetDrawingOffset(QPoint offset) = 0;

    // The frame listens for the shown size to change (a zoom), to size and centre again.
    void SetShownSizeListener(std::function<void()> listener) { m_shownSizeChanged = std::move(listener); }

protected:
    void ShownSizeChanged() const
    {
        if (m_shownSizeChanged)
            m_shownSizeChanged();
    }

private:
    std::function<void()> m_shownSizeChanged;
};
