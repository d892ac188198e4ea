// The command line's options, their help text and their checks.
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace orvane {
namespace {

// A day: longer than any player thinks, and well within a timer's range.
constexpr int kLongestWait = 86'400;

// QApplication takes these itself (-platform offscreen, -style fusion ...), so they pass here
// unchecked; hidden from the help, which names them in one line.
struct QtOption {
    // Written without dashes: the parser matches it after one dash or two.
    const char* name;
    bool takesValue;
};
// The flag must be right for each entry. With true, "-platform offscreen" takes the next word as
// its value; with false, "offscreen" would be left over as a positional argument and
// parseCommandLine would refuse the whole line.
constexpr std::array kQtOptions{
    QtOption{"platform", true},   QtOption{"platformpluginpath", true}, QtOption{"platformtheme", true},
    QtOption{"plugin", true},     QtOption{"qwindowgeometry", true},    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true}, QtOption{"session", true},          QtOption{"display", true},
    QtOption{"geometry", true},   QtOption{"style", true},              QtOption{"stylesheet", true},
    QtOption{"reverse", false},   QtOption{"widgetcount", false},       QtOption{"nograb", false},
    QtOption{"dograb", false},    QtOption{"sync", false},
};

// The options of the game. A new one is a QCommandLineOption here, added in addOptions and
// read (and checked) in readOptions.
struct Options {
    // The texts are translated while this struct is being built, so a translator has to be
    // installed before parseCommandLine runs for them to appear in the player's language.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Show this help and stop.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("CommandLine", "Show the version and stop.")};
    // The third argument, the value's name, is what makes an option take a value. Without one, as
    // for --host and --open-router, it is a plain switch.
    QCommandLineOption settings{QStringLiteral("settings"),
                                QCoreApplication::translate("CommandLine", "Keep the settings in FILE instead of the usual place."),
                                QCoreApplication::translate("CommandLine", "FILE", "what an option takes")};
    QCommandLineOption bot{QStringLiteral("bot"),
                           QCoreApplication::translate("CommandLine", "Play one network match with no window, as the KIND opponent (expert), "
                                          "with --host or --connect."),
                           QCoreApplication::translate("CommandLine", "KIND", "what an option takes")};
    QCommandLineOption host{QStringLiteral("host"), QCoreApplication::translate("CommandLine", "With --bot: host the match and wait for the other player.")};
    QCommandLineOption connect{QStringLiteral("connect"), QCoreApplication::translate("CommandLine", "With --bot: connect to the player hosting at ADDRESS."),
                               QCoreApplication::translate("CommandLine", "ADDRESS", "what an option takes")};
    QCommandLineOption name{QStringLiteral("name"), QCoreApplication::translate("CommandLine", "With --bot: the bot's name at the table (Expert)."),
                            QCoreApplication::translate("CommandLine", "NAME", "what an option takes")};
    QCommandLineOption port{QStringLiteral("port"), QCoreApplication::translate("CommandLine", "With --bot: the TCP port (7335)."), QCoreApplication::translate("CommandLine", "PORT", "what an option takes")};
    QCommandLineOption openRouter{QStringLiteral("open-router"),
                                  QCoreApplication::translate("CommandLine", "With --bot --host: ask the home router to open the port (PCP, NAT-PMP) "
                                                 "while the match is hosted.")};
    QCommandLineOption wait{QStringLiteral("wait"),
                            QCoreApplication::translate("CommandLine", "With --bot: give up when the other player says nothing for SECONDS, "
                                           "or no player joins in that time (600)."),
                            QCoreApplication::translate("CommandLine", "SECONDS", "what an option takes")};
};

// Has to run before the parse: an option the parser was not told about makes the parse fail as
// unknown.
void addOptions(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Orvane, a trick-taking card game for two, against the computer or over the network.\n"
                       "Qt's own options (-platform, -style ...) are accepted too."));
    parser.addOptions({options.help, options.version, options.settings, options.bot, options.host, options.connect,
                       options.name, options.port, options.openRouter, options.wait});
    for (const QtOption& qt : kQtOptions) {
        // An empty value name makes a switch; any other text makes the option take a value. The
        // word itself needs no translation, since the option is hidden from the help.
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A whole number from lo to hi written in plain digits: no sign, blank, base prefix or
// exponent, which toUInt() would let through (" 17" would be port 17).
std::optional<int> plainNumber(const QString& text, int lo, int hi)
{
    // Nine digits at most keeps the number at or below 999999999, which fits an int, so the
    // conversion below cannot overflow. A tenth digit is refused here, before any range check.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    // Base ten, so leading zeros do no harm: "0080" gives 80, not an octal number.
    const int value = text.toInt();
    // Both ends are allowed: with 1 and 65535, "0" and "65536" are refused while "1" and "65535"
    // pass.
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Fills `line` from a parsed command line; returns the complaint, empty when all is well.
QString readOptions(const QCommandLineParser& parser, const Options& options, CommandLine& line)
{
    // The caller has already put the environment's file in settingsFile, so it is overwritten only
    // when --settings was given. An empty value is refused because an empty settingsFile means the
    // usual place.
    if (parser.isSet(options.settings)) {
        line.settingsFile = parser.value(options.settings);
        if (line.settingsFile.isEmpty())
            return QCoreApplication::translate("CommandLine", "The option '--settings' needs a file name.");
    }
    // --open-router and --wait are left out because each has its own complaint below.
    const bool botOnly = parser.isSet(options.host) || parser.isSet(options.connect) || parser.isSet(options.name) ||
                         parser.isSet(options.port);
    // Without --bot the other bot fields keep their defaults, and the empty bot name means the
    // game with its window. Any bot option given here is a complaint, so it is not silently
    // ignored.
    if (!parser.isSet(options.bot)) {
        if (botOnly)
            return QCoreApplication::translate("CommandLine", "--host, --connect, --name and --port go with --bot.");
        if (parser.isSet(options.openRouter))
            return QCoreApplication::translate("CommandLine", "--open-router goes with --bot --host.");
        return parser.isSet(options.wait) ? QCoreApplication::translate("CommandLine", "--wait goes with --bot.") : QString();
    }
    // The match is exact and case-sensitive: "Expert" is refused, and so is an empty value.
    line.bot = parser.value(options.bot);
    if (line.bot != QLatin1String("expert"))
        return QCoreApplication::translate("CommandLine", "Unknown bot '%1': the bot is 'expert'.").arg(line.bot);
    line.host = parser.isSet(options.host);
    line.openRouter = parser.isSet(options.openRouter);
    // Tested before the choice of host or connect, so "--bot expert --open-router" on its own gets
    // this message and not the more general one.
    if (line.openRouter && !line.host)
        return QCoreApplication::translate("CommandLine", "--open-router goes with --host.");
    line.connectTo = parser.value(options.connect).trimmed();
    // Equal means both were given or neither was: host true with connect set, or host false with
    // connect unset. Past this point exactly one of the two is chosen.
    if (line.host == parser.isSet(options.connect))
        return QCoreApplication::translate("CommandLine", "A bot needs either --host or --connect ADDRESS.");
    // The address was trimmed above, so one made only of blanks is caught here too.
    if (parser.isSet(options.connect) && line.connectTo.isEmpty())
        return QCoreApplication::translate("CommandLine", "The option '--connect' needs an address.");
    // The name is kept as typed, outer blanks included; trimming serves only to test whether
    // anything is left.
    line.name = parser.isSet(options.name) ? parser.value(options.name) : QStringLiteral("Expert");
    if (line.name.trimmed().isEmpty())
        return QCoreApplication::translate("CommandLine", "The option '--name' needs a name.");
    // When the option is absent, the default in CommandLine stands. The same holds for --wait
    // below.
    if (parser.isSet(options.port)) {
        const std::optional<int> port = plainNumber(parser.value(options.port), 1, 65535);
        if (!port)
            return QCoreApplication::translate("CommandLine", "The port must be a number from 1 to 65535.");
        // The range check makes the narrowing lossless, as 65535 is the largest value a quint16
        // holds.
        line.port = static_cast<quint16>(*port);
    }
    if (parser.isSet(options.wait)) {
        const std::optional<int> seconds = plainNumber(parser.value(options.wait), 1, kLongestWait);
        if (!seconds)
            return QCoreApplication::translate("CommandLine", "The wait must be a number of seconds from 1 to %1.").arg(kLongestWait);
        line.waitSeconds = *seconds;
    }
    return {};
}

// Wraps a complaint as one finished line for ParseResult::text. The reason should be a whole
// sentence with its full stop, since another sentence follows it.
QString failure(const QString& reason)
{
    return QCoreApplication::translate("CommandLine", "orvane: %1 See orvane --help.").arg(reason) + QLatin1Char('\n');
}

} // namespace

// The checks run in a fixed order and the first that applies decides the result: a parse error,
// help, version, a stray argument, then the game's own options. So "--help --port 0" shows the
// help, but an unknown option beside --help still fails.
ParseResult parseCommandLine(const QStringList& arguments, const QString& settingsFromEnvironment)
{
    QCommandLineParser parser;
    // Single-dash words are Qt's style (-platform, -style); "-h" and "-v" still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The same objects are registered with the parser and later used to look up the values.
    const Options options;
    addOptions(parser, options);

    ParseResult result;
    // Set before readOptions, which replaces it when --settings is given.
    result.options.settingsFile = settingsFromEnvironment;
    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("orvane")} : arguments)) {
        result.action = CommandLineAction::Fail;
        result.text = failure(parser.errorText());
        return result;
    }
    if (parser.isSet(options.help)) {
        // The usage line names the program as installed, not the path it was started by.
        QString help = parser.helpText();
        // Replaces the text before the first newline and leaves that newline in place, so the rest
        // of the help follows unchanged.
        help.replace(0, help.indexOf(QLatin1Char('\n')), QCoreApplication::translate("CommandLine", "Usage: orvane [options]"));
        result.action = CommandLineAction::ShowHelp;
        result.text = help;
        return result;
    }
    if (parser.isSet(options.version)) {
        result.action = CommandLineAction::ShowVersion;
        result.text = QStringLiteral("Orvane %1\n").arg(QLatin1String(kProgramVersion));
        return result;
    }
    // Only the first stray word is named: "orvane foo bar" complains about 'foo'.
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLineAction::Fail;
        result.text = failure(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
        return result;
    }
    // After a complaint the options may be partly filled, since readOptions writes as it checks.
    // Callers must look at the action before using them.
    if (const QString complaint = readOptions(parser, options, result.options); !complaint.isEmpty()) {
        result.action = CommandLineAction::Fail;
        result.text = failure(complaint);
    }
    // With no complaint the action is still its default, Play, and the text is empty.
    return result;
}

} // namespace orvane
