// The command line: each list of arguments and what start-up makes of it.
#include "app/commandline.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct Case {
    const char* what;
    QStringList arguments;
    QString environment; // ORVANE_SETTINGS
    CommandLineAction action;
    QString settingsFile;
    QString textStart; // what the printed text begins with
};

TEST(CommandLine, ArgumentsGiveTheActionTheSettingsAndTheText)
{
    using A = CommandLineAction;
    const QString o = QStringLiteral("orvane");
    const Case cases[] = {
        {"nothing", {o}, {}, A::Play, {}, {}},
        {"no argv at all", {}, {}, A::Play, {}, {}},
        {"version", {o, "--version"}, {}, A::ShowVersion, {}, "Orvane 1.10\n"},
        {"version, short", {o, "-v"}, {}, A::ShowVersion, {}, "Orvane 1.10\n"},
        {"help", {o, "--help"}, {}, A::ShowHelp, {}, "Usage: orvane [options]\n"},
        {"help, short", {o, "-h"}, {}, A::ShowHelp, {}, "Usage: orvane [options]\n"},
        {"help wins over version", {o, "--version", "--help"}, {}, A::ShowHelp, {}, "Usage: orvane"},
        {"unknown option", {o, "--x"}, {}, A::Fail, {}, "orvane: Unknown option 'x'. See orvane --help.\n"},
        {"unknown short option", {o, "-x"}, {}, A::Fail, {}, "orvane: Unknown option 'x'."},
        {"stray argument", {o, "cards"}, {}, A::Fail, {}, "orvane: Unexpected argument 'cards'. See orvane --help.\n"},
        {"settings file", {o, "--settings", "/tmp/a.conf"}, {}, A::Play, "/tmp/a.conf", {}},
        {"settings with =", {o, "--settings=b.conf"}, {}, A::Play, "b.conf", {}},
        {"settings missing value", {o, "--settings"}, {}, A::Fail, {}, "orvane: Missing value after '--settings'."},
        {"settings empty value", {o, "--settings", ""}, {}, A::Fail, {}, "orvane: The option '--settings' needs"},
        {"settings from the environment", {o}, "/env.conf", A::Play, "/env.conf", {}},
        {"command line wins over environment", {o, "--settings", "c.conf"}, "/env.conf", A::Play, "c.conf", {}},
        {"Qt's options pass", {o, "-platform", "offscreen", "-reverse", "-style=fusion"}, {}, A::Play, {}, {}},
        {"Qt option missing value", {o, "-platform"}, {}, A::Fail, {}, "orvane: Missing value after '-platform'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ParseResult result = parseCommandLine(c.arguments, c.environment);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.exitCode(), c.action == A::Fail ? 2 : 0);
        if (c.action == A::Play) {
            EXPECT_EQ(result.options.settingsFile, c.settingsFile);
            EXPECT_TRUE(result.text.isEmpty()) << result.text.toStdString();
        } else {
            EXPECT_TRUE(result.text.startsWith(c.textStart)) << result.text.toStdString();
            EXPECT_TRUE(result.text.endsWith(QLatin1Char('\n')));
        }
    }
}

TEST(CommandLine, HelpNamesEveryOptionButNotQtsOwn)
{
    const QString help = parseCommandLine({QStringLiteral("orvane"), QStringLiteral("--help")}).text;
    for (const char* option : {"--help", "--version", "--settings <FILE>", "Keep the settings in FILE"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option << "\n" << help.toStdString();
    EXPECT_FALSE(help.contains(QLatin1String("--platform"))) << help.toStdString();
}

} // namespace
} // namespace orvane
