/*
 * Describes every command once, with its labels, key sequences, icon and kind, and lays those
 * commands out as the menus and toolbars of the main window. Lookups by id go through Find, a
 * linear search of the table; the layouts hold ids only, with Separator and RecentFile as markers
 * that have no row, so Find returns nullptr for them. Two menu sets are built: a short one for
 * when no drawing is open and a fuller one with the drawing menus, both sharing the same File,
 * View and Help builders.
 */
#include "app/CommandTable.h"

#include <algorithm>

using enum CommandId;

namespace
{
// Short names keep the table's rows narrow: P for a plain command, C for one that can be checked
// on and off.
constexpr CommandKind P = CommandKind::Plain;
constexpr CommandKind C = CommandKind::Checkable;

// Each row gives, in order, the id, the menu label with & before its access key, a key sequence or
// empty for none, a sentence describing the command, a short name, the icon and the kind; a row
// may end with a further key sequence, as Undo and Zoom In do. SaveImage and FileSave share the
// label "&Save" but sit in different menus, so their access keys do not clash. Single-letter
// sequences such as L, J or A fire on a bare key press with no modifier.
const CommandInfo kCommands[] = {
    {LoadBackground, "&Load background", "", "Put a picture behind the drawing", "Load background",
     CommandIcon::None, C},
    {RemoveBackground, "&Remove background", "", "Take the picture away from behind the drawing",
     "Remove background", CommandIcon::None, P},
    {SaveImage, "&Save", "", "Save the image to a file", "Save image", CommandIcon::None, P},
    {CreateMovie, "&Create movie", "", "Create movie or image sequence of regeneration", "Create movie",
     CommandIcon::None, P},
    {BackgroundColor, "&Background Color", "", "Make the current colour the drawing's background",
     "Background Color", CommandIcon::None, P},
    {ImportImage, "&Import", "", "Turn a picture into globs of the current shape", "Import",
     CommandIcon::None, P},
    {Undo, "&Undo", "Ctrl+Z", "Undo or Redo the last action", "Undo", CommandIcon::Undo, P,
     "Alt+Backspace"},
    {Clear, "&Clear", "Ctrl+W", "Clear the drawing; Undo brings it back", "Clear",
     CommandIcon::Clear, P},
    {Regenerate, "&Regenerate", "Ctrl+R", "Draw the whole drawing again", "Regenerate",
     CommandIcon::Regenerate, P},
    {Lines, "&Lines", "L", "Draw straight rows of globs between clicks; Ctrl toggles", "Lines",
     CommandIcon::Lines, C},
    {Jitter, "&Jitter", "J", "Scatter globs around the pointer; Ctrl toggles", "Jitter",
     CommandIcon::Jitter, C},
    {Skipping, "&Skipping", "S", "Leave out pointer moves between globs; Ctrl toggles",
     "Skipping", CommandIcon::Skipping, C},
    {PressureSetsSize, "Pressure Sets &Size", "", "Let the pen's pressure choose the size of each glob",
     "Pressure Sets Size", CommandIcon::None, C},
    {MirrorHorizontal, "Mirror &Horizontal", "H", "Mirror globs left to right about the centre",
     "Mirror Horizontal", CommandIcon::MirrorHorizontal, C},
    {MirrorVertical, "Mirror &Vertical", "V", "Mirror globs top to bottom about the centre",
     "Mirror Vertical", CommandIcon::MirrorVertical, C},
    {MirrorBoth, "Mirror &Both", "B", "Mirror globs both ways about the centre", "Mirror Both",
     CommandIcon::MirrorBoth, C},
    {PolarMirror, "&Polar Mirror", "P", "Repeat globs around the centre; Ctrl toggles",
     "Polar Mirror", CommandIcon::PolarMirror, C},
    {MoveCenter, "&Move Center", "", "Click to place the centre of symmetry", "Move Center",
     CommandIcon::MoveCenter, C},
    {ResetCenter, "R&eset Center", "", "Put the centre of symmetry back in the middle",
     "Reset Center", CommandIcon::None, P},
    {AutoChangeHue, "AutoChange &Hue", "", "Set hue of color to change automatically",
     "Auto-Change Hue", CommandIcon::AutoChangeHue, C},
    {AutoChangeSat, "AutoChange &Sat", "", "Set saturation of color to change automatically",
     "Auto-Change Sat", CommandIcon::AutoChangeSat, C},
    {AutoChangeVal, "AutoChange &Val", "", "Set value (lightness) of color to change automatically",
     "Auto-Change Val", CommandIcon::AutoChangeVal, C},
    {SampleColor, "Sample &Color", "Ctrl+Alt+C", "Pick up a colour from the drawing with the next click",
     "Sample Color", CommandIcon::SampleColor, C},
    {SampleShape, "S&ample Shape", "Ctrl+Alt+S", "Pick up a glob's shape from the drawing with the next click",
     "Sample Shape", CommandIcon::SampleShape, C},
    {SimulateDepth, "Simulate &Depth", "Ctrl+D", "Shade or color the drawing to simulate depth",
     "Simulate Depth", CommandIcon::SimulateDepth, P},
    {Cut, "Cu&t", "Ctrl+X", "Take the drawing or its last section out, onto the clipboard", "Cut",
     CommandIcon::Cut, P},
    {Copy, "&Copy", "Ctrl+C", "Copy the drawing or its last section to the clipboard", "Copy",
     CommandIcon::Copy, P},
    {Paste, "&Paste", "Ctrl+V", "Lay the clipboard's globs in at the drawing's position", "Paste",
     CommandIcon::Paste, P},
    {DefinePattern, "D&efine Pattern", "Ctrl+E", "Make the drawing or its last section the pattern",
     "Define Pattern", CommandIcon::None, P},
    {Pattern, "P&attern", "A", "Each click stamps the pattern; Ctrl toggles", "Pattern",
     CommandIcon::Pattern, C},
    {FileNew, "&New", "Ctrl+N", "Create a new drawing", "New", CommandIcon::New, P},
    {FileOpen, "&Open...", "Ctrl+O", "Open an existing drawing", "Open",
     CommandIcon::Open, P},
    {FileClose, "&Close", "", "Close the active drawing", "Close", CommandIcon::None, P},
    {FileSave, "&Save", "Ctrl+S", "Save the active drawing", "Save", CommandIcon::Save,
     P},
    {FileSaveAs, "Save &As...", "", "Save the active drawing with a new name", "Save As",
     CommandIcon::None, P},
    {Print, "&Print...", "Ctrl+P", "Print the active drawing", "Print", CommandIcon::Print, P},
    {PrintPreview, "Print Pre&view", "", "Display full pages", "Print Preview",
     CommandIcon::PrintPreview, P},
    {SizeWhenPrinted, "Si&ze when printed", "", "Choose how large the drawing prints",
     "Size when printed", CommandIcon::None, P},
    {PrintSetup, "P&rint Setup...", "", "Change the printer and printing options",
     "Print Setup", CommandIcon::None, P},
    {Exit, "E&xit", "Ctrl+Q", "Quit Daubrix; asks to save drawings", "Exit",
     CommandIcon::None, P},
    {ToggleToolbar, "&Toolbar", "", "Show or hide the toolbar", "Toolbar", CommandIcon::None,
     C},
    {ToggleToolbar2, "Tool&bar 2", "", "Show or hide the other toolbar", "Toolbar 2",
     CommandIcon::None, C},
    {ToggleStatusBar, "&Status Bar", "", "Show or hide the status bar", "Status Bar",
     CommandIcon::None, C},
    {ToggleShapes, "&Shapes", "Ctrl+1", "Toggle display of Glob Shapes window",
     "Glob Shapes", CommandIcon::None, C},
    {ToggleColors, "C&olors", "Ctrl+2", "Toggle display of Colors window", "Colors",
     CommandIcon::None, C},
    {ToggleHistory, "&Drawing History", "Ctrl+3",
     "Toggle display of Drawing History window", "Drawing History", CommandIcon::None, C},
    {FullScreen, "&Full Screen", "Ctrl+F", "Enter or exit Full-screen mode",
     "Full Screen", CommandIcon::FullScreen, P},
    {ZoomIn, "Zoom &In", "Ctrl++", "Show the drawing larger", "Zoom In", CommandIcon::None, P,
     "Ctrl+="},
    {ZoomOut, "Zoom &Out", "Ctrl+-", "Show the drawing smaller", "Zoom Out", CommandIcon::None, P},
    {ActualSize, "&Actual Size", "Ctrl+0", "Show the drawing one screen pixel to a drawing pixel",
     "Actual Size", CommandIcon::None, P},
    {FitInWindow, "&Fit in Window", "Ctrl+9", "Show the whole drawing as large as the window allows",
     "Fit in Window", CommandIcon::None, P},
    {ShowCenter, "Show &Center", "", "Mark the centre of symmetry while a mirror is on",
     "Show Center", CommandIcon::None, C},
    {DrawingInfo, "Drawing &Info...", "", "Show the size and contents of the drawing",
     "Drawing Info", CommandIcon::Info, P},
    {WindowCascade, "&Cascade", "", "Arrange drawing windows so they overlap",
     "Cascade Windows", CommandIcon::None, P},
    {WindowTile, "&Tile", "", "Arrange drawing windows as non-overlapping tiles",
     "Tile Windows", CommandIcon::None, P},
    {TipOfTheDay, "Ti&p of the Day...", "", "Displays a Tip of the Day.", "Tip of the Day",
     CommandIcon::Tip, P},
    {HelpTopics, "&Help Topics", "F1", "List Help topics", "Help Topics", CommandIcon::None, P},
    {ContextHelp, "What's &This?", "Shift+F1", "Display help for clicked buttons and menus",
     "Help", CommandIcon::ContextHelp, P},
    {About, "&About Daubrix...", "", "Display program information and version number",
     "About", CommandIcon::None, P},
};

// Without a drawing only the commands that need none stay: New, Open, Print Setup, the recent
// files and Exit.
MenuLayout FileMenu(bool withDrawing)
{
    if (!withDrawing)
        return {"&File", {FileNew, FileOpen, Separator, PrintSetup, Separator, RecentFile,
                          Separator, Exit}};
    // With a drawing, Close, Save, Save As, Print and Print Preview join them.
    return {"&File", {FileNew, FileOpen, FileClose, FileSave, FileSaveAs, Separator, Print,
                      PrintPreview, PrintSetup, Separator, RecentFile, Separator, Exit}};
}

MenuLayout ViewMenu(bool withDrawing)
{
    // FileSystem index 8 below is the position of FullScreen in this base list, right after the
    // second Separator.
    MenuLayout menu{"&View", {ToggleToolbar, ToggleToolbar2, ToggleStatusBar, Separator,
                              ToggleShapes, ToggleColors, ToggleHistory, Separator, FullScreen}};
    if (withDrawing) {
        // The symmetry around the centre, and Clear, are also at hand in the View menu.
        menu.items.insert(menu.items.end(), {Separator, MirrorHorizontal, MirrorVertical, MirrorBoth,
                                             PolarMirror, Separator, MoveCenter, ResetCenter,
                                             ShowCenter, Separator, Clear});
        // The append above went to the end, so the first nine items are still in place and the
        // zoom group with its trailing Separator lands between the second Separator and
        // FullScreen; adding or removing an item before FullScreen shifts this index.
        menu.items.insert(menu.items.begin() + 8, {ZoomIn, ZoomOut, ActualSize, FitInWindow, Separator});
    }
    return menu;
}

// Shared by both menu sets, so the Help menu is the same with or without a drawing.
MenuLayout HelpMenu()
{
    return {"&Help", {HelpTopics, ContextHelp, Separator, About}};
}
} // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const CommandInfo> CommandTable::Commands()
{
    return kCommands;
}

// Linear search by id; with duplicate ids the first row would win, and an id with no row, such as
// Separator, gives nullptr.
const CommandInfo* CommandTable::Find(CommandId id)
{
    const auto found = std::ranges::find(kCommands, id, &CommandInfo::id);
    return found == std::end(kCommands) ? nullptr : &*found;
}

// Three menus: File and View in their no-drawing form, then Help.
std::vector<MenuLayout> CommandTable::MenusWithoutDrawing()
{
    return {FileMenu(false), ViewMenu(false), HelpMenu()};
}

std::vector<MenuLayout> CommandTable::MenusWithDrawing()
{
    // Eight menus in menu-bar order; Edit, Drawing, Image, Colors and Window exist only in this
    // set.
    return {FileMenu(true),
            {"&Edit", {Undo, Separator, Cut, Copy, Paste, Separator, DefinePattern}},
            ViewMenu(true),
            {"&Drawing", {Lines, Jitter, Skipping, Pattern, PressureSetsSize, Separator, MirrorHorizontal, MirrorVertical,
                          MirrorBoth, PolarMirror, Separator, MoveCenter, ResetCenter, Separator,
                          Clear, Regenerate, Separator, DrawingInfo}},
            {"&Image", {LoadBackground, RemoveBackground, Separator, SaveImage, ImportImage,
                        Separator, SizeWhenPrinted, CreateMovie}},
            {"&Colors", {BackgroundColor, Separator, AutoChangeHue, AutoChangeSat, AutoChangeVal, Separator,
                         SampleColor, SampleShape, Separator, SimulateDepth}},
            {"&Window", {WindowCascade, WindowTile}},
            HelpMenu()};
}

std::vector<CommandId> CommandTable::Toolbar1()
{
    // File and clipboard commands, then printing and context help, with Separator splitting the
    // groups.
    return {FileNew, FileOpen, FileSave, Separator, Cut, Copy, Paste, Separator,
            Print, PrintPreview, ContextHelp};
}

std::vector<CommandId> CommandTable::Toolbar2()
{
    // Every id here other than Separator has a row in kCommands, so Find succeeds for each button
    // of both toolbars.
    return {Undo, Separator, MoveCenter, MirrorHorizontal, MirrorVertical, MirrorBoth,
            PolarMirror, Lines, Jitter, Skipping, Pattern, Separator, Regenerate, Clear,
            Separator, AutoChangeHue, AutoChangeSat, AutoChangeVal, SampleShape, SampleColor,
            Separator, SimulateDepth};
}

// With the list empty, IsStillToCome returns false for every id.
std::span<const CommandId> CommandTable::StillToCome()
{
    // Every toolbar button's command is built; a new button waiting for its command goes here.
    return {};
}

bool CommandTable::IsStillToCome(CommandId id)
{
    // Compares against the end of a second call, which only holds while StillToCome returns a view
    // of the same storage each time, as a static array would.
    return std::ranges::find(StillToCome(), id) != StillToCome().end();
}
