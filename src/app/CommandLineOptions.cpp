/*
 * Holds the single table of options for every command-line form; readers filter it by form bit, so
 * an option's forms field decides where it is accepted.
 */
#include "app/CommandLineOptions.h"

namespace
{
// Each form is one bit (1, 2, 4, 8), so a row can name several: --seed's kMain | kImport is 3 and
// is read by both the main and the import forms.
constexpr unsigned kMain = unsigned(CommandForm::Main);
constexpr unsigned kImport = unsigned(CommandForm::Import);
constexpr unsigned kPrint = unsigned(CommandForm::Print);
constexpr unsigned kMovie = unsigned(CommandForm::Movie);

// Only --size takes two values, only --platform also takes a single dash, and h is the only alias.
constexpr CommandLineOption kOptions[] = {
    {"export", nullptr, 1, kMain},
    {"info", nullptr, 0, kMain},
    {"list-shapes", nullptr, 0, kMain},
    {"help", "h", 0, kMain},
    {"version", nullptr, 0, kMain},
    {"records", nullptr, 0, kMain},
    {"quality", nullptr, 1, kMain},
    {"seed", nullptr, 1, kMain | kImport},
    {"platform", nullptr, 1, kMain, true},        // the window system, for the program's window only
    {"autosave-seconds", nullptr, 1, kMain}, // for the program's window only

    {"import", nullptr, 0, kImport},
    {"size", nullptr, 2, kImport},
    {"shape", nullptr, 1, kImport},
    {"colors", nullptr, 1, kImport},
    {"color-slider", nullptr, 1, kImport},
    {"globs", nullptr, 1, kImport},
    {"order", nullptr, 1, kImport},
    {"background", nullptr, 1, kImport},
    {"fit", nullptr, 1, kImport},

    {"print-pdf", nullptr, 1, kPrint},
    {"dpu", nullptr, 1, kPrint},
    {"unit", nullptr, 1, kPrint},
    {"no-center", nullptr, 0, kPrint},

    {"movie", nullptr, 1, kMovie},
    {"half", nullptr, 0, kMovie},
    {"section-ends", nullptr, 0, kMovie},
    {"fps", nullptr, 1, kMovie},
    {"seconds", nullptr, 1, kMovie},
    {"globs-per-frame", nullptr, 1, kMovie},
    {"hold", nullptr, 1, kMovie},
};
} // namespace

std::span<const CommandLineOption> CommandLineOptions() { return kOptions; }
