#pragma once

#include <QCursor>

struct DrawingTools;

// Which pointer a drawing window shows: a mode's own while a mode's click waits, otherwise
// the current shape's outline (the arrow for a shape without one).
class ViewCursors
{
public:
    // Returns true (and the cursor) when the choice differs from the last one asked for.
    // block: screen pixels per drawing pixel; the shape's outline grows with it.
    bool Changed(const DrawingTools& tools, int block, QCursor& cursor);
    bool Changed(const DrawingTools& tools, QCursor& cursor) { return Changed(tools, 1, cursor); }
    // Another pointer was shown meanwhile: the next call sets the choice again.
    void Forget() { m_lastChoice = -2; }

private:
    int m_lastChoice = -2; // nothing chosen yet
    int m_lastBlock = 1;
};
