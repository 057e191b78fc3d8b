#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "app/CommandLineOptions.h"

// One option as given, in the order of the command line.
struct GivenOption
{
    QString name;       // the table's name, without dashes ("help" for -h)
    QString spelling;   // "--name"; for the option the command line ends on, as written
    QStringList values; // fewer than the option takes when the command line ends before them

    std::optional<QString> Value() const;
};

// A command line read for one form by QCommandLineParser through the option table. The
// program's own words stay: an option of another form is an "unknown option", an option
// whose value is missing is left to its form to say what the value should be, and --size
// takes two values.
class CommandLineArguments
{
public:
    CommandLineArguments(const QStringList& arguments, CommandForm form);

    // "unknown option --x", or empty when every option is one of the form's. The options
    // before that one are given, so that a fault in them is told first, in the order written.
    const QString& Error() const { return m_error; }
    const QList<GivenOption>& Given() const { return m_given; }
    // The arguments that are no option and no option's value, in order.
    const QStringList& Files() const { return m_files; }
    bool IsGiven(const QString& name) const;

private:
    void Read(const QStringList& arguments, CommandForm form);

    QString m_error;
    QList<GivenOption> m_given;
    QStringList m_files;
};

// Hands each option given to take(option) in the order written, then adds the reader's own
// error: the first fault as written, or empty when there is none.
template <typename Take>
QString TakeEach(const CommandLineArguments& read, Take take)
{
    for (const GivenOption& g : read.Given()) {
        if (QString error = take(g); !error.isEmpty())
            return error;
    }
    return read.Error();
}

// An option's value as a whole number in [low, high], or one of the words as its index;
// nothing when it is missing or anything else.
std::optional<int> IntValue(const std::optional<QString>& text, int low, int high);
// --seed, for the forms that draw: a number from 0 to 2147483647 into seed, or the fault.
QString TakeSeed(const GivenOption& g, std::optional<quint32>& seed);
std::optional<int> WordValue(const std::optional<QString>& text, const QStringList& words);
