/*
 * Builds the Undo item's text from an UndoLevel: "&Undo" or "&Redo", the action's name, and the
 * Ctrl+Z shortcut after a tab.
 */
#include "app/ui/UndoMenuText.h"

#include "edit/UndoLevel.h"

namespace {

const char* ActionName(UndoKind kind)
{
    switch (kind) {
    case UndoKind::Depth: return "Simulate Depth";
    case UndoKind::Drawing: return "Drawing";
    case UndoKind::MoveCenter: return "Move Center";
    case UndoKind::Clear: return "Clear Drawing";
    case UndoKind::Cut: return "Cut";
    case UndoKind::Paste: return "Paste";
    }
    // Reached only for a value outside the listed kinds, which gives an empty action name.
    return "";
}

} // namespace

QString UndoMenuText(const UndoLevel& level)
{
    const std::optional<UndoKind> kind = level.Kind();
    if (!kind)
        return QStringLiteral("&Undo\tCtrl+Z");
    const QString step = level.IsRedo() ? QStringLiteral("&Redo ") : QStringLiteral("&Undo ");
    // For example, a level that would redo a cut gives "&Redo Cut\tCtrl+Z".
    return step + QString::fromLatin1(ActionName(*kind)) + QStringLiteral("\tCtrl+Z");
}
