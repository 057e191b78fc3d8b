#include "app/CommandLineArguments.h"

#include <algorithm>

#include <QCommandLineParser>
#include <QHash>

namespace
{
const CommandLineOption* Find(const QString& name, CommandForm form)
{
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (option.IsFor(form) && (name == QLatin1String(option.name) || name == QLatin1String(option.alias)))
            return &option;
    }
    return nullptr;
}

// The option an argument names in one of the spellings the program takes: --name, -alias,
// or -name for an option also written so; nullptr for anything else.
const CommandLineOption* WrittenOption(const QString& argument, CommandForm form)
{
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (!option.IsFor(form))
            continue;
        const QString name = QLatin1String(option.name);
        if (argument == QStringLiteral("--") + name || (option.singleDash && argument == u'-' + name)
            || (option.alias && argument == QStringLiteral("-") + QLatin1String(option.alias)))
            return &option;
    }
    return nullptr;
}

// The arguments as QCommandLineParser is to read them, up to the first argument written as an
// option that the form does not take; then the error for it. The parser would also take "--x=v", "-",
// "--" and -name for every option; the program never has, so those stop here. The parser
// takes one value an option: --size W H is handed to it as --size W --size H. Values are
// copied untouched, so a value that looks like an option stays a value.
QString Prepare(const QStringList& arguments, CommandForm form, QStringList& prepared)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const CommandLineOption* option = WrittenOption(argument, form);
        if (!option && argument.startsWith(u'-'))
            return QStringLiteral("unknown option ") + argument;
        prepared << argument;
        if (!option)
            continue;
        if (option->values == 2 && i + 2 < arguments.size()) {
            prepared << arguments[i + 1] << argument << arguments[i + 2];
            i += 2;
        } else if (option->values > 0 && i + 1 < arguments.size()) {
            prepared << arguments[++i];
        }
    }
    return {};
}

void AddOptions(QCommandLineParser& parser, CommandForm form)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (!option.IsFor(form))
            continue;
        QStringList names{QLatin1String(option.name)};
        if (option.alias)
            names << QLatin1String(option.alias);
        parser.addOption(QCommandLineOption(names, QString(), option.values > 0 ? QStringLiteral("value") : QString()));
    }
}

} // namespace

std::optional<QString> GivenOption::Value() const
{
    return values.isEmpty() ? std::nullopt : std::optional<QString>(values.front());
}

CommandLineArguments::CommandLineArguments(const QStringList& arguments, CommandForm form)
{
    Read(arguments, form);
}

bool CommandLineArguments::IsGiven(const QString& name) const
{
    return std::any_of(m_given.begin(), m_given.end(), [&](const GivenOption& g) { return g.name == name; });
}

void CommandLineArguments::Read(const QStringList& arguments, CommandForm form)
{
    QCommandLineParser parser;
    AddOptions(parser, form);
    QStringList prepared{QStringLiteral("daubrix")}; // the parser skips the program's name
    m_error = Prepare(arguments, form, prepared);
    // The parser's one failure left after Prepare is the command line ending where a value
    // should be: that option is given without it, for its form to say what it should be.
    const bool parsed = parser.parse(prepared);
    QHash<QString, qsizetype> taken; // the values of each option handed out so far
    for (const QString& found : parser.optionNames()) {
        const CommandLineOption* known = Find(found, form);
        if (!known)
            continue; // the parser knows only the table's options
        const CommandLineOption& option = *known;
        const QString name = QLatin1String(option.name);
        const QStringList values = parser.values(name);
        qsizetype& next = taken[name];
        const QString value = next < values.size() ? values[next] : QString();
        const bool hasValue = option.values > 0 && next++ < values.size();
        // A second value of --size belongs to the --size before it.
        if (option.values == 2 && !m_given.isEmpty() && m_given.back().name == name && m_given.back().values.size() == 1) {
            if (hasValue)
                m_given.back().values << value;
            continue;
        }
        m_given.append({name, QStringLiteral("--") + name, hasValue ? QStringList{value} : QStringList{}});
    }
    if (!parsed && !m_given.isEmpty())
        m_given.back().spelling = arguments.back();
    m_files = parser.positionalArguments();
}

std::optional<int> IntValue(const std::optional<QString>& text, int low, int high)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const long long value = text->toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return int(value);
}

QString TakeSeed(const GivenOption& g, std::optional<quint32>& seed)
{
    const auto value = IntValue(g.Value(), 0, 2147483647);
    if (!value)
        return QStringLiteral("--seed needs a number from 0 to 2147483647");
    seed = quint32(*value);
    return {};
}

std::optional<int> WordValue(const std::optional<QString>& text, const QStringList& words)
{
    const qsizetype at = text ? words.indexOf(*text) : -1;
    return at < 0 ? std::nullopt : std::optional<int>(int(at));
}
