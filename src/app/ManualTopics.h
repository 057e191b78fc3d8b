#pragma once

#include <vector>

#include <QString>

#include "app/CommandTable.h"

// Where each command and each dialog is explained in the manual (the help/ folder beside the
// program): a page, with an anchor where the page explains several things.
namespace ManualTopics
{
inline constexpr const char* kContents = "index.html";

// The page and anchor of a command, e.g. "modes.html#lines"; empty when it has none.
QString ForCommand(CommandId id);
// The page of a dialog or palette by its window title; empty when it has none.
QString ForWindowTitle(const QString& title);
// Every topic named above, for the check that each one is in the manual.
std::vector<QString> AllTopics();
// What's This? on a command: its prompt and a link to its section.
QString WhatsThis(const CommandInfo& info);
} // namespace ManualTopics
