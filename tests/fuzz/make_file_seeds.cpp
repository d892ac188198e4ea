// Writes the seeds of the file readers' fuzz corpora: kept matches at a few points of a match,
// hand records of whole matches, and settings with every value the program keeps.
#include "app/savedmatch.h"
#include "app/settings.h"
#include "game/handrecords.h"
#include "played.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace orvane;

namespace {

// Truncates first, so a second run replaces the seeds of the first. The folder must already be
// there, since QFile creates the file but not its directory; main makes the folders before any
// call. A failed open or a short write is reported on stderr and the run goes on to the next seed.
void write(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QDir root(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    for (const char* folder : {"corpus-kept-match", "corpus-hand-records", "corpus-settings"})
        root.mkpath(QString::fromLatin1(folder));

    const Match played = testing::playedMatch(5);
    // Each number is the length of a prefix of the log. With a log of 200 actions the prefixes are
    // 1, 12, 100 and 199 long, the last being one action short of the whole match. The log must
    // hold at least 12 actions, or the copy below would run past its end.
    for (const std::size_t actions : {std::size_t{1}, std::size_t{12}, played.log().size() / 2, played.log().size() - 1}) {
        SavedMatch saved;
        saved.terms = played.terms();
        saved.localName = "Ann";
        saved.opponentName = "Computer";
        // Odd lengths take Classic and even ones Expert: 1 gives Classic and 12 gives Expert, so
        // both values reach the corpus.
        saved.opponent = actions % 2 ? Opponent::Classic : Opponent::Expert;
        saved.random = {7u, actions};
        saved.log = {played.log().begin(), played.log().begin() + static_cast<std::ptrdiff_t>(actions)};
        write(root.filePath(QStringLiteral("corpus-kept-match/after-%1").arg(actions)), savedMatchJson(saved));
    }

    for (const auto order : {BiddingOrder::InTurn, BiddingOrder::Classic}) {
        const Match match = testing::playedMatch(9, order, 200, order == BiddingOrder::Classic ? 2 : 1);
        HandRecords records;
        records.table = match.terms().table;
        records.order = order;
        records.localName = "Ann";
        records.opponentName = "Bob";
        records.hands = match.hands();
        write(root.filePath(order == BiddingOrder::Classic ? QStringLiteral("corpus-hand-records/classic")
                                                           : QStringLiteral("corpus-hand-records/in-turn")),
              QByteArray::fromStdString(writeHandRecords(records)));
    }

    // The doubled backslashes put a single one in the file, which is how QSettings writes a
    // subgroup in an INI key: classic\handsPlayed is the key classic/handsPlayed in its section.
    write(root.filePath(QStringLiteral("corpus-settings/every-value")),
          "[backs]\ndesign=7\nimported=\n[faces]\ndeck=/usr/share/carddecks/svg-nicu-white\n"
          "[game]\nopponent=Expert\nrulesCheck=true\n[match]\ntable=2\ntarget=300\n"
          "[names]\nlocal=Ann\nopponent=Computer\n[network]\naddress=127.0.0.1\nname=Ann\n"
          "[statistics]\nclassic\\handsPlayed=12\nclassic\\matchesPlayed=2\nclassic\\matchesWon=1\n"
          "classic\\bestMatchYou=510\nclassic\\bestMatchOpponent=220\nexpert\\pointsOfYou=840\n"
          "[window]\ngeometry=AdnQywADAAAAAAAAAAAAAAAAA+kAAALnAAAAAAAAAAA=\n");
    // The broken line stands between two good sections, so reading has to get past it. The target
    // of 7 and the table of 9 are well formed but outside what the settings fuzz target accepts
    // after loading (100 to 1000 in tens, and 1 to 3).
    write(root.filePath(QStringLiteral("corpus-settings/a-bad-line")),
          "[names]\nlocal=Ann\n]x[\n[match]\ntarget=7\ntable=9\n[backs]\ndesign=40\n");
    std::printf("seeds written under %s\n", qPrintable(root.absolutePath()));
    return 0;
}
