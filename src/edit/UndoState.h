#pragma once

// The Edit menu's undo states by number: 0 nothing, 1..6 the action Undo would take back,
// 7..12 the one it would put back. The undo level reports its entry this way.
enum UndoState : int {
    UndoNothing = 0,
    UndoDepth = 1,
    UndoDrawing = 2,
    UndoMoveCenter = 3,
    UndoClear = 4,
    UndoCut = 5,
    UndoPaste = 6,
    RedoDepth = 7,
    RedoDrawing = 8,
    RedoMoveCenter = 9,
    RedoClear = 10,
    RedoCut = 11,
    RedoPaste = 12,
};
