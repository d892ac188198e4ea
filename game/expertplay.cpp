// The Expert across the table: bidding in turn with it, its kitty and discard, its cards,
// and the hints it gives the local player. It sees only what its own seat has seen.
#include "ai/expert.h"
#include "game/table.h"
#include "rules/cards.h"
#include "rules/numbers.h"
#include "rules/rules.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace orvane {

namespace {

// How far short of its level an estimate may fall before the hint calls the contract a loss.
constexpr double kHintMargin = 0.5;

} // namespace

// What one seat has seen of this hand, from the match.
SeatView Table::seatView(bool local) const
{
    return m_match.view(local ? Seat::Local : Seat::Opponent);
}

namespace {

// Each hint comes from an Expert of its own, seeded from the cards in the player's hand: the
// same position gives the same hint, and the table's generator, so every later deal, is
// left untouched.
std::uint64_t hintSeed(const std::vector<int>& sortedHand)
{
    std::uint64_t seed = 1469598103934665603ull;
    for (int c : sortedHand)
        seed = (seed ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
    return seed;
}

} // namespace

ExpertPolicy& Table::hinter()
{
    m_hinter = std::make_unique<ExpertPolicy>(hintSeed(m_s.localHand.values()));
    return *m_hinter;
}

BidHint bidHintFrom(const BidDecision& decision, const std::array<bool, kBidOptions>& enabled, bool passEnabled)
{
    BidHint hint;
    // The dialog may not offer what the Expert would say: fall back on its best open option.
    const auto open = [&enabled](Bid b) {
        const int n = optionOf(b);
        return n >= 1 && enabled[static_cast<std::size_t>(n - 1)];
    };
    // The Expert's bid, or its best contract the dialog offers.
    std::optional<ContractEstimate> advised;
    if (decision.bid.level != 0 && open(decision.bid))
        advised = ContractEstimate{.bid = decision.bid, .expectedTricks = decision.expectedTricks};
    else if (decision.bid.level != 0 || !passEnabled)
        for (const ContractEstimate& c : decision.contracts)
            if (open(c.bid)) {
                advised = c;
                break;
            }
    // A contract its own estimate says fails (short of the level by more than half a
    // trick) is never advised where the player may pass; where a bid is due, it says so.
    const bool fails = advised && advised->expectedTricks < advised->bid.level - kHintMargin;
    if (!advised || (fails && passEnabled)) {
        hint.answer = BidAnswer::Pass;
        hint.message = Message{.what = Say::HintPass};
    } else {
        hint.answer = BidAnswer::Bid;
        hint.option = optionOf(advised->bid);
        hint.message = Message{.what = Say::HintBid, .level = advised->bid.level, .suit = advised->bid.suit,
                               .estimate = advised->expectedTricks, .flag = fails};
    }
    hint.text = englishText(hint.message);
    return hint;
}

// The bid dialog's hint, as work on copies of what it needs: the dialog hands it to the
// thinking worker while the player may still answer.
std::function<BidHint(const ThinkLimits&)> Table::bidHintWork()
{
    const SeatView view = seatView(true);
    const std::uint64_t seed = hintSeed(m_s.localHand.values());
    return [view, seed, enabled = m_match.openBids(), passEnabled = !m_match.mustBid(Seat::Local)](const ThinkLimits& limits) {
        ExpertPolicy expert(seed);
        return bidHintFrom(expert.chooseBid(view, &limits), enabled, passEnabled);
    };
}

// The thinking under way, which a new game, an undo or a leave may stop.
Task<> Table::think(int budgetMs, std::function<void(const ThinkLimits&)> work)
{
    m_thinking = true;
    try {
        co_await m_screen.think(budgetMs, std::move(work));
    } catch (...) {
        m_thinking = false;
        throw;
    }
    m_thinking = false;
}

void Table::stopThinking()
{
    if (!m_thinking)
        return;
    // The flow waiting for it unwinds here, before the caller goes on: the table stands as it
    // was when the computer began to think. When that was the hand's own flow, nobody drives
    // the hand until a flow takes it on.
    m_screen.stopThinking();
    m_stalled = m_driving == 0;
}

Task<> Table::hintFlow()
{
    if (m_s.network()) {
        setStatus(Say::HintsComputerOnly);
        startTimer();
        showChanges();
        co_return;
    }
    if (m_s.mode != GameMode::Computer)
        co_return;
    if (phase() == HandPhase::Discarding) {
        SeatView view = seatView(true);
        view.holdsContract = true;
        view.level = m_match.hand().contract.level;
        view.tricksNeeded = m_match.hand().contract.level;
        DiscardDecision decision;
        ExpertPolicy& expert = hinter();
        co_await think(expert.settings().budgetMs, [&](const ThinkLimits& limits) { decision = expert.chooseDiscard(view, &limits); });
        // Six names do not fit on the status line: it shows the cards short, and a screen
        // reader hears them whole.
        Message said{.what = Say::HintDiscard, .cards = decision.discards, .estimate = decision.expectedTricks};
        setStatus(said);
        said.flag = true;
        m_s.status.description = englishText(said);
        m_s.status.spoken = said;
        m_statusIsHint = true;
        showChanges();
        co_return;
    }
    if (phase() != HandPhase::Playing || !m_s.localToPlay || m_s.localHand.count() == 0 || !m_s.localScore.visible)
        co_return;
    const SeatView view = seatView(true);
    CardDecision decision;
    ExpertPolicy& expert = hinter();
    co_await think(expert.settings().budgetMs, [&](const ThinkLimits& limits) { decision = expert.chooseCard(view, &limits); });
    if (!isCard(decision.card) || m_s.localHand.find(decision.card) < 0)
        co_return;
    m_s.hintCard = decision.card;
    setStatus(Message{.what = Say::HintCard, .card = decision.card, .estimate = decision.expectedTricks});
    m_statusIsHint = true;
    showChanges();
}

} // namespace orvane
