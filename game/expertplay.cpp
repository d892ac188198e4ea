// The Expert across the table: bidding in turn with it, its kitty and discard, its cards,
// and the hints it gives the local player. It sees only what its own seat has seen.
#include "ai/expert.h"
#include "game/table.h"
#include "rules/cards.h"
#include "rules/rules.h"

#include <algorithm>
#include <cstdio>

namespace orvane {

namespace {

const std::string kWhile = "Wait while ";

// "queen of hearts", as a hint names a card in the middle of a sentence.
std::string lowerName(int card)
{
    std::string name = cardName(card);
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

std::string tricksText(double tricks)
{
    char text[32];
    std::snprintf(text, sizeof text, "about %.1f tricks", tricks);
    return text;
}

std::string bidText(Bid bid)
{
    return std::to_string(bid.level) + " " + std::string(suitWord(bid.suit));
}

} // namespace

// What one seat has seen: its own cards, the kitty and its discards when it held them, every
// card played and the contract. The other hand, an untaken kitty and the cards out stay unseen.
SeatView Table::seatView(bool local) const
{
    SeatView v;
    v.hand = (local ? m_s.localHand : m_s.opponentHand).values();
    v.trump = m_s.trump;
    const bool localHolds = !m_s.opponentHoldsContract;
    const bool contractSettled = m_s.phase != HandPhase::Dealing;
    const int level = m_s.opponentHoldsContract ? m_s.contractLevel : m_s.tricksNeeded;
    v.level = contractSettled ? level : 0;
    v.holdsContract = contractSettled && localHolds == local;
    if (v.holdsContract) {
        v.kitty = m_kitty;
        v.discards = m_discards;
    }
    for (const Played& p : m_played)
        v.played.push_back({p.card, p.local == local});
    if (m_s.trick.count() == 1)
        v.trick.push_back(m_s.trick.value(0));
    const int localTricks = numberOf(m_s.localTricks.caption);
    const int opponentTricks = numberOf(m_s.opponentTricks.caption);
    v.tricksMine = local ? localTricks : opponentTricks;
    v.tricksTheirs = local ? opponentTricks : localTricks;
    v.tricksNeeded = contractSettled ? (v.holdsContract ? level : 11 - level) : 0;
    v.table = std::clamp(numberOf(m_s.terms.scoreTable), 1, 3);
    v.target = numberOf(m_s.terms.target);
    const int localScore = numberOf(m_s.localScore.caption);
    const int opponentScore = numberOf(m_s.opponentScore.caption);
    v.scoreMine = local ? localScore : opponentScore;
    v.scoreTheirs = local ? opponentScore : localScore;
    v.bidsFirst = m_firstBidderLocal == local;
    if (const auto& other = m_bids[local ? 1 : 0])
        v.opponentBid = *other;
    return v;
}

// Against the Expert the bidding goes as in a network match: one side speaks, the other may
// pass or bid higher after a bid, and must bid after a pass. The first bidder alternates.
void Table::biddingExpert()
{
    m_firstBidderLocal = m_s.localBidsFirst;
    const auto expertBids = [this] {
        setStatus(kWhile + m_s.opponentName.caption + " bids.");
        setMenus(false);
        showChanges();
        Bid bid;
        const SeatView view = seatView(false);
        m_screen.think([&] { bid = m_expert->chooseBid(view).bid; });
        // Whatever it answers, the table keeps the order of bidding.
        const std::optional<Bid>& local = m_bids[0];
        if (local && local->level == 0 && bid.level == 0)
            bid = {6, kSpade};
        if (local && local->level != 0 && bid.level != 0 && !bidHigher(bid, *local))
            bid.level = 0;
        m_bids[1] = bid;
        setStatus("");
    };
    const auto localBids = [this] {
        if (const auto& expert = m_bids[1]) {
            if (expert->level == 0)
                m_s.bid.passEnabled = false;
            else
                m_s.bid.enabled = narrowedOptions(*expert);
        }
        m_s.bid.hint = [this] { return bidHint(); };
        showChanges();
        m_dialogs.bid(m_s.bid);
        m_s.bid.hint = nullptr;
        const bool anyOpen = std::find(m_s.bid.enabled.begin(), m_s.bid.enabled.end(), true) != m_s.bid.enabled.end();
        if (!anyOpen)
            m_s.bid.answer = BidAnswer::Pass;
        if (!m_s.bid.passEnabled && anyOpen)
            m_s.bid.answer = BidAnswer::Bid;
        readBid();
        m_bids[0] = m_s.bid.answer == BidAnswer::Bid ? Bid{m_s.tricksNeeded, m_s.trump} : Bid{0, m_s.trump};
    };
    if (m_firstBidderLocal) {
        localBids();
        expertBids();
    } else {
        expertBids();
        localBids();
    }
    m_s.localBidsFirst = !m_s.localBidsFirst;

    // The second bidder's bid stands when it made one; otherwise the first bidder's.
    const Bid local = *m_bids[0];
    const Bid expert = *m_bids[1];
    const bool localHolds = m_firstBidderLocal ? expert.level == 0 : local.level != 0;
    m_s.opponentName.visible = m_s.localName.visible = true;
    if (localHolds) {
        m_s.opponentHoldsContract = false;
        m_s.tricksNeeded = local.level;
        m_s.trump = local.suit;
        appendContract(m_s.localName, local.level, local.suit);
        slideKitty(true);
        takeKitty();
        return;
    }
    m_s.opponentHoldsContract = true;
    m_s.trump = expert.suit;
    m_s.tricksNeeded = 11 - expert.level;
    m_s.contractLevel = expert.level;
    appendContract(m_s.opponentName, expert.level, expert.suit);
    slideKitty(false);
    expertTakesKitty();
    m_s.opponentToPlay = true;
    setStatus("");
    showChanges();
    computerPlays();
}

// The kitty joins the Expert's hand and six cards go, all out of the local player's sight.
void Table::expertTakesKitty()
{
    m_kitty.clear();
    for (int k = 11; k <= 16; ++k) {
        const int code = numberOf(m_s.back(k).tag);
        m_kitty.push_back(code);
        m_s.opponentHand.add(std::to_string(code));
    }
    // Playing starts now for the view: the Expert discards as the holder of the contract.
    m_s.phase = HandPhase::Playing;
    setStatus(kWhile + m_s.opponentName.caption + " discards.");
    showChanges();
    const SeatView view = seatView(false);
    std::vector<int> discards;
    m_screen.think([&] { discards = m_expert->chooseDiscard(view).discards; });
    // A discard that is not six of its own cards would spoil the hand: keep the dealt ten then.
    std::vector<int> hand = m_s.opponentHand.values();
    bool sound = discards.size() == 6;
    for (int c : discards)
        sound = sound && std::count(hand.begin(), hand.end(), c) == 1 &&
                std::count(discards.begin(), discards.end(), c) == 1;
    if (!sound)
        discards = m_kitty;
    for (int c : discards)
        m_s.opponentHand.removeAt(m_s.opponentHand.find(c));
    m_discards = discards;
}

int Table::expertCard()
{
    const SeatView view = seatView(false);
    int card = 0;
    m_screen.think([&] { card = m_expert->chooseCard(view).card; });
    const std::vector<int> legal = playableCards(view);
    if (std::find(legal.begin(), legal.end(), card) == legal.end())
        card = legal.empty() ? m_s.opponentHand.value(0) : legal.front();
    return card;
}

// Each hint comes from an Expert of its own, seeded from the cards in the player's hand: the
// same position gives the same hint, and the table's generator, so every later deal, is
// left untouched.
ExpertPolicy& Table::hinter()
{
    std::uint64_t seed = 1469598103934665603ull;
    for (int c : m_s.localHand.values())
        seed = (seed ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
    m_hinter = std::make_unique<ExpertPolicy>(seed);
    return *m_hinter;
}

BidHint Table::bidHint()
{
    BidHint hint;
    SeatView view = seatView(true);
    BidDecision decision;
    ExpertPolicy& expert = hinter();
    m_screen.think([&] { decision = expert.chooseBid(view); });
    // The dialog may not offer what the Expert would say: fall back on its best open option.
    const auto open = [this](Bid b) {
        const int n = optionOf(b);
        return n >= 1 && m_s.bid.enabled[static_cast<std::size_t>(n - 1)];
    };
    if (decision.bid.level != 0 && open(decision.bid)) {
        hint.answer = BidAnswer::Bid;
        hint.option = optionOf(decision.bid);
        hint.text = "Hint: " + bidText(decision.bid) + ", " + tricksText(decision.expectedTricks);
    } else if (decision.bid.level == 0 && m_s.bid.passEnabled) {
        hint.answer = BidAnswer::Pass;
        hint.text = "Hint: pass";
    } else {
        for (const ContractEstimate& c : decision.contracts)
            if (open(c.bid)) {
                hint.answer = BidAnswer::Bid;
                hint.option = optionOf(c.bid);
                hint.text = "Hint: " + bidText(c.bid) + ", " + tricksText(c.expectedTricks);
                break;
            }
    }
    return hint;
}

void Table::hint()
{
    if (m_s.mode != GameMode::Computer)
        return;
    if (m_s.phase == HandPhase::Discarding) {
        SeatView view = seatView(true);
        view.holdsContract = true;
        view.level = m_s.tricksNeeded;
        view.tricksNeeded = m_s.tricksNeeded;
        DiscardDecision decision;
        ExpertPolicy& expert = hinter();
        m_screen.think([&] { decision = expert.chooseDiscard(view); });
        std::string names;
        for (std::size_t i = 0; i < decision.discards.size(); ++i) {
            if (i > 0)
                names += i + 1 == decision.discards.size() ? " and " : ", ";
            names += lowerName(decision.discards[i]);
        }
        setStatus("Hint: discard " + names + ", " + tricksText(decision.expectedTricks));
        showChanges();
        return;
    }
    if (m_s.phase != HandPhase::Playing || !m_s.localToPlay || m_s.localHand.count() == 0 || !m_s.localScore.visible)
        return;
    const SeatView view = seatView(true);
    CardDecision decision;
    ExpertPolicy& expert = hinter();
    m_screen.think([&] { decision = expert.chooseCard(view); });
    if (!isCard(decision.card) || m_s.localHand.find(decision.card) < 0)
        return;
    m_s.hintCard = decision.card;
    setStatus("Hint: " + lowerName(decision.card) + ", " + tricksText(decision.expectedTricks));
    showChanges();
}

} // namespace orvane
