// The Expert seat: it deals the cards it cannot see in many ways consistent with what it has
// seen, weighs each deal by how well it fits what the opponent said and played, solves the
// deals exactly, and takes the choice that does best over them, within a time budget.
#pragma once

#include "ai/cardmask.h"
#include "ai/expert_decisions.h"
#include "ai/expert_reading.h"
#include "ai/seat.h"
#include "ai/solver.h"
#include "ai/thinking.h"

#include <cstdint>
#include <random>
#include <vector>

namespace orvane {

class ContractAim;
class DecisionClock;
class OptionSums;

struct ExpertSettings {
    int playSamples = 24;    // deals solved for a card: the least under a budget, exactly these without
    int bidSamples = 160;    // the same for a bid (each deal solved in every suit)
    int discardSamples = 48; // the same for a discard
    int budgetMs = 120;      // time for one decision; 0: the counts above exactly, however long it takes
    int maxSamples = 2000;   // never more deals than this for one decision
    // The counts above and the stop risk are for a decision given this many milliseconds; one
    // given k times as long solves k times the deals at least and stops on a k times smaller
    // risk, so that more time is spent on a surer choice. 0: the counts whatever the time. At
    // 1 s with 120 here the Expert won 49.0% of 200 duplicate matches against itself at 120 ms:
    // more deals of the same kind buy nothing, so it is off.
    int countsBudgetMs = 0;
    bool reads = true;       // weigh the deals by the opponent's words and cards
    // Weighed deals drawn to choose the solved ones from: enough that the likely ones are all
    // there. Bidding and discarding solve each deal many times over, so they draw fewer.
    int poolSize = 600;
    int bidPoolSize = 400;
    // The chance, over every look at a decision, that it stops on a choice that is not the best.
    double stopRisk = 0.05;
    // Two choices whose means surely differ by less than this are as good as each other:
    // tricks for a card or a discard, points for a bid.
    double cardIndifference = 0.05;
    double discardIndifference = 0.05;
    double bidIndifference = 3.0;
    // Solved open-handed, the rest of a hand looks better to the side choosing than it plays:
    // over arena hands a card's estimate ran this much high for each trick still to play.
    double openHandOptimism = 0.09;
    // A deal solved open-handed flatters the holder, who in play cannot see the defender's
    // cards: a deal that makes the level exactly counts only this much of a sure make.
    double exactMakeCredit = 0.65;
    // The same flattery seen from the defence: the opponent's contract that a deal makes exactly
    // counts this much of a beaten one (0: made for sure, as the solve says). At 0.35 it won
    // no more matches against the Reader.
    double exactBeatCredit = 0.0;
    // Each deal's count lowered by this many tricks (a negative margin raises it) before the
    // contract is judged made, first to speak and for the second word. My openings that the
    // opponent lets stand fail more often than not, but that is its choice of which to let
    // stand, not an estimate that runs high: a margin of half a trick or more on the opening
    // let the opponent in cheaply and lost matches, and neither margin, raised or lowered,
    // won more against the Reader. The second word's count raised by half a trick (more
    // overcalls, fewer passes over the opponent's opening) did a little better on two sets of
    // deals, within the noise of 400 matches each.
    double openingMargin = 0.0;
    double answerMargin = -0.5;
    // A jump over the cheapest contract of its suit must be worth this many points more (near
    // the target counted more, a failure counted against it), or the cheapest is bid.
    double jumpGain = 10.0;
    // First to speak: how far the opponent's answer is taken as that of a player who knows what
    // each deal holds (1), passing where it beats my contract or gains nothing by bidding, and
    // bidding the suit where it does best; 0: its likely answer by its own count alone. Off:
    // its openings stood and made more often, but it won no more matches for it.
    double answerShrewdness = 0.0;
    // First to speak: how clearly the opponent sees, from its own hand and my word, that my
    // contract fails in a deal. Where it sees that, it lets the contract stand and beats it, or
    // bids its own where that does it more good; elsewhere it answers by its count as before.
    // It sees the failure with the normal chance of (level - my tricks in that deal - half a
    // trick) over this spread, in tricks: small, as the solve does; 0: it answers by its count
    // alone. At 1.0 against the Reader it won 52.8% of 800 duplicate matches on two sets of
    // deals, the count alone 53.5%: off.
    double answerSightSpread = 0.0;
    // Only the contract scores: a trick past what my side needs is worth nothing. A card or a
    // discard is scored by its tricks in each deal plus this many when they reach what my side
    // still needs (the contract, or its defeat); 0: by its tricks alone.
    double contractWeight = 10.0;
    // A bid weighs what the points of a hand are worth by the chance of winning the match
    // they leave (worked back from the target between equals), not by the points themselves.
    // With both on, the Expert won 56.0% of 800 duplicate matches against the Reader on two
    // sets of deals, where by tricks and points it had won 53.5%.
    bool matchOdds = true;
    // Planning past the samples for a card: over the likeliest deals solved, the Expert's next
    // `planMoves` cards (this one first) are chosen as it must choose them, one card for the
    // deals it cannot tell apart; what a card loses so, beside the open-handed solve of the same
    // deals, is taken off its mean. 0 or 1: no planning.
    int planMoves = 0;
    int planDeals = 64;       // the most deals planned over (at most 64)
    double planShare = 0.5;   // the share of the budget for solving deals before planning
};

class ExpertPolicy : public Policy {
public:
    explicit ExpertPolicy(std::uint64_t seed, ExpertSettings settings = {});

    Bid bid(const SeatView& view) override { return chooseBid(view).bid; }
    std::vector<int> discard(const SeatView& view) override { return chooseDiscard(view).discards; }
    int card(const SeatView& view) override { return chooseCard(view).card; }
    std::string_view name() const override { return "expert"; }
    void handOver(const SeatView& view) override { m_habits.learn(view); }

    // What it has learnt of its opponent's words; a new match against the same player may
    // start from it.
    const OpponentHabits& habits() const { return m_habits; }
    void setHabits(const OpponentHabits& habits) { m_habits = habits; }

    // The decisions with the estimates a hint shows ("about 6.4 tricks"). Thinking run for
    // the window passes its `limits`: the decision then ends by their deadline, or at once
    // with what it has (or a legal fallback) when they are stopped. Without them it keeps
    // to the budget of its settings.
    BidDecision chooseBid(const SeatView& view, const ThinkLimits* limits = nullptr);
    DiscardDecision chooseDiscard(const SeatView& view, const ThinkLimits* limits = nullptr);
    CardDecision chooseCard(const SeatView& view, const ThinkLimits* limits = nullptr);

    const ExpertSettings& settings() const { return m_settings; }

    // Deals drawn uniformly from what the view allows, each with the weight the reading of
    // the opponent gives it: its hand now (play), or its hand as dealt and the kitty (bidding).
    struct WeightedDeal {
        CardMask opponent = 0;
        CardMask kitty = 0;
        double weight = 1;
    };
    std::vector<WeightedDeal> weighDeals(const SeatView& view, int count);

private:
    // Takes off each candidate's score what it loses when its next cards are planned as they
    // must be played, over the deals solved; as many deals as time allows.
    void planPenalties(const SeatView& view, const std::vector<int>& candidates, const OptionSums& sums,
                       const std::vector<CardMask>& solved, const DecisionClock& clock, const ContractAim& aim,
                       std::vector<double>& score);

    ExpertSettings m_settings;
    std::mt19937_64 m_rng;
    Solver m_solver;
    OpponentHabits m_habits;
};

} // namespace orvane
