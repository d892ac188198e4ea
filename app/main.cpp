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

int main(int argc, char* argv[])
{
    // Read before the QApplication exists: --version and --help must work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const orvane::ParseResult commandLine =
        orvane::parseCommandLine(arguments, qEnvironmentVariable("ORVANE_SETTINGS"));
    if (commandLine.action != orvane::CommandLineAction::Play) {
        const bool failed = commandLine.action == orvane::CommandLineAction::Fail;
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
    orvane::Settings settings = orvane::Settings::open(commandLine.options.settingsFile);
    // The language comes before the first window: every text is translated as it is built.
    const orvane::Language language = orvane::effectiveLanguage(
        settings.language(), [](const char* name) { return qEnvironmentVariable(name); });
    if (!orvane::installTranslations(app, language))
        std::fprintf(stderr, "The translation of Orvane could not be loaded: its texts stay English.\n");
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
