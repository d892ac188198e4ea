// Hand records written and read. The reader replays each hand through the match machine, so
// it accepts only hands the rules allow, and checks every redundant line against the replay.
#include "game/handrecords.h"

#include "rules/numbers.h"
#include "rules/cards.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

namespace orvane {

namespace {

constexpr std::string_view kHead = "orvane hand records 1";
constexpr std::array<std::string_view, 11> kRanks{"4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr std::array<std::pair<char, int>, 4> kSuitLetters{{{'D', kDiamonds}, {'S', kSpades}, {'H', kHearts}, {'C', kClubs}}};

std::string seatWord(Seat s) { return s == Seat::Local ? "local" : "opponent"; }

std::string cardsText(const std::vector<int>& cards)
{
    std::string out;
    for (int c : cards) {
        if (!out.empty())
            out += ' ';
        out += cardWord(c);
    }
    return out;
}

std::string bidText(Bid b)
{
    return b.level == 0 ? "pass" : std::to_string(b.level) + " " + std::string(suitWord(b.suit));
}

// A name stays on its line.
std::string oneLine(std::string name)
{
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return name;
}

// The first problem found, with its line; caught at the top of the read.
struct Bad {
    std::string why;
};

constexpr std::size_t kNameBytes = 100;    // a name is cut as the wire cuts it
constexpr std::size_t kLongestLine = 4096; // the longest line written is a name's, of 100 bytes
constexpr std::size_t kQuoted = 40;        // of a bad line, what a message quotes

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// The longest start of `text` of at most `maxBytes` that does not split a UTF-8 character,
// the cut the wire makes of a name (bytes that are not UTF-8 are cut where the limit falls).
std::string cutName(std::string text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    while (end > 0 && maxBytes - end < 3 && isContinuation(text[end]))
        --end;
    if (isContinuation(text[end]))
        end = maxBytes;
    text.resize(end);
    return text;
}

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ')
            ++j;
        if (j > i)
            out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// A piece of the text as a message quotes it: a bad line may be megabytes long, and the
// message needs only its start.
std::string quote(std::string_view piece)
{
    return "\"" + (piece.size() <= kQuoted ? std::string(piece) : cutName(std::string(piece.substr(0, kQuoted)), kQuoted) + "...")
           + "\"";
}

// The lines of the text, taken one after the other: each byte is looked at a bounded number of
// times, and a line past kLongestLine ends the read at once, whatever the text holds.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // The next line that is neither blank nor a comment; nothing at the end.
    bool more()
    {
        while (!m_held) {
            if (m_rest > m_text.size())
                return false;
            std::size_t end = m_text.find('\n', m_rest);
            if (end == std::string_view::npos)
                end = m_text.size();
            std::string_view line = m_text.substr(m_rest, end - m_rest);
            m_rest = end + 1;
            ++m_lineNumber;
            if (line.size() > kLongestLine)
                throw Bad{"line " + std::to_string(m_lineNumber) + ": longer than any line of hand records ("
                          + std::to_string(line.size()) + " bytes)"};
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (line.find_first_not_of(' ') != std::string_view::npos && line.front() != '#') {
                m_line = line;
                m_held = true;
            }
        }
        return true;
    }

    // Is the next line exactly `line`?
    bool nextIs(std::string_view line) { return more() && m_line == line; }
    // Does the next line start "key: "?
    bool nextIsKey(std::string_view key)
    {
        return more() && m_line.size() > key.size() + 1 && m_line.substr(0, key.size()) == key &&
               m_line[key.size()] == ':' && m_line[key.size() + 1] == ' ';
    }

    // The rest of the next line after "key: " (or the whole line "key" when it has no value).
    std::string_view take(std::string_view key)
    {
        if (!more())
            fail("the text ends where \"" + std::string(key) + "\" should follow");
        const std::string_view line = m_line;
        if (line == key) {
            m_held = false;
            return {};
        }
        if (line.size() > key.size() + 1 && line.substr(0, key.size()) == key && line[key.size()] == ':'
            && line[key.size() + 1] == ' ') {
            m_held = false;
            return line.substr(key.size() + 2);
        }
        fail("\"" + std::string(key) + "\" expected, not " + quote(line));
    }

    // The error of the line looked at last: the next one, or the last of the text at its end.
    [[noreturn]] void fail(const std::string& why) const
    {
        throw Bad{"line " + std::to_string(std::max<std::size_t>(m_lineNumber, 1)) + ": " + why};
    }
    // The error of the line just taken.
    [[noreturn]] void failLast(const std::string& why) const { fail(why); }

private:
    std::string_view m_text;
    std::size_t m_rest = 0;       // where the lines not yet looked at begin
    std::size_t m_lineNumber = 0; // of the line looked at last
    std::string_view m_line;      // the next line, when held
    bool m_held = false;
};

int number(Reader& in, std::string_view word, int lo, int hi)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < lo || value > hi)
        in.failLast(quote(word) + " is not a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return value;
}

Seat seatOf(Reader& in, std::string_view word)
{
    if (word == "local")
        return Seat::Local;
    if (word == "opponent")
        return Seat::Opponent;
    in.failLast(quote(word) + " is neither \"local\" nor \"opponent\"");
}

std::vector<int> cardsOf(Reader& in, std::string_view text, std::size_t count)
{
    std::vector<int> out;
    for (const std::string_view w : words(text)) {
        const int c = cardOfWord(w);
        if (c == 0)
            in.failLast(quote(w) + " is not a card");
        out.push_back(c);
    }
    if (out.size() != count)
        in.failLast(std::to_string(count) + " cards expected, not " + std::to_string(out.size()));
    return out;
}

Bid bidOf(Reader& in, const std::vector<std::string_view>& w, std::size_t from)
{
    if (w.size() == from + 1 && w[from] == "pass")
        return {};
    std::string suit;
    for (std::size_t i = from + 1; i < w.size(); ++i)
        suit += (i > from + 1 ? " " : "") + std::string(w[i]);
    if (w.size() <= from + 1)
        in.failLast("a bid is a level and a suit, or \"pass\"");
    const int level = number(in, w[from], 6, 10);
    for (int s = 0; s < 5; ++s)
        if (suitWord(s) == suit)
            return {level, s};
    in.failLast(quote(suit) + " is not a suit");
}

void apply(Reader& in, Match& match, const Action& action)
{
    if (const Refusal r = match.apply(action))
        in.failLast("the rules refuse it: " + *r);
}

std::string resultText(const HandRecord& h)
{
    return "local " + std::to_string(h.tricksWon[0]) + " tricks, opponent " + std::to_string(h.tricksWon[1])
           + " tricks; " + seatWord(*h.scorer) + " scores " + std::to_string(h.points);
}

HandRecord readHand(Reader& in, const HandRecords& records, int number)
{
    in.take("hand " + std::to_string(number));
    const std::vector<std::string_view> before = words(in.take("scores before"));
    if (before.size() != 2)
        in.failLast("two scores expected");
    const std::array<int, 2> scoresBefore{orvane::number(in, before[0], 0, 1'000'000), orvane::number(in, before[1], 0, 1'000'000)};
    const Seat first = seatOf(in, in.take("first bidder"));
    if (records.order == BiddingOrder::Classic && first != Seat::Local)
        in.failLast("in the classic bidding the local player bids first");

    Match match({records.table, 1'000'000'000, records.order, first});
    Deal deal;
    deal.hands[0] = cardsOf(in, in.take("local"), 10);
    deal.hands[1] = cardsOf(in, in.take("opponent"), 10);
    deal.kitty = cardsOf(in, in.take("kitty"), 6);
    apply(in, match, Action::dealOf(deal));

    const std::string_view bids = in.take("bids");
    std::size_t start = 0;
    while (start <= bids.size()) {
        std::size_t end = bids.find(',', start);
        if (end == std::string_view::npos)
            end = bids.size();
        const std::vector<std::string_view> w = words(bids.substr(start, end - start));
        if (w.empty())
            in.failLast("an empty word in the bidding");
        apply(in, match, Action::bidOf(seatOf(in, w[0]), bidOf(in, w, 1)));
        start = end + 1;
    }
    if (match.toBid())
        in.failLast("the bidding stops before the contract is settled");
    const HandRecord& h = match.hand();
    const std::string contract = bidText(h.contract) + " by " + seatWord(*h.holder);
    if (in.take("contract") != contract)
        in.failLast("the contract of these bids is " + contract);

    const std::string_view taken = in.take("kitty taken");
    if (taken != "yes" && taken != "no")
        in.failLast("\"yes\" or \"no\" expected");
    const std::string_view discards = in.take("discards");
    if (taken == "yes") {
        apply(in, match, Action::takeKitty(*h.holder));
        apply(in, match, Action::discardOf(*h.holder, discards == "unseen" ? std::vector<int>{} : cardsOf(in, discards, 6)));
    } else {
        if (discards != "none")
            in.failLast("a kitty left makes no discards: \"none\" expected");
        apply(in, match, Action::leaveKitty(*h.holder));
    }

    for (int t = 1; t <= kTricks; ++t) {
        // A claim ends the play: the claimant took every trick left.
        if (in.more() && in.nextIsKey("claim")) {
            apply(in, match, Action::claim(seatOf(in, in.take("claim"))));
            break;
        }
        const std::vector<std::string_view> w = words(in.take("trick " + std::to_string(t)));
        if (w.size() != 4 || w[1].empty() || w[1].back() != ',')
            in.failLast("a trick is \"SEAT CARD, SEAT CARD\"");
        const std::string_view led = w[1].substr(0, w[1].size() - 1);
        for (const auto& [seat, card] : {std::pair{w[0], led}, std::pair{w[2], w[3]}}) {
            const int c = cardOfWord(card);
            if (c == 0)
                in.failLast(quote(card) + " is not a card");
            apply(in, match, Action::play(seatOf(in, seat), c));
        }
    }
    HandRecord out = match.hand();
    if (in.take("result") != resultText(out))
        in.failLast("the result of these tricks is \"" + resultText(out) + "\"");
    in.take("end");
    out.number = number;
    out.scoresBefore = scoresBefore;
    out.scoresAfter = scoresBefore;
    out.scoresAfter[at(*out.scorer)] += out.points;
    return out;
}

} // namespace

std::string cardWord(int card)
{
    if (card == kRedJoker)
        return "RJ";
    if (card == kBlackJoker)
        return "BJ";
    const int block = blockOf(card);
    for (const auto& [letter, first] : kSuitLetters)
        if (first == block)
            return std::string(kRanks[static_cast<std::size_t>(card - block)]) + letter;
    return "?";
}

int cardOfWord(std::string_view word)
{
    if (word == "RJ")
        return kRedJoker;
    if (word == "BJ")
        return kBlackJoker;
    if (word.size() < 2)
        return 0;
    const std::string_view rank = word.substr(0, word.size() - 1);
    for (const auto& [letter, first] : kSuitLetters)
        if (letter == word.back())
            for (std::size_t r = 0; r < kRanks.size(); ++r)
                if (kRanks[r] == rank)
                    return first + static_cast<int>(r);
    return 0;
}

std::string writeHandRecords(const HandRecords& records)
{
    std::ostringstream out;
    out << kHead << "\n"
        << "table: " << records.table << "\n"
        << "bidding: " << (records.order == BiddingOrder::Classic ? "classic" : "in turn") << "\n"
        << "local name: " << oneLine(records.localName) << "\n"
        << "opponent name: " << oneLine(records.opponentName) << "\n";
    for (const HandRecord& h : records.hands) {
        if (!h.scorer)
            continue;
        out << "\nhand " << h.number << "\n"
            << "scores before: " << h.scoresBefore[0] << " " << h.scoresBefore[1] << "\n"
            << "first bidder: " << seatWord(h.firstBidder) << "\n"
            << "local: " << cardsText(h.deal.hands[0]) << "\n"
            << "opponent: " << cardsText(h.deal.hands[1]) << "\n"
            << "kitty: " << cardsText(h.deal.kitty) << "\n"
            << "bids: ";
        for (const Seat s : {h.firstBidder, other(h.firstBidder)})
            if (h.words[at(s)])
                out << (s == h.firstBidder ? "" : ", ") << seatWord(s) << " " << bidText(*h.words[at(s)]);
        out << "\n"
            << "contract: " << bidText(h.contract) << " by " << seatWord(*h.holder) << "\n"
            << "kitty taken: " << (h.kittyTaken ? "yes" : "no") << "\n"
            << "discards: " << (!h.kittyTaken ? "none" : h.discardSeen ? cardsText(h.discards) : "unseen") << "\n";
        for (std::size_t t = 0; t < h.tricks.size(); ++t) {
            const Trick& trick = h.tricks[t];
            out << "trick " << t + 1 << ": " << seatWord(trick.leader) << " " << cardWord(trick.led) << ", "
                << seatWord(other(trick.leader)) << " " << cardWord(trick.second) << "\n";
        }
        if (h.claimant)
            out << "claim: " << seatWord(*h.claimant) << "\n";
        out << "result: " << resultText(h) << "\n"
            << "end\n";
    }
    return out.str();
}

HandRecordsRead readHandRecords(std::string_view text)
{
    HandRecordsRead read;
    Reader in(text);
    try {
        if (!in.more() || in.take(kHead).size() != 0)
            in.fail("not hand records: \"" + std::string(kHead) + "\" expected first");
        HandRecords records;
        records.table = number(in, in.take("table"), 1, 3);
        const std::string_view order = in.take("bidding");
        if (order == "classic")
            records.order = BiddingOrder::Classic;
        else if (order == "in turn")
            records.order = BiddingOrder::InTurn;
        else
            in.failLast("the bidding is \"classic\" or \"in turn\"");
        records.localName = oneLine(cutName(std::string(in.take("local name")), kNameBytes));
        records.opponentName = oneLine(cutName(std::string(in.take("opponent name")), kNameBytes));
        // Hands are numbered on from 1; a hand 1 starts the next match of the same records.
        int number = 0;
        while (in.more()) {
            number = in.nextIs("hand 1") ? 1 : number + 1;
            records.hands.push_back(readHand(in, records, number));
        }
        read.records = std::move(records);
    } catch (const Bad& bad) {
        read.error = bad.why;
    }
    return read;
}

} // namespace orvane
