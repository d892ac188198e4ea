// How the Expert reads the opponent: how likely its bid or pass and each card it played are
// in one deal of the hidden cards, by the quick count of its hand. Deals drawn uniformly and
// weighted by this stand for the deals that fit what the opponent did.
#pragma once

#include "ai/cardmask.h"
#include "ai/seat.h"

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace orvane {

// P(Z <= x) for the standard normal law: the chances the Expert gives the opponent's habits
// and its own stopping test.
inline double normalCdf(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

// What the opponent's words have shown over the hands of a match. A first pass is read as a
// hand too weak to bid; an opponent that passes whatever it holds says nothing by it. An
// answer to my bid is read by how eagerly it bids over a contract: some bid over anything
// near their count, some never. Each hand whose ten cards came to light (the opponent played
// all it was dealt) shows what it held when it spoke.
class OpponentHabits {
public:
    // The hand is played out: this seat's view of it, all twenty cards on the table.
    void learn(const SeatView& view);

    // How far a first pass is read as the reading says (1), or as saying nothing (0).
    double openingTrust() const { return m_opening.trust(); }
    // How often the opponent passed first, a pass that says nothing being this likely.
    double openingPassRate() const { return m_opening.passRate(); }
    // How eagerly it bids over my bid: the tricks its best count may fall short of the
    // level it must bid and still bid there as often as not.
    double eagerness() const;

private:
    // First words: how often the opponent passed, and the odds that its passes follow the
    // reading rather than saying nothing.
    struct Word {
        int words = 0;
        int passes = 0;
        double logOdds = kFirstLogOdds;

        static const double kFirstLogOdds;
        double trust() const;
        double passRate() const;
        // A word given; `modelPass`, when its hand came to light, the chance the reading gave a pass.
        void learn(bool passed, std::optional<double> modelPass);
    };
    // Answers to my bids: by how much its count stood above the level it had to bid (below: negative), and
    // whether it bid over me.
    struct Answer {
        double margin = 0;
        bool bid = false;
    };
    Word m_opening;
    std::vector<Answer> m_answers;
};

class TableReading {
public:
    explicit TableReading(const SeatView& view, const OpponentHabits& habits = {});

    // Whether the opponent has said or shown anything to read.
    bool readsAnything() const { return m_word.has_value() || !m_follows.empty(); }

    // How likely its word is for a hand of ten cards as dealt (the kitty still to come).
    double wordWeight(CardMask dealt) const;

    // How likely its word and its cards are when it holds `now` (what it has left).
    double playWeight(CardMask now) const;

private:
    // A card it played second, with the card it answered.
    struct Follow {
        int led = 0;
        int card = 0;
        CardMask playedSince = 0; // its cards played after this one, back in its hand then
    };

    double word(CardMask hand, bool kittyToCome) const;
    double follow(const Follow& f, CardMask hand) const;

    double passWeight(double model) const;

    double m_openingTrust = 1;     // what its habits have shown so far
    double m_openingPassRate = 0.5;
    double m_eagerness = 0;
    std::optional<Bid> m_word;     // its bid or pass, when it spoke
    bool m_spokeFirst = false;
    std::optional<Bid> m_overMine; // my bid it passed over or answered, when known
    bool m_holdsContract = false;  // it holds the contract: its hand now has the kitty in it
    int m_trump = 0;
    CardMask m_played = 0;         // all its cards played so far
    std::vector<Follow> m_follows;
};

// How likely a first pass is with a hand of these quick counts, by the reading.
double openingPassChance(const std::array<double, 5>& count);

// The contract an opponent dealt `dealt` (ten cards, the kitty to come) takes when it must
// bid: the suit its quick count likes best, at about the tricks it counts.
Bid likelyContract(CardMask dealt);

// The opponent's answer to my bid `mine` when its quick counts (kitty to come) are `count`:
// the contract it bids over it, the cheapest of the suit that counts best above it, and how
// likely it bids at all (chance 0 and no contract when nothing outranks `mine`), for an
// opponent of that eagerness.
struct Overcall {
    Bid bid;
    double margin = 0; // its count in that suit less the level
    double chance = 0;
};
Overcall likelyOvercall(const std::array<double, 5>& count, Bid mine, double eagerness);

// The opponent's quick counts in the five suits, the kitty to come.
std::array<double, 5> quickCounts(CardMask dealt);


} // namespace orvane
