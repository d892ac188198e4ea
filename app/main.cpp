// Start-up: the command line, then the About box, then the table window.
#include "app/botseat.h"
#include "app/commandline.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/settings.h"
#include "ui/backs.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The language chosen in the menu as the settings remember it, else the desktop's.
orvane::Language startLanguage(const QString& settingsFile)
{
    return orvane::effectiveLanguage(orvane::Settings::savedLanguage(settingsFile),
                                     [](const char* name) { return qEnvironmentVariable(name); });
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before the QApplication exists: --version and --help must work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    orvane::ParseResult commandLine =
        orvane::parseCommandLine(arguments, qEnvironmentVariable("ORVANE_SETTINGS"));
    if (commandLine.action != orvane::CommandLineAction::Play) {
        // The help and the complaints speak the player's language (the one chosen in the
        // menu, else the desktop's): a core application carries the translation, and needs
        // no display. Read again with it, the same command line says the same in that language.
        QCoreApplication core(argc, argv);
        const bool failed = commandLine.action == orvane::CommandLineAction::Fail;
        if (commandLine.action != orvane::CommandLineAction::ShowVersion
            && orvane::installTranslations(core, startLanguage(commandLine.options.settingsFile)))
            commandLine = orvane::parseCommandLine(arguments, qEnvironmentVariable("ORVANE_SETTINGS"));
        std::fputs(commandLine.text.toLocal8Bit().constData(), failed ? stderr : stdout);
        return commandLine.exitCode();
    }

    if (!commandLine.options.bot.isEmpty()) {
        // A bot seat needs no display: the network runs on the core event loop.
        QCoreApplication app(argc, argv);
        return orvane::runBotSeat(commandLine.options);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(orvane::kProgramVersion));
    // The language comes before the settings are opened and before the first window: what
    // opening them finds wrong, and every text of the window, are said in it.
    if (!orvane::installTranslations(app, startLanguage(commandLine.options.settingsFile)))
        std::fprintf(stderr, "The translation of Orvane could not be loaded: its texts stay English.\n");
    orvane::Settings settings = orvane::Settings::open(commandLine.options.settingsFile);
    if (!settings.problem().isEmpty())
        std::fprintf(stderr, "%s\n", settings.problem().toLocal8Bit().constData());
    int status = 0;
    {
        orvane::TableWindow table(std::move(settings));
        table.start();
        status = QApplication::exec();
    }
    // A picture the window gave up reading may still be decoding on its thread: the end waits
    // for it a moment, then goes without tearing down what it uses.
    if (!orvane::stopBackReaders(std::chrono::seconds(2))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
