#pragma once

#include <QPoint>

#include "edit/DrawingChange.h"
#include "edit/DrawingPicture.h"
#include "edit/DrawingTools.h"
#include "edit/HistorySlider.h"
#include "edit/UndoLevel.h"
#include "model/CDaubrixDoc.h"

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

    // One operation is over: its listeners hear what it changed. The records tell by
    // themselves which glob came first; a record changed always modifies the drawing.
    void Announce(bool modifies = true) const
    {
        const int first = doc.Records().TakeTouchedFrom();
        changes.Announce({first, modifies || first != INT_MAX});
    }

    CDaubrixDoc& doc;
    DrawingTools tools;
    DrawingPicture& picture;
    HistorySlider slider;
    QPoint centre;
    bool pendingClear = false;
    UndoLevel undo;
    DrawingChanges changes;
    StatusSink* status = nullptr; // wait cursor and progress; none in tools and tests
};
