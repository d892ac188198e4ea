// The player's record against each kind of opponent, counted from the typed match: hands,
// contracts held and made by each side, points, matches played and won, the best match.
#pragma once

#include "rules/match.h"

#include <array>

namespace orvane {

// Who the local player faced. A match against the computer in which the player took an action
// back counts apart, whoever the computer was.
enum class Against { Classic, Expert, Network, WithUndo };
constexpr int kAgainstKinds = 4;

struct PlayerRecord {
    int matchesPlayed = 0; // played to their end; a match left half way does not count
    int matchesWon = 0;
    int handsPlayed = 0;
    std::array<int, 2> contractsHeld{}; // by seat: Local, Opponent
    std::array<int, 2> contractsMade{};
    std::array<int, 2> points{};        // scored by each side over all hands played
    // The best match: the won match with the largest winning margin (the earlier on a tie);
    // its two final scores, both 0 while no match has been won.
    std::array<int, 2> bestMatch{};

    int bestMargin() const { return bestMatch[0] - bestMatch[1]; }
    bool hasBestMatch() const { return bestMatch[0] > 0; }
    // Points per hand of a side, 0 before the first hand.
    double pointsPerHand(Seat s) const { return handsPlayed ? double(points[at(s)]) / handsPlayed : 0.0; }
    bool operator==(const PlayerRecord&) const = default;
};

class Statistics {
public:
    // After each hand is scored.
    void handScored(Against against, const HandRecord& hand);
    // Once, when the match is over (a match not over is ignored).
    void matchOver(Against against, const Match& match);
    void reset() { m_records = {}; }
    // Adds the counts of `more` (kept since by another run) to these; the best match is the
    // better of the two.
    void add(const Statistics& more);

    const PlayerRecord& of(Against against) const { return m_records[index(against)]; }
    PlayerRecord& of(Against against) { return m_records[index(against)]; }
    bool operator==(const Statistics&) const = default;

private:
    static std::size_t index(Against a) { return static_cast<std::size_t>(a); }
    std::array<PlayerRecord, kAgainstKinds> m_records{};
};

} // namespace orvane
