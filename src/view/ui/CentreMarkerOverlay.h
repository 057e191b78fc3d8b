#pragma once

#include <vector>

#include <QLine>

class QPainter;
class QWidget;

// The centre of symmetry's mark as a drawing window shows it over the picture: repaints
// where it was and where it goes when it moves, and paints it in any colour's contrast.
class CentreMarkerOverlay
{
public:
    // The mark's lines now (window coordinates): the window repaints what changed.
    void Follow(QWidget& port, std::vector<QLine> now);
    void Paint(QPainter& painter, std::vector<QLine> now);

private:
    std::vector<QLine> m_lines; // as last painted
};
