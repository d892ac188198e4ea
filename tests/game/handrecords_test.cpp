// Hand records: played matches written and read back hand for hand, and a table of texts the
// strict reader refuses, each with the line at fault.
#include "claims.h"
#include "game/handrecords.h"
#include "played.h"
#include "rules/cards.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

// Compares field by field, so that a failure names the field that differs. The trick counts are
// asserted because the loop indexes both lists by the length of the first. A failed assertion
// leaves only this helper: the fields after the tricks go unchecked, and the calling test carries
// on.
void expectSameHand(const HandRecord& a, const HandRecord& b)
{
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.deal, b.deal);
    EXPECT_EQ(a.firstBidder, b.firstBidder);
    EXPECT_EQ(a.words, b.words);
    EXPECT_EQ(a.holder, b.holder);
    EXPECT_EQ(a.contract, b.contract);
    EXPECT_EQ(a.kittyTaken, b.kittyTaken);
    EXPECT_EQ(a.discardSeen, b.discardSeen);
    EXPECT_EQ(a.discards, b.discards);
    ASSERT_EQ(a.tricks.size(), b.tricks.size());
    for (std::size_t t = 0; t < a.tricks.size(); ++t) {
        EXPECT_EQ(a.tricks[t].leader, b.tricks[t].leader);
        EXPECT_EQ(a.tricks[t].led, b.tricks[t].led);
        EXPECT_EQ(a.tricks[t].second, b.tricks[t].second);
        EXPECT_EQ(a.tricks[t].winner, b.tricks[t].winner);
    }
    EXPECT_EQ(a.tricksWon, b.tricksWon);
    EXPECT_EQ(a.claimant, b.claimant);
    EXPECT_EQ(a.holding, b.holding);
    EXPECT_EQ(a.scorer, b.scorer);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.scoresBefore, b.scoresBefore);
    EXPECT_EQ(a.scoresAfter, b.scoresAfter);
}

TEST(HandRecords, CardWordsNameEveryCardOnce)
{
    // Getting each code back from its own word also proves that no two cards share a word.
    for (int c = kFirstCode; c <= kLastCode; ++c)
        EXPECT_EQ(cardOfWord(cardWord(c)), c) << c;
    // Rank offsets count from the 4, so offset 6 is the 10: the one rank written with two
    // characters, which makes its word three long.
    EXPECT_EQ(cardWord(kSpades + 6), "10S");
    EXPECT_EQ(cardWord(kHearts + kAceOffset), "AH");
    // Zero is the answer for a word that names no card. The near misses count as much as the
    // nonsense: lower case, a trailing space and a rank without its suit are all refused, so the
    // reader does not trim or fold case.
    for (const char* bad : {"", "1H", "AX", "10", "ah", "RJ ", "11D"})
        EXPECT_EQ(cardOfWord(bad), 0) << bad;
}

TEST(HandRecords, PlayedMatchesComeBackHandForHand)
{
    // Two bidding orders by three seeds give six whole matches.
    for (const BiddingOrder order : {BiddingOrder::Classic, BiddingOrder::InTurn})
        for (const std::uint64_t seed : {11u, 12u, 13u}) {
            SCOPED_TRACE(seed);
            const Match match = testing::playedMatch(seed, order);
            HandRecords records;
            records.table = match.terms().table;
            records.order = order;
            records.localName = "Ann";
            // The format keeps one field to a line, so a raw newline here would begin a new line
            // in the middle of the name. The writer puts a space in its place, which is why the
            // name expected back differs from the one given.
            records.opponentName = "Bob the\nsecond";
            records.hands = match.hands();
            const std::string text = writeHandRecords(records);
            const HandRecordsRead read = readHandRecords(text);
            // Asserted, because the lines below dereference the optional; on a refusal the message
            // shows the reader's error with the whole text.
            ASSERT_TRUE(read.records) << read.error << "\n" << text;
            EXPECT_EQ(read.records->localName, "Ann");
            EXPECT_EQ(read.records->opponentName, "Bob the second");
            ASSERT_EQ(read.records->hands.size(), match.hands().size());
            for (std::size_t i = 0; i < match.hands().size(); ++i)
                expectSameHand(read.records->hands[i], match.hands()[i]);
            // Writing what was read must give the text of the original records, byte for byte. The
            // lambda copies those records with the name already flattened, the one change that
            // reading back is allowed to make. This also covers what the comparison of hands
            // leaves out, if the writer puts it in the text.
            EXPECT_EQ(writeHandRecords(*read.records), writeHandRecords([&] {
                          HandRecords r = records;
                          r.opponentName = "Bob the second";
                          return r;
                      }()));
        }
}

// A hand whose rest was claimed after one trick reads back with its claim and the cards left.
TEST(HandRecords, AClaimedHandComesBack)
{
    // With shortOne false the holder has the top ten cards, so the claim after the first trick is
    // for every trick left.
    Match m = testing::matchAtFirstLead(Seat::Local, false, BiddingOrder::InTurn);
    ASSERT_FALSE(m.apply(Action::play(Seat::Local, testing::card(kDiamonds, 10))));
    ASSERT_FALSE(m.apply(Action::play(Seat::Opponent, testing::card(kDiamonds, 0))));
    ASSERT_FALSE(m.apply(Action::claim(Seat::Local)));
    HandRecords records;
    records.hands = m.hands();
    const std::string text = writeHandRecords(records);
    // The claim follows trick 1 directly, with no lines for tricks 2 to 10. The result still
    // counts ten tricks: the one played and the nine claimed.
    EXPECT_NE(text.find("trick 1: local AD, opponent 4D\nclaim: local\nresult: local 10 tricks"), std::string::npos) << text;
    const HandRecordsRead read = readHandRecords(text);
    ASSERT_TRUE(read.records) << read.error;
    ASSERT_EQ(read.records->hands.size(), 1u);
    expectSameHand(read.records->hands[0], m.hand());
}

// A carriage return inside a name (an editor's stray one) reads as the space it is written as,
// so the file reads back the same after it is written again.
TEST(HandRecords, ACarriageReturnInANameReadsAsASpace)
{
    HandRecords records;
    records.localName = "Ann";
    records.opponentName = "Bob";
    records.hands = testing::playedMatch(11).hands();
    std::string text = writeHandRecords(records);
    // The 15 is the length of "local name: Ann", 12 for the label and 3 for the name. The carriage
    // return is put into the finished text rather than into the record, so that it is the reader
    // that meets it and not the writer.
    text.replace(text.find("local name: Ann"), 15, "local name: Ann\rMarie");
    const HandRecordsRead read = readHandRecords(text);
    ASSERT_TRUE(read.records) << read.error;
    EXPECT_EQ(read.records->localName, "Ann Marie");
    const HandRecordsRead again = readHandRecords(writeHandRecords(*read.records));
    ASSERT_TRUE(again.records);
    EXPECT_EQ(again.records->localName, "Ann Marie");
}

// Two matches in one file, as the arena writes them: a hand 1 begins the second.
TEST(HandRecords, AHandOneBeginsTheNextMatch)
{
    const Match first = testing::playedMatch(14);
    const Match second = testing::playedMatch(15);
    HandRecords records;
    records.hands = first.hands();
    // The writer gets one flat list in which the hand numbers start again at 1 partway through. A
    // reader that wanted each number to be one more than the last would refuse the second match.
    records.hands.insert(records.hands.end(), second.hands().begin(), second.hands().end());
    const std::string text = writeHandRecords(records);
    const HandRecordsRead read = readHandRecords(text);
    ASSERT_TRUE(read.records) << read.error;
    ASSERT_EQ(read.records->hands.size(), first.hands().size() + second.hands().size());
    // The last hand lies furthest past the join, so it shows that the second match was read with
    // its own numbers and scores.
    expectSameHand(read.records->hands.back(), second.hands().back());
}

// The first hand of a played match, written, then spoiled one line at a time.
TEST(HandRecords, TheReaderRefusesBadTextWithTheLineAtFault)
{
    const Match match = testing::playedMatch(21, BiddingOrder::InTurn);
    HandRecords records;
    records.table = match.terms().table;
    // A single hand keeps the line numbers fixed, which the cases below depend on.
    records.hands = {match.hands().front()};
    const std::string good = writeHandRecords(records);
    // The unspoiled text has to read, or the refusals below would prove nothing about the lines
    // they spoil.
    ASSERT_TRUE(readHandRecords(good).records);

    // The text with line `n` (1-based) replaced, or removed when `by` is null.
    const auto withLine = [&good](int n, const char* by) {
        std::string out;
        int line = 1;
        std::size_t start = 0;
        while (start < good.size()) {
            const std::size_t end = good.find('\n', start);
            const std::string text = good.substr(start, end - start);
            if (line != n)
                out += text + "\n";
            else if (by)
                out += std::string(by) + "\n";
            start = end + 1;
            ++line;
        }
        return out;
    };
    // Lines: 1 head, 2 table, 3 bidding, 4-5 names, 6 blank, 7 hand 1, 8 scores, 9 first bidder,
    // 10-12 the deal, 13 bids, 14 contract, 15 kitty taken, 16 discards, 17-26 tricks, 27 result.
    struct Case {
        const char* name;
        std::string text;
        const char* error; // its beginning
    };
    const HandRecord& h = records.hands.front();
    // Exchanges the two seats but keeps the cards in place: "local AD, opponent 4D" would become
    // "opponent AD, local 4D". The line stays well formed, so the refusal has to come from the
    // rules and not from the reading of words.
    const std::string swappedTrick = "trick 1: " + std::string(h.tricks[0].leader == Seat::Local ? "opponent " : "local ")
                                     + cardWord(h.tricks[0].led) + ", " + (h.tricks[0].leader == Seat::Local ? "local " : "opponent ")
                                     + cardWord(h.tricks[0].second);
    const Case cases[] = {
        {"empty", "", "line 1: not hand records"},
        {"another head", withLine(1, "orvane hand records 2"), "line 1: \"orvane hand records 1\" expected"},
        {"table 4", withLine(2, "table: 4"), "line 2: \"4\" is not a number from 1 to 3"},
        {"table missing", withLine(2, nullptr), "line 2: \"table\" expected"},
        {"unknown bidding", withLine(3, "bidding: loud"), "line 3: the bidding is"},
        {"a hand out of order", withLine(7, "hand 2"), "line 7: \"hand 1\" expected"},
        {"one score", withLine(8, "scores before: 10"), "line 8: two scores expected"},
        {"a seat nobody sits in", withLine(9, "first bidder: north"), "line 9: \"north\" is neither"},
        {"a card that is no card", withLine(10, "local: 4H 5H 6H 7H 8H 9H 10H JH QH ZZ"), "line 10: \"ZZ\" is not a card"},
        {"nine cards", withLine(10, "local: 4H 5H 6H 7H 8H 9H 10H JH QH"), "line 10: 10 cards expected, not 9"},
        {"a card dealt twice", withLine(12, ("kitty: " + cardWord(h.deal.hands[0][0]) + " 4D 5D 6D 7D 8D").c_str()), "line 12: the rules refuse it"},
        {"a bid of 5", withLine(13, ("bids: " + std::string(h.firstBidder == Seat::Local ? "local" : "opponent") + " 5 heart").c_str()), "line 13: \"5\" is not a number"},
        {"a word out of turn", withLine(13, ("bids: " + std::string(h.firstBidder == Seat::Local ? "opponent" : "local") + " pass").c_str()), "line 13: the rules refuse it"},
        {"a contract not of the bids", withLine(14, "contract: 10 no trumps by local"), "line 14: the contract of these bids is"},
        {"kitty taken maybe", withLine(15, "kitty taken: maybe"), "line 15: \"yes\" or \"no\""},
        {"a trick led by the wrong seat", withLine(17, swappedTrick.c_str()), "line 17: the rules refuse it"},
        {"a trick of three words", withLine(18, "trick 2: local AS"), "line 18: a trick is"},
        {"a result not of the tricks", withLine(27, "result: local 10 tricks, opponent 0 tricks; local scores 1"), "line 27: the result of these tricks"},
        {"no end", withLine(28, nullptr), "line 28: the text ends where \"end\" should follow"},
        {"cut in the tricks", good.substr(0, good.find("trick 5")), "line 21: the text ends where \"trick 5\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HandRecordsRead read = readHandRecords(c.text);
        EXPECT_FALSE(read.records);
        // Only the beginning is compared, so the rest of a message may be reworded freely. An
        // error shorter than the expected beginning is simply unequal, as substr from 0 does not
        // throw.
        EXPECT_EQ(read.error.substr(0, std::string(c.error).size()), c.error) << read.error;
    }
}

// Text made to make the reader slow or its message huge: it reads each byte a bounded number
// of times, refuses a line longer than any it writes, quotes a short piece of a bad line and
// cuts a long name as the wire cuts it.
TEST(HandRecords, HostileTextIsReadInBoundsAndQuotedShort)
{
    const Match match = testing::playedMatch(21, BiddingOrder::InTurn);
    HandRecords records;
    records.table = match.terms().table;
    records.hands = {match.hands().front()};
    const std::string good = writeHandRecords(records);
    const std::size_t names = good.find("local name: ");
    const std::string head = good.substr(0, names);
    const std::string afterNames = good.substr(good.find("\n", good.find("opponent name: ")) + 1);
    const std::string mega(10 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        std::string text;
        const char* error; // its beginning; empty: the text reads
    };
    const Case cases[] = {
        {"a line of 10 MB", head + mega + "\n", "line 4: longer than any line of hand records"},
        {"20 MB of spaces", good + std::string(20 * 1024 * 1024, ' '), "line 29: longer than any line"},
        {"20 MB of newlines", good + std::string(20 * 1024 * 1024, '\n'), ""},
        {"a name of 10 MB", head + "local name: " + mega + "\nopponent name: B\n" + afterNames, "line 4: longer than"},
        {"a bad line of 4 kB", head + std::string(4000, 'y') + "\n", "line 4: \"local name\" expected, not \"yyyy"},
        {"a card word of 4 kB", good.substr(0, good.find("local: ")) + "local: " + std::string(4000, 'Q') + "\n",
         "line 10: \"QQQQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HandRecordsRead read = readHandRecords(c.text);
        // An empty expected error marks a text that must read. It needs its own branch because the
        // empty beginning would match any message at all.
        if (*c.error == '\0') {
            EXPECT_TRUE(read.records) << read.error;
            continue;
        }
        EXPECT_FALSE(read.records);
        // The printed message is cut as well, so that a failure here does not pour megabytes into
        // the test's output.
        EXPECT_EQ(read.error.substr(0, std::string(c.error).size()), c.error) << read.error.substr(0, 200);
        EXPECT_LT(read.error.size(), 200u) << "a short piece of the line, not the whole of it";
    }

    // A long name (an older writer did not cut them) is cut on a character boundary.
    std::string longName = "A";
    // One byte for the A and 200 characters of two bytes make 401 bytes. The A shifts the pairs to
    // odd offsets, so a plain cut at 100 bytes would keep the first half of the fiftieth pair. The
    // name must end after 1 + 2 * 49 = 99 bytes instead, with 49 whole characters behind the A.
    for (int i = 0; i < 200; ++i)
        longName += "\xc3\xa9";
    const HandRecordsRead read = readHandRecords(head + "local name: " + longName + "\nopponent name: B\n" + afterNames);
    ASSERT_TRUE(read.records) << read.error;
    EXPECT_EQ(read.records->localName, longName.substr(0, 99));
}

} // namespace
} // namespace orvane
