/*
 * Entry points that read the program's own command line: the headless modes, the drawing to open,
 * the seed and the autosave interval. Option values are found by reading the arguments in the main
 * form.
 */
#include "app/CommandLine.h"

#include <algorithm>

#include <QCoreApplication>

#include "app/CommandLineArguments.h"
#include "app/HeadlessCommands.h"
#include "app/ProgramFolder.h"

namespace {

// The values of one option of the program's window, in the order given.
QStringList ValuesOf(const QStringList& arguments, const QString& name)
{
    const CommandLineArguments read(arguments, CommandForm::Main);
    QStringList values;
    for (const GivenOption& g : read.Given()) {
        if (g.name == name)
            values += g.values;
    }
    return values;
}

} // namespace

std::optional<int> RunCommandLineMode(int argc, char** argv)
{
    // A plain core application: these modes must work where there is no display at all.
    QCoreApplication application(argc, argv);
    const QString folder = ProgramFolder::Locate(QCoreApplication::applicationFilePath());
    return RunHeadlessCommand(application.arguments().mid(1), folder);
}

QString DrawingToOpen(const QStringList& arguments)
{
    // value(0) gives an empty string when no file is named.
    return CommandLineArguments(arguments, CommandForm::Main).Files().value(0);
}

std::optional<quint32> SeedOption(const QStringList& arguments)
{
    // The first value that parses as an unsigned number wins; values that do not parse are
    // skipped, and when none parses the caller gets no seed.
    for (const QString& value : ValuesOf(arguments, QStringLiteral("seed"))) {
        bool ok = false;
        const uint seed = value.toUInt(&ok);
        if (ok)
            return seed;
    }
    return std::nullopt;
}

qint64 AutoSaveIntervalMs(const QStringList& arguments, int settingMinutes)
{
    for (const QString& value : ValuesOf(arguments, QStringLiteral("autosave-seconds"))) {
        bool ok = false;
        const int seconds = value.toInt(&ok);
        if (ok)
            return qint64(std::max(seconds, 0)) * 1000;
    }
    return qint64(std::max(settingMinutes, 0)) * 60 * 1000;
}
