/*
 * Maps each command and each dialog title to a manual page, with an anchor where needed, using two
 * fixed tables searched from the top. ForCommand looks a command up by its CommandId, and
 * ForWindowTitle matches a window title exactly against the table's Latin-1 titles. Both return an
 * empty string when nothing matches. AllTopics lists the contents page and then every table entry,
 * so the manual can be checked against them. WhatsThis builds the What's This? HTML from a
 * command's escaped prompt and tooltip, adding a link only when ForCommand finds a topic.
 */
#include "app/ManualTopics.h"

#include <algorithm>
#include <iterator>

using enum CommandId;

namespace
{
// One row of the command table: a command and the manual page, with optional anchor, that explains
// it.
struct CommandTopic
{
    CommandId id;
    const char* topic;
};

// A command missing from this table has no topic, and ForCommand returns an empty string for it.
// If an id appeared twice, the first row would win, because the search stops at the first match.
const CommandTopic kCommandTopics[] = {
    {FileNew, "getting-started.html#new"},
    {FileOpen, "getting-started.html#files"},
    {FileClose, "getting-started.html#files"},
    {FileSave, "getting-started.html#files"},
    {FileSaveAs, "getting-started.html#files"},
    {Print, "printing.html#print"},
    {PrintPreview, "printing.html#preview"},
    {PrintSetup, "printing.html#setup"},
    {SizeWhenPrinted, "printing.html#size"},
    {Exit, "window.html#exit"},
    {Undo, "history.html#undo"},
    {Cut, "clipboard.html#cut"},
    {Copy, "clipboard.html#copy"},
    {Paste, "clipboard.html#paste"},
    {DefinePattern, "clipboard.html#patterns"},
    {Pattern, "modes.html#pattern"},
    {PressureSetsSize, "modes.html#pressure"},
    {ToggleToolbar, "window.html#bars"},
    {ToggleToolbar2, "window.html#bars"},
    {ToggleStatusBar, "window.html#bars"},
    {ToggleShapes, "shapes.html#window"},
    {ToggleColors, "colors.html#window"},
    {ToggleHistory, "history.html#slider"},
    {FullScreen, "window.html#full-screen"},
    {ZoomIn, "window.html#zoom"},
    {ZoomOut, "window.html#zoom"},
    {ActualSize, "window.html#zoom"},
    {FitInWindow, "window.html#zoom"},
    {ShowCenter, "symmetry.html#show-center"},
    {Lines, "modes.html#lines"},
    {Jitter, "modes.html#jitter"},
    {Skipping, "modes.html#skipping"},
    {MirrorHorizontal, "symmetry.html#mirrors"},
    {MirrorVertical, "symmetry.html#mirrors"},
    {MirrorBoth, "symmetry.html#mirrors"},
    {PolarMirror, "symmetry.html#polar"},
    {MoveCenter, "symmetry.html#center"},
    {ResetCenter, "symmetry.html#center"},
    {Clear, "history.html#clear"},
    {Regenerate, "history.html#regenerate"},
    {DrawingInfo, "getting-started.html#info"},
    {LoadBackground, "backgrounds.html#picture"},
    {RemoveBackground, "backgrounds.html#picture"},
    {SaveImage, "saving-pictures.html"},
    {ImportImage, "import.html"},
    {CreateMovie, "movies.html"},
    {BackgroundColor, "backgrounds.html#color"},
    {AutoChangeHue, "colors.html#drift"},
    {AutoChangeSat, "colors.html#drift"},
    {AutoChangeVal, "colors.html#drift"},
    {SampleColor, "colors.html#sample"},
    {SampleShape, "shapes.html#sample"},
    {SimulateDepth, "depth.html"},
    {WindowCascade, "window.html#windows"},
    {WindowTile, "window.html#windows"},
    {TipOfTheDay, "window.html#tips"},
    {HelpTopics, "window.html#help"},
    {ContextHelp, "window.html#help"},
    {About, "window.html#help"},
};

// One row of the dialog table, keyed by the exact window title the dialog shows.
struct WindowTopic
{
    const char* title;
    const char* topic;
};

// The program's own window titles; a dialog shared by several commands is named by its title.
const WindowTopic kWindowTopics[] = {
    {"New Drawing", "getting-started.html#new"},
    {"Drawing Information", "getting-started.html#info"},
    {"Shapes", "shapes.html#window"},
    {"Colors", "colors.html#window"},
    {"Enter Color Values", "colors.html#values"},
    {"AutoChange Hue", "colors.html#drift"},
    {"AutoChange Saturation", "colors.html#drift"},
    {"AutoChange Value", "colors.html#drift"},
    {"Drawing History", "history.html#slider"},
    {"Lines", "modes.html#lines"},
    {"Jitter", "modes.html#jitter"},
    {"Skipping", "modes.html#skipping"},
    {"Pattern", "modes.html#pattern"},
    {"Polar Mirror", "symmetry.html#polar"},
    {"Simulate Depth", "depth.html"},
    {"Cut", "clipboard.html#cut"},
    {"Copy", "clipboard.html#copy"},
    {"Paste", "clipboard.html#paste"},
    {"Define Pattern", "clipboard.html#patterns"},
    {"Import Image", "import.html"},
    {"Load Background Image", "backgrounds.html#picture"},
    {"JPEG settings", "saving-pictures.html#jpeg"},
    {"Drawing size on printer", "printing.html#size"},
    {"Create movie", "movies.html"},
    {"Daubrix Tip of the Day", "window.html#tips"},
    {"About Daubrix", "window.html#help"},
};
} // namespace

// Searches linearly, projecting each row onto its id. For example, Lines gives "modes.html#lines",
// while an id not listed gives a null QString.
QString ManualTopics::ForCommand(CommandId id)
{
    const auto found = std::ranges::find(kCommandTopics, id, &CommandTopic::id);
    return found == std::end(kCommandTopics) ? QString() : QString::fromLatin1(found->topic);
}

// The comparison is exact and case-sensitive, so "lines" would not find the "Lines" row.
QString ManualTopics::ForWindowTitle(const QString& title)
{
    const auto found = std::ranges::find_if(
        kWindowTopics, [&](const WindowTopic& t) { return title == QLatin1String(t.title); });
    return found == std::end(kWindowTopics) ? QString() : QString::fromLatin1(found->topic);
}

// The result starts with the contents page, then follows command-table order and then dialog-table
// order. Duplicates are kept, so "window.html#zoom" appears four times.
std::vector<QString> ManualTopics::AllTopics()
{
    std::vector<QString> topics{QString::fromLatin1(kContents)};
    for (const CommandTopic& t : kCommandTopics)
        topics.push_back(QString::fromLatin1(t.topic));
    for (const WindowTopic& t : kWindowTopics)
        topics.push_back(QString::fromLatin1(t.topic));
    return topics;
}

QString ManualTopics::WhatsThis(const CommandInfo& info)
{
    // The prompt is HTML-escaped because it is placed inside the paragraph markup below.
    const QString prompt = QString::fromUtf8(info.prompt).toHtmlEscaped();
    const QString topic = ForCommand(info.id);
    // With no topic, the plain escaped prompt is returned, without paragraph tags or a link.
    if (topic.isEmpty())
        return prompt;
    // The link text is the escaped tooltip. For Lines, the link points at "modes.html#lines".
    return QStringLiteral("<p>%1</p><p><a href=\"%2\">More about %3</a></p>")
        .arg(prompt, topic, QString::fromUtf8(info.tooltip).toHtmlEscaped());
}
