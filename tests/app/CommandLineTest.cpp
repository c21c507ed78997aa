// The command line: help and version answer and end the program with 0, the game runs with no
// arguments, and anything it does not know is refused with 2 and a hint.
#include "app/core/CommandLine.h"

#include <gtest/gtest.h>

namespace
{

struct Case {
    const char* name;
    QStringList args;
    bool run;
    int exitCode;
    const char* inOut; // text expected on standard output ("" for none)
    const char* inErr; // text expected on standard error ("" for none)
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLineCase : public ::testing::TestWithParam<Case>
{
};

TEST_P(CommandLineCase, AnswersAsUsersExpect)
{
    const Case& c = GetParam();
    QStringList args{QStringLiteral("/usr/games/tazzlepack")};
    args << c.args;
    const tz::CommandLineOutcome o = tz::readCommandLine(args);
    EXPECT_EQ(o.run, c.run);
    EXPECT_EQ(o.exitCode, c.exitCode);
    if (*c.inOut)
        EXPECT_TRUE(o.out.contains(QLatin1String(c.inOut))) << o.out.toStdString();
    else
        EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
    if (*c.inErr)
        EXPECT_TRUE(o.err.contains(QLatin1String(c.inErr))) << o.err.toStdString();
    else
        EXPECT_TRUE(o.err.isEmpty()) << o.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineCase,
    ::testing::Values(
        Case{"NoArguments", {}, true, 0, "", ""},
        Case{"LongHelp", {"--help"}, false, 0, "Usage: tazzlepack [options]", ""},
        Case{"ShortHelp", {"-h"}, false, 0, "--version", ""},
        Case{"LongVersion", {"--version"}, false, 0, "tazzlepack 6.90\n", ""},
        Case{"ShortVersion", {"-v"}, false, 0, "tazzlepack 6.90", ""},
        Case{"UnknownLongOption", {"--fullscreen"}, false, 2, "", "Unknown option 'fullscreen'"},
        Case{"UnknownShortOption", {"-x"}, false, 2, "", "Try 'tazzlepack --help'"},
        Case{"StrayArgument", {"level3.sav"}, false, 2, "", "unexpected argument 'level3.sav'"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
