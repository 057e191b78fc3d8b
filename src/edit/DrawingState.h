#pragma once

#include <functional>

#include <QPoint>

#include "edit/DrawingPicture.h"
#include "edit/DrawingTools.h"
#include "edit/HistorySlider.h"
#include "edit/UndoLevel.h"

class CDaubrixDoc;
class StatusSink;

// The parts of one drawing that its history, its stroke engine and its transfers all work
// on: the document, the shared tools, the picture that shows it, the slider and the centre of
// symmetry. Only the editor owns one; everything outside goes through the editor.
struct DrawingState
{
    DrawingState(CDaubrixDoc& doc_, const DrawingTools& tools_, DrawingPicture& picture_)
        : doc(doc_), tools(tools_), picture(picture_)
    {
    }

    // The whole window needs repainting (may be empty in tools and tests).
    void Invalidate() const
    {
        if (invalidate)
            invalidate();
    }

    CDaubrixDoc& doc;
    DrawingTools tools;
    DrawingPicture& picture;
    HistorySlider slider;
    QPoint centre;
    bool pendingClear = false;
    UndoLevel undo;
    std::function<void()> invalidate;
    StatusSink* status = nullptr; // wait cursor and progress; none in tools and tests
};
