// Fuzz target: any bytes as the settings file. Every value read is one the table can use, a
// record of counts never negative, and the store can be written afterwards.
#include "app/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString settingsFile()
{
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("fuzz.ini"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane;
    const QString file = settingsFile();
    QFile::remove(file + QStringLiteral(".damaged"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    Settings settings = Settings::open(file);
    Preferences state;
    settings.load(state);
    const int target = std::atoi(state.settings.target.c_str());
    if (target < 100 || target > 1000 || target % 10 != 0 || state.settings.tableOption < 1 || state.settings.tableOption > 3)
        std::abort();
    const Statistics statistics = settings.statistics();
    for (const Against a : {Against::Classic, Against::Expert, Against::Network})
        if (statistics.of(a).handsPlayed < 0 || statistics.of(a).matchesWon < 0)
            std::abort();
    settings.faceDeck();
    settings.networkAddress();
    settings.windowGeometry();
    settings.saveStatistics(statistics);
    return 0;
}
