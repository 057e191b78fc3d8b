#include "app/CommandLineArguments.h"
#include "app/HeadlessCommands.h"

#include <gtest/gtest.h>

#include "HeadlessRun.h"

namespace {

// The given options as "name=value,value" in order, then "| files", then "! error".
std::string Read(const QStringList& args, CommandForm form)
{
    const CommandLineArguments read(args, form);
    QStringList parts;
    for (const GivenOption& g : read.Given())
        parts << g.spelling + u'=' + g.values.join(u',');
    QString text = parts.join(u' ') + QStringLiteral(" | ") + read.Files().join(u' ');
    if (!read.Error().isEmpty())
        text += QStringLiteral(" ! ") + read.Error();
    return text.toStdString();
}

QStringList Args(const char* line) { return QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts); }

TEST(CommandLineArguments, ReadsTheSpellingsTheProgramTakes)
{
    struct Case
    {
        CommandForm form;
        const char* args;
        const char* read;
    };
    const Case cases[] = {
        {CommandForm::Main, "-platform xcb a.dbr -h --seed 3", "--platform=xcb --help= --seed=3 | a.dbr"},
        {CommandForm::Main, "--export -x.png a.dbr", "--export=-x.png | a.dbr"}, // a value is never an option
        // --size takes two values; a value that looks like an option is still a value.
        {CommandForm::Import, "--import p.png o.dbr --size 200 300 --shape --size",
         "--import= --size=200,300 --shape=--size | p.png o.dbr"},
        {CommandForm::Import, "--size 100 100 --size 200 200", "--size=100,100 --size=200,200 | "},
        {CommandForm::Import, "p.png --size 200", "--size=200 | p.png"},
        // The command line ending where a value should be: the option as written, with none.
        {CommandForm::Main, "a.dbr --quality", "--quality= | a.dbr"},
        {CommandForm::Main, "-platform", "-platform= | "},
        // Forms the parser knows but the program never took.
        {CommandForm::Main, "--seed=5", " |  ! unknown option --seed=5"},
        {CommandForm::Main, "-seed 5", " |  ! unknown option -seed"},
        {CommandForm::Main, "a.dbr -", " | a.dbr ! unknown option -"},
        {CommandForm::Main, "-- -a.dbr", " |  ! unknown option --"},
        {CommandForm::Main, "--h", " |  ! unknown option --h"},
        // Another form's option is unknown; the options before it are still read, so that a
        // fault in them is told first.
        {CommandForm::Movie, "--movie m.mp4 --fps 0 --seed 3 a.dbr", "--movie=m.mp4 --fps=0 |  ! unknown option --seed"},
        {CommandForm::Print, "--print-pdf p.pdf a.dbr --import", "--print-pdf=p.pdf | a.dbr ! unknown option --import"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(Args(c.args), c.form), c.read) << c.args;
}

// The first fault as written is the one told; an unknown option at the end of a print is
// called unknown, not an option lacking its value.
TEST(CommandLineArguments, TheFormsTellTheFirstFault)
{
    struct Case
    {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"--quality 0 --bogus --info a.dbr", "daubrix: --quality needs a number from 1 to 100\n"},
        {"--bogus --quality 0", "daubrix: unknown option --bogus\n"},
        {"--import p.png o.dbr --globs 0 --bogus", "daubrix: --globs needs a number from 1 to 10\n"},
        {"--import p.png o.dbr --size 200", "daubrix: --size needs a width and a height from 100 to 2048\n"},
        {"--movie m.mp4 a.dbr --fps", "daubrix: --fps needs a number from 1 to 120\n"},
        {"--print-pdf p.pdf a.dbr --dpu", "daubrix: --dpu needs a value\n"},
        {"--print-pdf p.pdf a.dbr --bogus", "daubrix: unknown option --bogus\n"},
        {"-platform", "daubrix: -platform needs a window system name\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const std::optional<int> rc = RunHeadlessCommand(Args(c.args), ProgramFolderForTests());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 2) << c.args;
        EXPECT_EQ(err.substr(0, err.find("\n") + 1), c.says) << c.args;
    }
}

} // namespace
