// The command line: each list of arguments and what start-up makes of it.
#include "app/commandline.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Runs argument lists through parseCommandLine() and checks the action, the exit code, the options
// and the text that come back. One table mixes ordinary lines with settings from either source,
// comparing the settings file for Play and the start of the text for the other actions. A second
// table holds bot lines that must fail, while good bot lines and the help are checked one by one.
struct Case {
    const char* what;
    // The program name comes first, as in argv; one case leaves even that out and must still mean
    // Play.
    QStringList arguments;
    // Handed to the parser as a plain string. A --settings on the line beats it, so c.conf wins
    // over /env.conf.
    QString environment; // ORVANE_SETTINGS
    CommandLineAction action;
    // Compared only when the action is Play; {} is an empty string, for a case where no file was
    // named.
    QString settingsFile;
    // Compared for the actions other than Play, and only as a prefix, so a case can leave the rest
    // open: "Usage: orvane" matches whatever follows it.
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
        // Only a refused line gives 2; help and version are successes and give 0, as Play does.
        EXPECT_EQ(result.exitCode(), c.action == A::Fail ? 2 : 0);
        if (c.action == A::Play) {
            EXPECT_EQ(result.options.settingsFile, c.settingsFile);
            EXPECT_TRUE(result.text.isEmpty()) << result.text.toStdString();
        } else {
            EXPECT_TRUE(result.text.startsWith(c.textStart)) << result.text.toStdString();
            // Checked apart from the start, because many cases give a textStart that stops short
            // of the end.
            EXPECT_TRUE(result.text.endsWith(QLatin1Char('\n')));
        }
    }
}

TEST(CommandLine, HelpNamesEveryOptionButNotQtsOwn)
{
    const QString help = parseCommandLine({QStringLiteral("orvane"), QStringLiteral("--help")}).text;
    // Each text must stand in the help unbroken, so a line break inside one, such as between
    // --name and <NAME>, fails here.
    for (const char* option : {"--help", "--version", "--settings <FILE>", "Keep the settings in FILE", "--bot <KIND>",
                               "--host", "--connect <ADDRESS>", "--name <NAME>", "--port <PORT>", "--open-router", "--wait <SECONDS>"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option << "\n" << help.toStdString();
    // The parser accepts -platform, as the table above shows, yet the help must not list it.
    EXPECT_FALSE(help.contains(QLatin1String("--platform"))) << help.toStdString();
}

// The bot seat's options: what a good line yields, and what each bad one says.
TEST(CommandLine, BotSeat)
{
    const QString o = QStringLiteral("orvane");
    // The list is taken by value, so adding the program name leaves the caller's list alone, and a
    // bad row printed after parsing shows just its own arguments.
    const auto parse = [&](QStringList args) {
        args.prepend(o);
        return parseCommandLine(args);
    };
    const ParseResult host = parse({"--bot", "expert", "--host"});
    ASSERT_EQ(host.action, CommandLineAction::Play);
    EXPECT_EQ(host.options.bot, "expert");
    EXPECT_TRUE(host.options.host);
    // The line gives no name, port or wait, so this and the next two checks pin the defaults.
    EXPECT_EQ(host.options.name, "Expert");
    EXPECT_EQ(host.options.port, 7335);
    EXPECT_EQ(host.options.waitSeconds, 600);
    EXPECT_FALSE(host.options.openRouter);
    EXPECT_TRUE(parse({"--bot", "expert", "--host", "--open-router"}).options.openRouter);
    const ParseResult remote =
        parse({"--bot", "expert", "--connect", " 127.0.0.1 ", "--name", "Ann", "--port", "9000", "--wait", "2"});
    ASSERT_EQ(remote.action, CommandLineAction::Play);
    EXPECT_FALSE(remote.options.host);
    // Blanks around the address are dropped, unlike those around a port, which make the line fail
    // in the table below.
    EXPECT_EQ(remote.options.connectTo, "127.0.0.1");
    EXPECT_EQ(remote.options.name, "Ann");
    EXPECT_EQ(remote.options.port, 9000);
    EXPECT_EQ(remote.options.waitSeconds, 2);

    const struct {
        QStringList args;
        // A piece of the message, looked for anywhere in it. The numeric rows try both ends of a
        // range: a wait of 0 is one too low and 86401 one too high. The port 99999999999 does not
        // fit in 32 bits, and must be refused rather than wrapped to a number in range.
        const char* says;
    } bad[] = {
        {{"--bot", "expert"}, "either --host or --connect"},
        {{"--bot", "expert", "--host", "--connect", "1.2.3.4"}, "either --host or --connect"},
        {{"--bot", "genius", "--host"}, "Unknown bot 'genius'"},
        {{"--host"}, "go with --bot"},
        {{"--bot", "expert", "--host", "--port", "70000"}, "from 1 to 65535"},
        // Only plain digits make a port or a wait: no blank, sign, base or exponent.
        {{"--bot", "expert", "--host", "--port", " 17"}, "from 1 to 65535"},
        {{"--bot", "expert", "--host", "--port", "17 "}, "from 1 to 65535"},
        {{"--bot", "expert", "--host", "--port", "+17"}, "from 1 to 65535"},
        {{"--bot", "expert", "--host", "--port", "0x11"}, "from 1 to 65535"},
        {{"--bot", "expert", "--host", "--port", "1e3"}, "from 1 to 65535"},
        {{"--bot", "expert", "--host", "--port", "0"}, "from 1 to 65535"},
        {{"--bot", "expert", "--host", "--port", "99999999999"}, "from 1 to 65535"},
        {{"--bot", "expert", "--host", "--port", ""}, "from 1 to 65535"},
        {{"--bot", "expert", "--host", "--wait", "0"}, "seconds from 1 to 86400"},
        {{"--bot", "expert", "--host", "--wait", "-5"}, "seconds from 1 to 86400"},
        {{"--bot", "expert", "--host", "--wait", " 2"}, "seconds from 1 to 86400"},
        {{"--bot", "expert", "--host", "--wait", "2.5"}, "seconds from 1 to 86400"},
        {{"--bot", "expert", "--host", "--wait", "86401"}, "seconds from 1 to 86400"},
        {{"--wait", "5"}, "--wait goes with --bot"},
        {{"--open-router"}, "--open-router goes with --bot --host"},
        {{"--bot", "expert", "--connect", "1.2.3.4", "--open-router"}, "--open-router goes with --host"},
        {{"--bot", "expert", "--host", "--name", " "}, "needs a name"},
    };
    // The checks are EXPECTs, so a row that fails does not hide the rows after it.
    for (const auto& b : bad) {
        const ParseResult r = parse(b.args);
        EXPECT_EQ(r.action, CommandLineAction::Fail) << b.args.join(' ').toStdString();
        EXPECT_EQ(r.exitCode(), 2);
        EXPECT_TRUE(r.text.contains(QLatin1String(b.says))) << r.text.toStdString();
    }
}

} // namespace
} // namespace orvane
