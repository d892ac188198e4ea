// The command line: what the player asked for at start-up, read before there is any window,
// so that --version and --help work without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

inline constexpr char kProgramVersion[] = "1.10";

// What the program was asked to do when it goes on to play.
struct CommandLine {
    QString settingsFile; // empty: the usual place
    // A bot seat: no window, one network match played by the named opponent ("expert").
    QString bot;          // empty: the game with its window
    bool host = false;    // the bot hosts ...
    QString connectTo;    // ... or connects to this address
    QString name;         // the bot's name at the table
    quint16 port = 7335;
    bool openRouter = false; // the hosting bot asks the router to open its port
    // The bot gives up when the other player is silent this long (or no player joins).
    int waitSeconds = 600;
};

enum class CommandLineAction { Play, ShowVersion, ShowHelp, Fail };

struct ParseResult {
    CommandLineAction action = CommandLineAction::Play;
    CommandLine options;
    // What to print before stopping: the version, the help or the complaint, newline included.
    QString text;

    // 0 after the version or the help, 2 after a bad command line.
    int exitCode() const { return action == CommandLineAction::Fail ? 2 : 0; }
};

// `arguments` as in argv, the program first. `settingsFromEnvironment` is the value of
// ORVANE_SETTINGS (empty when unset); --settings wins over it.
ParseResult parseCommandLine(const QStringList& arguments, const QString& settingsFromEnvironment = {});

} // namespace orvane
