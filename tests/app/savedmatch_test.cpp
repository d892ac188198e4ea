// The saved match: whole matches cut at many points come back from the file exactly, a
// match that is over leaves none, the random source goes on with the same draws, and every
// kind of damaged file is refused with its reason and kept aside.
#include "app/savedmatch.h"
#include "app/settings.h"
#include "claims.h"
#include "played.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

// Takes matches through their JSON file and back, then feeds the reader spoiled files and checks
// what becomes of them. The round trips cut a played match's log to a prefix, write it, read it,
// and let match() replay the log, so the rebuilt state can be compared with a direct replay. The
// damage tests start from a document that parses and change one thing at a time. The start-up
// tests drive savedMatchAtStart with callbacks that record what the player was asked or told. The
// tests that write files work in temporary folders.
SavedMatch savedOf(const Match& match, std::size_t actions)
{
    SavedMatch saved;
    saved.terms = match.terms();
    // The quotes need escaping in JSON and the last letters are not ASCII, so a round trip of this
    // name checks both the escaping and the encoding.
    saved.localName = "Ann \"the\" Ã";
    saved.opponentName = "Computer";
    saved.opponent = match.terms().order == BiddingOrder::Classic ? Opponent::Classic : Opponent::Expert;
    // Large on purpose: 4,000,000,000 is above the signed 32-bit limit of 2,147,483,647, and
    // 123,456,789,012 does not fit in 32 bits at all. A reader or writer that goes through int
    // would change them.
    saved.random = {4'000'000'000u, 123'456'789'012ull};
    // Keeps the first `actions` entries of the log, so `actions` may be at most the log's size.
    // Equal to it, the copy is the whole match.
    saved.log.assign(match.log().begin(), match.log().begin() + static_cast<std::ptrdiff_t>(actions));
    return saved;
}

// Compares two matches by their log and by the state the log leads to. The expectations report and
// go on, while the assertion on the number of hands leaves only this helper: the calling test
// continues after it.
void expectSameState(const Match& a, const Match& b)
{
    EXPECT_EQ(a.log(), b.log());
    EXPECT_EQ(a.scores(), b.scores());
    EXPECT_EQ(a.phase(), b.phase());
    ASSERT_EQ(a.hands().size(), b.hands().size());
    // A match cut at 0 actions has no deal yet, so the holdings, turns and tricks below are
    // compared only once cards are out.
    if (!a.dealt())
        return;
    for (const Seat s : {Seat::Local, Seat::Opponent})
        EXPECT_EQ(a.holding(s), b.holding(s));
    EXPECT_EQ(a.toBid(), b.toBid());
    EXPECT_EQ(a.toPlay(), b.toPlay());
    EXPECT_EQ(a.hand().tricks.size(), b.hand().tricks.size());
    EXPECT_EQ(a.hand().tricksWon, b.hand().tricksWon);
}

TEST(SavedMatch, WholeMatchesComeBackFromTheFileAtEveryPoint)
{
    QTemporaryDir dir;
    // Nothing here creates the folder "sub", so the first write passes only if writeSavedMatch
    // makes the missing folder itself.
    const QString path = dir.filePath("sub/match.json");
    for (const BiddingOrder order : {BiddingOrder::Classic, BiddingOrder::InTurn})
        for (const std::uint64_t seed : {3u, 4u}) {
            const Match played = testing::playedMatch(seed, order);
            const std::size_t total = played.log().size();
            // Every point of the first hand, then a step that lands on every kind of action.
            for (std::size_t n = 0; n < total; n += n < 40 ? 1 : 7) {
                SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << n << " actions");
                const SavedMatch saved = savedOf(played, n);
                QString error;
                ASSERT_TRUE(writeSavedMatch(path, saved, &error)) << error.toStdString();
                const SavedMatchRead read = readSavedMatch(path);
                ASSERT_TRUE(read.saved) << read.error.toStdString();
                EXPECT_EQ(*read.saved, saved);
                // The saved fields being equal is not enough: the match rebuilt from what was read
                // must also reach the same state as the original terms and log replayed without
                // the file.
                expectSameState(read.saved->match(), Match::replay(played.terms(), saved.log));
            }
            // The last action ends the match: the file goes.
            ASSERT_TRUE(writeSavedMatch(path, savedOf(played, total)));
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_FALSE(readSavedMatch(path).found);
        }
}

// A hand ended by a claim, and the next one under way, come back as they were.
TEST(SavedMatch, AClaimComesBackFromTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("match.json");
    Match m = testing::matchAtFirstLead(Seat::Opponent, false, BiddingOrder::InTurn);
    // apply gives back something that tests false when the action was accepted, hence ASSERT_FALSE
    // for a step that must succeed.
    ASSERT_FALSE(m.apply(Action::claim(Seat::Opponent)));
    // Dealing again after the claim puts a second hand under way, so the log read back has to
    // carry both the claim and the deal that follows it.
    ASSERT_FALSE(m.apply(Action::dealOf(testing::claimDeal(true))));
    const SavedMatch saved = savedOf(m, m.log().size());
    ASSERT_TRUE(writeSavedMatch(path, saved));
    const SavedMatchRead read = readSavedMatch(path);
    ASSERT_TRUE(read.saved) << read.error.toStdString();
    EXPECT_EQ(*read.saved, saved);
    const Match back = read.saved->match();
    expectSameState(back, m);
    EXPECT_EQ(back.hands().front().claimant, Seat::Opponent);
    EXPECT_EQ(back.score(Seat::Opponent), 120);
}

TEST(SavedMatch, TheRandomSourceGoesOnWithTheDrawsItWouldHaveMade)
{
    SeededRandom reference(99);
    ResumableRandom first(99);
    // Moves both sources on by 50 draws, with bounds running from 10 to 16. The resumable one must
    // match SeededRandom from the start, or the comparison after the resume would prove nothing.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(first.below(10 + i % 7), reference.below(10 + i % 7));
    // The state is taken in the middle of the sequence, after the 50 draws. From here three
    // sources run side by side: the reference, the one that never stopped and the one rebuilt from
    // the state.
    ResumableRandom resumed(first.state());
    EXPECT_EQ(resumed.state(), first.state());
    for (int i = 0; i < 50; ++i) {
        const int n = 2 + i % 30;
        // Drawn once and kept, since each call moves the reference on and both sources below are
        // compared with the same draw. The bound n runs from 2 to 31.
        const int expected = reference.below(n);
        EXPECT_EQ(first.below(n), expected);
        EXPECT_EQ(resumed.below(n), expected);
    }
}

TEST(SavedMatch, ResumeQuestionAndPlaceBesideTheSettingsFile)
{
    const Match played = testing::playedMatch(5);
    std::size_t n = 0;
    // Finds the shortest log that gives three hands by replaying ever longer prefixes from the
    // start. The loop has no other bound, so the match of this seed must reach a third hand.
    while (Match::replay(played.terms(), {played.log().begin(), played.log().begin() + static_cast<std::ptrdiff_t>(n)}).hands().size() < 3)
        ++n;
    SavedMatch saved = savedOf(played, n);
    saved.localName = "You";
    saved.opponent = Opponent::Expert;
    const Match m = saved.match();
    // The word after "against" comes from the kind of opponent, and the names in brackets come
    // from the saved names. That is why "Expert" and "Computer" both appear for the same side.
    EXPECT_EQ(resumeQuestion(saved), QStringLiteral("Resume the match against Expert (You %1, Computer %2) ?")
                                         .arg(m.score(Seat::Local))
                                         .arg(m.score(Seat::Opponent)));
    // A right-to-left override in a name would turn the rest of the question around.
    saved.localName = "Eve\xe2\x80\xae" "dlrow";
    saved.opponentName = "Zo\xc3\xab\xe2\x81\xa6";
    EXPECT_EQ(resumeQuestion(saved), QStringLiteral("Resume the match against Expert (Eve\\u202edlrow %1, Zo\u00eb\\u2066 %2) ?")
                                         .arg(m.score(Seat::Local))
                                         .arg(m.score(Seat::Opponent)));

    QTemporaryDir dir;
    const Settings named = Settings::open(dir.filePath("mine.ini"));
    EXPECT_EQ(named.savedMatchFile(), dir.filePath("mine-match.json"));
    EXPECT_EQ(Settings().savedMatchFile(), QString()); // the store that keeps nothing keeps no match
}

// Each case spoils a good document of a match in its second hand.
TEST(SavedMatch, DamagedFilesAreRefusedWithTheirReasonAndKeptAside)
{
    const Match played = testing::playedMatch(6);
    // Cut before the last card; the card spoilt is the first played from action 31 on.
    const SavedMatch saved = savedOf(played, played.log().size() - 1);
    // Index 30 is action 31, as the error texts count from one. The search skips actions of other
    // kinds, because the edits below need the seat and card of a play.
    int play = 30;
    while (saved.log[static_cast<std::size_t>(play)].kind != ActionKind::Play)
        ++play;
    const QByteArray good = savedMatchJson(saved);
    // The unspoiled document must parse, so that each refusal below is due to the edit made in its
    // case.
    ASSERT_TRUE(parseSavedMatch(good).saved);
    const QJsonObject root = QJsonDocument::fromJson(good).object();

    using Edit = std::function<void(QJsonObject&)>;
    // Edits a copy of the good document, so that one case's damage does not carry over into the
    // next.
    const auto edited = [&root](const Edit& edit) {
        QJsonObject o = root;
        edit(o);
        return QJsonDocument(o).toJson();
    };
    // Changes one action of the log, with `index` counted from zero: index 3 is reported as action
    // 4. toArray and toObject give copies, so the changed action has to be put back into the list,
    // and the list back into the document.
    const auto editAction = [&](int index, const Edit& edit) {
        return edited([=](QJsonObject& o) {
            QJsonArray log = o["log"].toArray();
            QJsonObject a = log[index].toObject();
            edit(a);
            log[index] = a;
            o["log"] = log;
        });
    };
    // Two cases below edit the kitty and the local cards of action 0, which only a deal has.
    ASSERT_EQ(saved.log[0].kind, ActionKind::Deal);
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray reason; // a part of the error text
    };
    // The cases go from text that is not JSON, through wrong fields, to documents that are well
    // formed but that the match refuses on replay. Putting the first local card into the kitty,
    // for example, makes that card appear twice in the deal. The finished match is built with
    // savedMatchJson because writeSavedMatch would delete the file instead of writing it.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"blank", "  \n", "empty"},
        {"truncated", good.left(good.size() / 2), "not JSON"},
        {"not JSON", "match: yes", "not JSON"},
        {"a list", "[1, 2]", "not a saved match"},
        {"foreign JSON", R"({"name": "something else", "version": 1})", "not a saved match"},
        {"no version", edited([](QJsonObject& o) { o.remove("version"); }), "no \"version\""},
        {"version 0", edited([](QJsonObject& o) { o["version"] = 0; }), "\"version\""},
        {"version as text", edited([](QJsonObject& o) { o["version"] = "1"; }), "\"version\""},
        {"a newer version", edited([](QJsonObject& o) { o["version"] = kSavedMatchVersion + 1; }), "newer version"},
        {"table 4", edited([](QJsonObject& o) { QJsonObject t = o["terms"].toObject(); t["table"] = 4; o["terms"] = t; }), "\"table\""},
        {"target off the steps", edited([](QJsonObject& o) { QJsonObject t = o["terms"].toObject(); t["target"] = 305; o["terms"] = t; }), "target"},
        {"unknown bidding", edited([](QJsonObject& o) { QJsonObject t = o["terms"].toObject(); t["bidding"] = "loud"; o["terms"] = t; }), "bidding"},
        {"a name as a number", edited([](QJsonObject& o) { QJsonObject t = o["names"].toObject(); t["local"] = 7; o["names"] = t; }), "\"local\" is not a text"},
        {"unknown opponent", edited([](QJsonObject& o) { o["opponent"] = "Wizard"; }), "opponent"},
        {"a negative seed", edited([](QJsonObject& o) { QJsonObject t = o["random"].toObject(); t["seed"] = -1; o["random"] = t; }), "\"seed\""},
        {"a fractional draw count", edited([](QJsonObject& o) { QJsonObject t = o["random"].toObject(); t["draws"] = 1.5; o["random"] = t; }), "\"draws\""},
        {"scores not those of the log", edited([](QJsonObject& o) { QJsonObject t = o["scores"].toObject(); t["local"] = t["local"].toInt() + 10; o["scores"] = t; }), "scores"},
        {"the log not a list", edited([](QJsonObject& o) { o["log"] = "deal"; }), "log is not a list"},
        {"an action not an object", editAction(3, [](QJsonObject& a) { a = QJsonObject(); }), "action 4 of the log has no"},
        {"an unknown action", editAction(play, [](QJsonObject& a) { a["action"] = "shuffle"; }), "no such action"},
        {"a card as text", editAction(play, [](QJsonObject& a) { a["card"] = "ace"; }), "\"card\""},
        {"a seat nobody sits in", editAction(play, [](QJsonObject& a) { a["seat"] = "north"; }), "\"seat\""},
        {"a deal card as text", editAction(0, [](QJsonObject& a) { QJsonArray k = a["kitty"].toArray(); k[0] = "x"; a["kitty"] = k; }), "not a card"},
        {"a card the match refuses", editAction(play, [](QJsonObject& a) { a["seat"] = a["seat"].toString() == "local" ? "opponent" : "local"; }),
         QStringLiteral("action %1 of the log does not apply").arg(play + 1).toUtf8()},
        {"a deal the match refuses", editAction(0, [](QJsonObject& a) { QJsonArray k = a["kitty"].toArray(); k[0] = a["local"].toArray()[0]; a["kitty"] = k; }),
         "action 1 of the log does not apply: a deal holds each card once"},
        {"a finished match", QByteArray(savedMatchJson(savedOf(played, played.log().size()))), "over"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("match.json");
    // The cases share one path, so from the second on a ".damaged" file from the case before is
    // already there and has to be replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        // Closing writes out what QFile still buffers, so that the reader sees all the bytes of
        // the case.
        out.close();
        const SavedMatchRead read = readSavedMatch(path);
        // Found without a saved match is how the reader reports a damaged file; a missing file is
        // not found at all.
        EXPECT_TRUE(read.found);
        EXPECT_FALSE(read.saved);
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.reason))) << read.error.toStdString();
        // Kept aside for the player to look at, replacing the one kept before; nothing is left
        // to be read again at the next start.
        const QString aside = keepSavedMatchAside(path);
        EXPECT_EQ(aside, path + ".damaged");
        EXPECT_FALSE(QFile::exists(path));
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.bytes);
        EXPECT_TRUE(damagedSavedMatchMessage(path, read.error, aside).contains(aside));
    }
}

// What start-up does with what it finds: nothing, a match it asks about, a file it keeps aside.
TEST(SavedMatch, AtStartTheMatchIsOfferedOrTheDamagedFileKeptAside)
{
    const Match played = testing::playedMatch(7);
    // 40 actions must be fewer than the whole log, since a document of a finished match is refused
    // and could not be offered.
    const SavedMatch saved = savedOf(played, 40);
    struct Case {
        const char* name;
        QByteArray file; // empty: no file at all
        // The answer the question callback gives. It is yes even where no question may come, so a
        // match resumed without asking would show up.
        bool yes;
        bool resumed;
        bool asked;
        bool told;
        bool left;    // the file is still there
        bool aside;   // FILE.damaged
    };
    // Yes leaves the file in place while the match is resumed. No deletes it without keeping it
    // aside, and only the damaged file moves to the other name.
    const Case cases[] = {
        {"no file", {}, true, false, false, false, false, false},
        {"Yes", savedMatchJson(saved), true, true, true, false, true, false},
        {"No keeps nothing", savedMatchJson(saved), false, false, true, false, false, false},
        {"damaged", "{\"format\": \"orvane-match\"", true, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("match.json");
        if (!c.file.isEmpty()) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.file);
        }
        // Both start empty and are filled only by the callbacks, so an empty text afterwards means
        // that the callback did not run or had nothing to say.
        QString asked, told;
        const std::optional<SavedMatch> resumed = savedMatchAtStart(
            path, [&](const QString& q) { asked = q; return c.yes; }, [&](const QString& m) { told = m; });
        EXPECT_EQ(resumed.has_value(), c.resumed);
        if (resumed) {
            EXPECT_EQ(*resumed, saved);
        }
        EXPECT_EQ(!asked.isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(asked, resumeQuestion(saved));
        }
        EXPECT_EQ(!told.isEmpty(), c.told);
        EXPECT_EQ(QFile::exists(path), c.left);
        EXPECT_EQ(QFile::exists(path + ".damaged"), c.aside);
    }
}

// A damaged file is set aside for the player to look at, under the next free name when a
// folder has taken the first; when it cannot be, it is left as it was, and the message says
// what was done, never that it was removed.
TEST(SavedMatch, ADamagedFileIsSetAsideOrLeftNeverRemoved)
{
    struct Case {
        const char* name;
        int folders;        // PATH.damaged, PATH.damaged.2 ... made folders beforehand
        bool olderFile;     // a file kept aside before is there
        const char* aside;  // where it goes; empty: it stays
    };
    const Case cases[] = {
        {"nothing in the way", 0, false, ".damaged"},
        {"an older file kept aside", 0, true, ".damaged"},
        {"a folder named .damaged", 1, false, ".damaged.2"},
        {"every name taken by a folder", 9, false, ""},
    };
    // The format name is right but the closing brace is missing, so the text fails as JSON.
    const QByteArray damaged = "{\"format\": \"orvane-match\"";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("match.json");
        for (int n = 1; n <= c.folders; ++n) {
            // The first name has no number: n = 1 gives ".damaged", n = 2 gives ".damaged.2" and n
            // = 9 gives ".damaged.9", the last name taken in the case where the file has to stay.
            const QString folder = path + ".damaged" + (n > 1 ? QString(".%1").arg(n) : QString());
            // The inner folder keeps the outer one from being empty, and the check at the end
            // looks for it to prove that the folders in the way were left alone.
            ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
        }
        if (c.olderFile) {
            QFile older(path + ".damaged");
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        {
            // The braces end this QFile's life before start-up reads the path, which closes the
            // file and writes out its bytes.
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(damaged);
        }
        QString told;
        EXPECT_FALSE(savedMatchAtStart(path, [](const QString&) { return true; }, [&](const QString& m) { told = m; }));
        EXPECT_FALSE(told.contains("removed")) << told.toStdString();
        // Tests the first character: an empty string means that no name was free and the file
        // stays where it was.
        if (*c.aside) {
            const QString aside = path + c.aside;
            QFile kept(aside);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            // With an older file in the way this also shows that it was replaced, since the name
            // must now hold the new bytes and not "older".
            EXPECT_EQ(kept.readAll(), damaged);
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_TRUE(told.contains("The file was kept as " + QDir::toNativeSeparators(aside))) << told.toStdString();
        } else {
            QFile left(path);
            ASSERT_TRUE(left.open(QIODevice::ReadOnly)) << "a file that cannot be set aside stays";
            EXPECT_EQ(left.readAll(), damaged);
            EXPECT_TRUE(told.contains("It could not be set aside, and was left as it is")) << told.toStdString();
        }
        for (int n = 1; n <= c.folders; ++n)
            EXPECT_TRUE(QFileInfo(path + ".damaged" + (n > 1 ? QString(".%1").arg(n) : QString()) + "/inside").isDir());
    }
}

} // namespace
} // namespace orvane
