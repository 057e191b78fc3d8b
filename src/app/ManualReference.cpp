#include "app/ManualReference.h"

#include <QStringList>

#include "app/CommandIcons.h"
#include "app/CommandTable.h"
#include "app/ManualTopics.h"
#include "view/CharacterKeys.h"

namespace
{
constexpr int kIconSide = 24;

QString Html(const char* text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

// "Save &As..." as the menu shows it: "Save As..."
QString MenuText(const char* text)
{
    QString shown = QString::fromUtf8(text);
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return shown.toHtmlEscaped();
}

QString IconPath(const CommandInfo& info)
{
    QString name = QString::fromUtf8(info.tooltip).toLower();
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return QStringLiteral("pictures/icons/%1.png").arg(name);
}

QString IconCell(const CommandInfo& info)
{
    if (info.icon == CommandIcon::None)
        return QStringLiteral("<td></td>");
    return QStringLiteral("<td><img src=\"%1\" width=\"%2\" height=\"%2\" alt=\"\"></td>")
        .arg(IconPath(info))
        .arg(kIconSide);
}

QString Keys(const CommandInfo& info)
{
    QStringList keys;
    for (const char* key : {info.shortcut, info.altShortcut})
        if (*key)
            keys << Html(key);
    return keys.join(QStringLiteral(", "));
}

QString CommandRow(const CommandInfo& info)
{
    QString name = MenuText(info.text);
    const QString topic = ManualTopics::ForCommand(info.id);
    if (!topic.isEmpty())
        name = QStringLiteral("<a href=\"%1\">%2</a>").arg(topic, name);
    return QStringLiteral("<tr>%1<td>%2</td><td>%3</td><td>%4</td></tr>\n")
        .arg(IconCell(info), name, Keys(info), Html(info.prompt));
}

QString MenuTitle(const MenuLayout& menu)
{
    return MenuText(menu.title);
}

QString MenuSection(MenuLayout menu)
{
    // The frame puts Tip of the Day at the top of the Help menu when it first opens.
    if (QString::fromUtf8(menu.title) == QLatin1String("&Help"))
        menu.items.insert(menu.items.begin(), {CommandId::TipOfTheDay, CommandId::Separator});
    const QString title = MenuTitle(menu);
    QString html = QStringLiteral("<h3 id=\"menu-%1\">%2</h3>\n<table class=\"commands\" width=\"100%\">\n")
                       .arg(title.toLower(), title);
    html += QStringLiteral("<tr><th></th><th>Command</th><th>Keys</th><th>What it does</th></tr>\n");
    for (CommandId id : menu.items) {
        if (id == CommandId::RecentFile) {
            html += QStringLiteral("<tr><td></td><td><i>the last drawings used</i></td><td></td>"
                                   "<td>Open one of them again</td></tr>\n");
        } else if (const CommandInfo* info = CommandTable::Find(id)) {
            html += CommandRow(*info);
        }
    }
    return html + QStringLiteral("</table>\n");
}

QString MenusPart()
{
    QStringList without;
    for (const MenuLayout& menu : CommandTable::MenusWithoutDrawing())
        without << MenuTitle(menu);
    QStringList with;
    for (const MenuLayout& menu : CommandTable::MenusWithDrawing())
        with << MenuTitle(menu);
    QString html = QStringLiteral(
        "<h2 id=\"menus\">The menus</h2>\n<p>With no drawing open the menu bar holds %1. With a "
        "drawing open it holds %2. A command's name leads to the page that explains it.</p>\n")
        .arg(without.join(QStringLiteral(", ")), with.join(QStringLiteral(", ")));
    for (const MenuLayout& menu : CommandTable::MenusWithDrawing())
        html += MenuSection(menu);
    return html;
}

QString ToolbarList(const char* title, const std::vector<CommandId>& ids)
{
    QString html = QStringLiteral("<h3>%1</h3>\n<table class=\"commands\" width=\"100%\">\n").arg(Html(title));
    for (CommandId id : ids) {
        const CommandInfo* info = CommandTable::Find(id);
        if (!info)
            continue;
        html += QStringLiteral("<tr>%1<td><a href=\"%2\">%3</a></td><td>%4</td></tr>\n")
                    .arg(IconCell(*info), ManualTopics::ForCommand(id), Html(info->tooltip), Html(info->prompt));
    }
    return html + QStringLiteral("</table>\n");
}

QString ToolbarsPart()
{
    return QStringLiteral("<h2 id=\"toolbars\">The toolbars</h2>\n<p>Resting the pointer on a "
                          "button shows its name; the status bar says what it does.</p>\n")
        + ToolbarList("Toolbar", CommandTable::Toolbar1())
        + ToolbarList("Toolbar 2", CommandTable::Toolbar2());
}

// "+=" is shown "+ or =", a letter in capitals, Tab by its name.
QString KeyNames(const char* keys)
{
    QStringList names;
    for (const char* c = keys; *c; ++c) {
        if (*c == '\t')
            names << QStringLiteral("Tab");
        else
            names << QString(QChar::fromLatin1(*c).toUpper()).toHtmlEscaped();
    }
    return QStringLiteral("<b>") + names.join(QStringLiteral("</b> or <b>")) + QStringLiteral("</b>");
}

QString DrawingKeysPart()
{
    QString html = QStringLiteral(
        "<h2 id=\"drawing-keys\">Keys in a drawing window</h2>\n<p>These keys work while a drawing "
        "window has the keyboard, also in the middle of a stroke. A colour key changes the "
        "colour of the current shape from here on, just as the Colors window does. Letters "
        "work in either case.</p>\n<table class=\"keys\" width=\"100%\">\n<tr><th>Key</th><th>What it does</th></tr>\n");
    for (const DrawingKeyInfo& key : DrawingKeys())
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(KeyNames(key.keys), Html(key.does));
    return html + QStringLiteral("</table>\n");
}

QString MousePart()
{
    return QStringLiteral(
        "<h2 id=\"mouse\">Other keys and the mouse</h2>\n<table class=\"keys\" width=\"100%\">\n"
        "<tr><th>Key or button</th><th>What it does</th></tr>\n"
        "<tr><td><b>Esc</b></td><td>Ends Move Center, Sample Color or Sample Shape without a "
        "click; stops an Import or a movie being made (after asking)</td></tr>\n"
        "<tr><td>Left button</td><td>Press and drag to draw a stroke; in Lines mode each click "
        "lays a row of globs from the last click</td></tr>\n"
        "<tr><td><b>Ctrl</b> + click in Lines mode</td><td>Starts the next row from here "
        "without drawing</td></tr>\n"
        "<tr><td><b>Shift</b> held in Lines mode</td><td>The row keeps following the pointer "
        "outside the window</td></tr>\n"
        "<tr><td>Right button</td><td>Ends Move Center or sampling; otherwise opens the "
        "drawing's menu: Save Image, Regenerate, Clear, Background Color, Load background, "
        "Remove background</td></tr>\n"
        "<tr><td><b>Ctrl</b> + click on Lines, Jitter, Skipping, Polar Mirror or Pattern</td>"
        "<td>Switches the mode on or off without its dialog (menu item or toolbar "
        "button)</td></tr>\n"
        "<tr><td><b>F1</b> in a dialog</td><td>Opens this manual at the dialog's page</td></tr>\n"
        "</table>\n");
}
} // namespace

QString ManualReference::Page()
{
    return QStringLiteral(
               "<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Commands and keys</title>\n"
               "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">\n</head>\n<body>\n"
               "<!-- Made by make_manual_reference from the program's command table; do not edit. -->\n"
               "<p class=\"nav\"><a href=\"index.html\">Contents</a></p>\n"
               "<h1>Commands and keys</h1>\n<p>Every command of the menus and toolbars, with its "
               "keys, and every key of a drawing window.</p>\n")
        + MenusPart() + ToolbarsPart() + DrawingKeysPart() + MousePart()
        + QStringLiteral("</body>\n</html>\n");
}

std::vector<ManualReference::Picture> ManualReference::Pictures()
{
    std::vector<Picture> pictures;
    for (const CommandInfo& info : CommandTable::Commands())
        if (info.icon != CommandIcon::None)
            pictures.push_back({IconPath(info), CommandIcons::Paint(info.icon, kIconSide)});
    return pictures;
}
