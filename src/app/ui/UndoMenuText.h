#pragma once

#include <QString>

class UndoLevel;

// The Edit menu's text for the Undo item: what the next step would take back or put back.
QString UndoMenuText(const UndoLevel& level);
