#pragma once

#include <span>

// The command-line forms. Each reads the options of the table that name it; any other
// option is unknown to it.
enum class CommandForm : unsigned
{
    Main = 1,   // the windows, --export, --info, --list-shapes, --help, --version
    Import = 2, // --import
    Print = 4,  // --print-pdf
    Movie = 8,  // --movie
};

// One option of the program, written --name or -alias. A value of 2 is --size W H.
struct CommandLineOption
{
    const char* name;
    const char* alias; // a one-letter name, or nullptr
    int values;        // 0 (a switch), 1 or 2
    unsigned forms;    // CommandForm bits
    bool singleDash = false; // also written -name, as window systems spell it (-platform)

    bool IsFor(CommandForm form) const { return (forms & unsigned(form)) != 0; }
};

// Every option of every form, in one table.
std::span<const CommandLineOption> CommandLineOptions();
