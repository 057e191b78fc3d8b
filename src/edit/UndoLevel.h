#pragma once

#include <memory>
#include <optional>

#include "edit/UndoState.h"

// What an undo entry takes back, numbered as the undo states that name it.
enum class UndoKind : int {
    Depth = UndoDepth,
    Drawing = UndoDrawing,
    MoveCenter = UndoMoveCenter,
    Clear = UndoClear,
    Cut = UndoCut,
    Paste = UndoPaste,
};

// One action that can be taken back and put back again, with everything it needs for both.
class UndoEntry
{
public:
    virtual ~UndoEntry() = default;
    virtual UndoKind Kind() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

// The drawing's one level of undo: the last action, and whether Undo would take it back or
// put it back. Entries never record or forget while they run.
class UndoLevel
{
public:
    // A new action can be taken back; whatever the level held before is gone.
    void Record(std::unique_ptr<UndoEntry> entry)
    {
        m_entry = std::move(entry);
        m_redo = false;
    }
    void Forget()
    {
        m_entry.reset();
        m_redo = false;
    }

    bool IsEmpty() const { return !m_entry; }
    // Whether the next step puts the action back rather than taking it back.
    bool IsRedo() const { return m_redo; }
    // The action held, if any.
    std::optional<UndoKind> Kind() const
    {
        return m_entry ? std::optional<UndoKind>(m_entry->Kind()) : std::nullopt;
    }
    // Whether the level holds an action of this kind, either way round.
    bool Holds(UndoKind kind) const { return m_entry && m_entry->Kind() == kind; }
    // Whether the next step would take back an action of this kind.
    bool WouldUndo(UndoKind kind) const { return Holds(kind) && !m_redo; }
    // The level as the Edit menu's numbered state.
    UndoState State() const
    {
        if (!m_entry)
            return UndoNothing;
        const int kind = int(m_entry->Kind());
        return UndoState(m_redo ? kind + (RedoDepth - UndoDepth) : kind);
    }

    // The Undo command: takes the action back, or puts it back after it was taken back.
    void Step()
    {
        if (!m_entry)
            return;
        if (m_redo)
            m_entry->Redo();
        else
            m_entry->Undo();
        m_redo = !m_redo;
    }

private:
    std::unique_ptr<UndoEntry> m_entry;
    bool m_redo = false;
};
