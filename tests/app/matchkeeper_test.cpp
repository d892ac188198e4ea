// What the window keeps as the actions come: the match against the computer on disk after each
// one and gone once it is over, nothing of a network match, and the player's record counted
// once per hand and per match, also across a program that was killed and resumed its match.
#include "app/matchkeeper.h"
#include "app/settings.h"
#include "played.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orvane {
namespace {

KeptTerms computerTerms(Opponent opponent = Opponent::Classic)
{
    return {GameMode::Computer, opponent, "Ann", "Computer", {7u, 42u}};
}

// Plays `log[from, to)` into `match`, telling the keeper after each action.
void feed(MatchKeeper& keeper, Match& match, const std::vector<Action>& log, std::size_t from, std::size_t to,
          const KeptTerms& terms)
{
    for (std::size_t i = from; i < to; ++i) {
        ASSERT_FALSE(match.apply(log[i])) << i;
        keeper.heard(match, terms);
    }
}

// A whole match against the computer: the file follows every action, then goes; the record
// agrees with the match's own scores.
TEST(MatchKeeper, TheFileFollowsEveryActionAndTheRecordAgreesWithTheScores)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("match.json");
    const Match played = testing::playedMatch(11);
    const std::vector<Action>& log = played.log();
    MatchKeeper keeper(path, {});
    Match match(played.terms());
    for (std::size_t i = 0; i < log.size(); ++i) {
        ASSERT_FALSE(match.apply(log[i]));
        keeper.heard(match, computerTerms());
        if (match.over())
            break;
        // Every few actions, what a kill now would leave behind.
        if (i % 37 == 0) {
            const SavedMatchRead read = readSavedMatch(path);
            ASSERT_TRUE(read.saved) << i << ": " << read.error.toStdString();
            EXPECT_EQ(read.saved->log, match.log());
            EXPECT_EQ(read.saved->random, computerTerms().random);
            EXPECT_EQ(read.saved->localName, "Ann");
        }
    }
    EXPECT_FALSE(QFile::exists(path)) << "a match that is over leaves no file";

    const PlayerRecord& r = keeper.statistics().of(Against::Classic);
    int scored = 0;
    for (const HandRecord& h : played.hands())
        scored += h.scorer ? 1 : 0;
    EXPECT_EQ(r.handsPlayed, scored);
    EXPECT_EQ(r.points, played.scores());
    EXPECT_EQ(r.contractsHeld[0] + r.contractsHeld[1], scored);
    EXPECT_EQ(r.matchesPlayed, 1);
    EXPECT_EQ(r.matchesWon, played.winner() == Seat::Local ? 1 : 0);
    EXPECT_EQ(keeper.statistics().of(Against::Expert), PlayerRecord{});
}

// A kill after any action, then the match resumed at the next start: the record comes out as
// if the program had never stopped, and a second match on the same keeper counts afresh.
TEST(MatchKeeper, AResumedMatchIsCountedOnceAndTheNextMatchAfresh)
{
    const Match played = testing::playedMatch(4);
    const std::vector<Action>& log = played.log();
    const KeptTerms terms = computerTerms(Opponent::Expert);
    MatchKeeper whole({}, {});
    Match all(played.terms());
    feed(whole, all, log, 0, log.size(), terms);

    for (const std::size_t cut : {std::size_t{1}, log.size() / 3, log.size() / 2 + 1, log.size() - 1}) {
        SCOPED_TRACE(cut);
        MatchKeeper before({}, {});
        Match first(played.terms());
        feed(before, first, log, 0, cut, terms);
        // The next run starts from the record kept with the settings and the match on disk.
        MatchKeeper after({}, before.statistics());
        Match resumed = Match::replay(played.terms(), {log.begin(), log.begin() + static_cast<std::ptrdiff_t>(cut)});
        after.resumed(resumed);
        feed(after, resumed, log, cut, log.size(), terms);
        EXPECT_EQ(after.statistics(), whole.statistics());
    }

    Match again(played.terms());
    feed(whole, again, log, 0, log.size(), terms);
    const PlayerRecord& r = whole.statistics().of(Against::Expert);
    EXPECT_EQ(r.matchesPlayed, 2);
    EXPECT_EQ(r.points[0], 2 * played.score(Seat::Local));
}

// A network match is never kept, and its first action lets go of a match against the computer
// left from before; its hands count under the network.
TEST(MatchKeeper, ANetworkMatchIsNotKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("match.json");
    const Match played = testing::playedMatch(6);
    const std::vector<Action>& log = played.log();
    MatchKeeper keeper(path, {});
    Match computer(played.terms());
    feed(keeper, computer, log, 0, 5, computerTerms());
    ASSERT_TRUE(QFile::exists(path));
    Match network(played.terms());
    feed(keeper, network, log, 0, log.size() / 2, {GameMode::Host, Opponent::Classic, "Ann", "Bob", {}});
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_GT(keeper.statistics().of(Against::Network).handsPlayed, 0);
    EXPECT_EQ(keeper.statistics().of(Against::Classic).handsPlayed, 0);
}

// A place the match cannot be written to: the player is told once, and play goes on.
TEST(MatchKeeper, AFileThatCannotBeWrittenIsToldOnce)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    MatchKeeper keeper(dir.filePath("folder/match.json"), {});
    QStringList told;
    keeper.onUnsaved([&told](const QString& text) { told << text; });
    const Match played = testing::playedMatch(3);
    Match match(played.terms());
    feed(keeper, match, played.log(), 0, 30, computerTerms());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Your match cannot be kept: ")) << told[0].toStdString();
}

// Two copies of the program with the same settings: the first keeps the match and the record,
// the second says so and keeps nothing, neither A's file (which it must not offer, replace or
// remove) nor hands of its own; the record is added to what the file holds, never written
// whole from what a copy read at its start. A copy that died leaves a stale lock, which the
// next one takes over.
TEST(MatchKeeper, TwoCopiesWithTheSameSettings)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("s.ini");
    Settings first = Settings::open(ini);
    auto a = std::make_unique<MatchKeeper>(first.savedMatchFile(), first.statistics());
    a->keepRecordIn(&first);
    ASSERT_TRUE(a->shared().isEmpty());
    const QString path = a->file();

    Settings second = Settings::open(ini);
    const Statistics staleAtStart = second.statistics(); // what B read at its start
    auto b = std::make_unique<MatchKeeper>(second.savedMatchFile(), second.statistics());
    b->keepRecordIn(&second);
    QStringList told;
    b->onUnsaved([&told](const QString& text) { told << text; });
    EXPECT_TRUE(b->file().isEmpty()) << "the second copy offers, writes and removes no match";
    EXPECT_EQ(b->shared().toStdString(), "Another copy of Orvane is playing with these settings: this match will not "
                                         "be kept, nor counted in your statistics.");

    const Match played = testing::playedMatch(8);
    const std::vector<Action>& log = played.log();
    Match ofA(played.terms());
    Match ofB(played.terms());
    const std::size_t half = log.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        ASSERT_FALSE(ofA.apply(log[i]));
        a->heard(ofA, computerTerms());
        ASSERT_FALSE(ofB.apply(log[i]));
        b->heard(ofB, computerTerms(Opponent::Expert));
        b->heard(ofB, {GameMode::Host, Opponent::Classic, "Ann", "Bob", {}}); // would remove a file
        const SavedMatchRead read = readSavedMatch(path);
        ASSERT_TRUE(read.saved) << i;
        ASSERT_EQ(read.saved->log, ofA.log()) << i;
    }
    EXPECT_TRUE(told.isEmpty());
    const Statistics afterHalf = Settings::open(ini).statistics();
    EXPECT_GT(afterHalf.of(Against::Classic).handsPlayed, 0);
    EXPECT_EQ(afterHalf, a->statistics()) << "only the first copy's hands";

    // A leaves mid-match, B too; the next copy starts from the record B read at its start,
    // stale by now: the hands it adds go on top of what the file holds.
    a.reset();
    EXPECT_TRUE(QFile::exists(path)) << "A's match stays for its next start";
    const Statistics stale = staleAtStart;
    b.reset();
    EXPECT_NE(stale, afterHalf);
    MatchKeeper c(second.savedMatchFile(), stale);
    c.keepRecordIn(&second);
    ASSERT_TRUE(c.shared().isEmpty());
    c.resumed(ofA);
    for (std::size_t i = half; i < log.size(); ++i) {
        ASSERT_FALSE(ofA.apply(log[i]));
        c.heard(ofA, computerTerms());
    }
    MatchKeeper whole({}, {});
    Match all(played.terms());
    feed(whole, all, log, 0, log.size(), computerTerms());
    EXPECT_EQ(Settings::open(ini).statistics(), whole.statistics());
    EXPECT_EQ(c.statistics(), whole.statistics());
}

// A copy killed while it played leaves its lock file behind: the next start takes it over.
TEST(MatchKeeper, ALockLeftByACopyThatDiedIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s-match.json");
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    QFile lock(path + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\norvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    MatchKeeper keeper(path, {});
    EXPECT_TRUE(keeper.shared().isEmpty());
    EXPECT_EQ(keeper.file(), path);
}

} // namespace
} // namespace orvane
