// Settling the contract of a hand (against the computer, or bid for bid with a peer),
// the kitty sliding to its holder, and the local holder's discard.
#include "rules/cards.h"
#include "rules/rules.h"
#include "game/table.h"

#include <algorithm>

namespace orvane {

namespace {

const std::string kWhile = "Wait while ";

} // namespace

void Table::biddingComputer()
{
    m_s.bid.hint = [this] { return bidHint(); };
    m_dialogs.bid(m_s.bid);
    m_s.bid.hint = nullptr;
    if (m_s.bid.answer == BidAnswer::Bid) {
        readBid();
        m_s.opponentHoldsContract = false;
        appendContract(m_s.localName, m_s.tricksNeeded, m_s.trump);
        m_s.opponentName.visible = m_s.localName.visible = true;
        slideKitty(true);
        takeKitty();
        return;
    }
    // The computer takes a no-trumps contract at random, without a look at its cards.
    m_s.opponentHoldsContract = true;
    const int level = computerContractLevel(m_random.below(10) + 1);
    m_s.trump = kNoTrumps;
    m_s.tricksNeeded = 11 - level;
    m_s.contractLevel = level;
    appendContract(m_s.opponentName, level, kNoTrumps);
    slideKitty(false);
    m_s.opponentToPlay = true;
    m_s.opponentName.visible = m_s.localName.visible = true;
    setStatus("");
    showChanges();
    computerPlays();
}

// The selected option of the bid dialog into `tricksNeeded` and `trump`. A bid the dialog let
// through although its option is disabled would not be higher than the opponent's: it
// becomes the lowest bid still open.
void Table::readBid()
{
    BidDialogState& b = m_s.bid;
    if (b.selected < 1 || b.selected > kBidOptions)
        b.selected = 1;
    if (b.answer == BidAnswer::Bid && !b.enabled[static_cast<std::size_t>(b.selected - 1)]) {
        for (int n = kBidOptions; n >= 1; --n) {
            if (b.enabled[static_cast<std::size_t>(n - 1)]) {
                b.selected = n;
                break;
            }
        }
    }
    const Bid bid = bidOption(b.selected);
    m_s.tricksNeeded = bid.level;
    m_s.trump = bid.suit;
}

void Table::appendContract(Label& name, int level, int suit)
{
    name.caption += " -" + numberText(level) + " " + std::string(suitWord(suit));
}

void Table::biddingNetwork()
{
    int oppLevel = 0;
    int oppSuit = 0;
    m_firstBidderLocal = m_s.localBidsFirst;
    if (m_s.localBidsFirst) {
        m_dialogs.bid(m_s.bid);
        readBid();
        if (m_s.bid.answer != BidAnswer::Bid)
            m_s.tricksNeeded = 0;
        m_peer->send(std::to_string(m_s.tricksNeeded));
        expectOki(4);
        m_peer->send(std::to_string(m_s.trump));
        setStatus(kWhile + m_s.opponentName.caption + " bids.");
        showChanges();
        oppLevel = receiveLevel();
        m_peer->send("oki");
        oppSuit = receiveNumber(0, 4, "a suit");
        // The second bidder may not pass after a pass, and must bid higher than a bid.
        if (m_s.tricksNeeded == 0 && oppLevel == 0)
            throw PeerError("The other player passed after your pass: the match cannot go on.");
        if (oppLevel != 0 && m_s.tricksNeeded != 0 && !bidHigher({oppLevel, oppSuit}, {m_s.tricksNeeded, m_s.trump}))
            throw PeerError("The other player's bid is not higher than yours: the match cannot go on.");
        if (oppLevel == 0) {
            m_s.opponentHoldsContract = false;
        } else {
            m_s.opponentHoldsContract = true;
            m_s.tricksNeeded = 11 - oppLevel;
            m_s.trump = oppSuit;
        }
    } else {
        setStatus(kWhile + m_s.opponentName.caption + " bids.");
        setMenus(false);
        showChanges();
        oppLevel = receiveLevel();
        m_peer->send("oki");
        oppSuit = receiveNumber(0, 4, "a suit");
        m_bids[1] = Bid{oppLevel, oppSuit};
        setStatus("");
        setMenus(true);
        if (oppLevel == 0) {
            m_s.bid.passEnabled = false;
        } else {
            m_s.bid.enabled = narrowedOptions({oppLevel, oppSuit});
        }
        showChanges();
        m_dialogs.bid(m_s.bid);
        // Nothing higher than 10 no trumps exists: then only a pass remains.
        const bool anyOpen = std::find(m_s.bid.enabled.begin(), m_s.bid.enabled.end(), true) != m_s.bid.enabled.end();
        if (!anyOpen)
            m_s.bid.answer = BidAnswer::Pass;
        if (!m_s.bid.passEnabled)
            m_s.bid.answer = BidAnswer::Bid;
        readBid();
        if (m_s.bid.answer != BidAnswer::Bid)
            m_s.tricksNeeded = 0;
        m_peer->send(std::to_string(m_s.tricksNeeded));
        expectOki(5);
        m_peer->send(std::to_string(m_s.trump));
        if (m_s.tricksNeeded != 0) {
            m_s.opponentHoldsContract = false;
        } else {
            m_s.opponentHoldsContract = true;
            m_s.tricksNeeded = 11 - oppLevel;
            m_s.trump = oppSuit;
        }
    }
    endNetworkBidding(oppLevel);
}

void Table::endNetworkBidding(int oppLevel)
{
    m_s.localBidsFirst = !m_s.localBidsFirst;
    if (!m_s.opponentHoldsContract) {
        appendContract(m_s.localName, m_s.tricksNeeded, m_s.trump);
        slideKitty(true);
        takeKitty();
        setStatus("Choose 6 cards to discard");
        setMenus(true);
        m_s.opponentName.visible = m_s.localName.visible = true;
        showChanges();
        return;
    }
    slideKitty(false);
    appendContract(m_s.opponentName, oppLevel, m_s.trump);
    setStatus(kWhile + m_s.settings.opponentName + " discards.");
    m_s.opponentName.visible = m_s.localName.visible = true;
    // The holder takes the kitty on its own table: any of those six may come back in play.
    for (int k = 11; k <= 16; ++k) {
        const int code = numberOf(m_s.back(k).tag);
        if (isCard(code))
            m_peerHolds[static_cast<std::size_t>(code - kFirstCode)] = true;
    }
    showChanges();
    expectOki(6);
    m_s.opponentToPlay = true;
    setStatus("");
    m_s.contractLevel = oppLevel;
    showChanges();
    awaitOpponentCard();
}

// The six kitty backs slide off the table, one after the other, towards the holder.
void Table::slideKitty(bool down)
{
    for (int k = 16; k >= 11; --k) {
        Picture& p = m_s.back(k);
        const int steps = down ? (kOffBottom - p.top) / kKittyStep + 1 : (p.top - kOffTop) / kKittyStep + 1;
        for (int step = 1; down ? p.top <= kOffBottom : p.top >= kOffTop; ++step) {
            p.top += down ? kKittyStep : -kKittyStep;
            m_screen.moved(Motion::Kitty, step, steps);
        }
    }
    showChanges();
}

void Table::takeKitty()
{
    m_kitty.clear();
    for (int k = 11; k <= 16; ++k) {
        const int code = numberOf(m_s.back(k).tag);
        m_kitty.push_back(code);
        m_s.card(code).top = kHandTop;
        m_s.card(code).visible = true;
        m_s.localHand.add(std::to_string(code));
    }
    layoutHand(0);
    m_s.phase = HandPhase::Discarding;
    m_s.cardsToDiscard = 6;
    setStatus(m_s.network() ? "Choose 6 cards to discard" : "Choose 6 cards to discard.");
    showChanges();
}

void Table::discardClick(int code)
{
    if (m_s.localHand.find(code) < 0)
        return; // only the sixteen hand cards can be marked
    Picture& p = m_s.card(code);
    if (p.top != kRaisedTop) {
        m_s.discardMarks.add(std::to_string(code));
        p.top = kRaisedTop;
        --m_s.cardsToDiscard;
    } else {
        m_s.discardMarks.removeAt(m_s.discardMarks.find(code));
        p.top = kHandTop;
        ++m_s.cardsToDiscard;
    }
    setStatus("Choose" + numberText(m_s.cardsToDiscard) + " cards to discard");
    if (m_s.cardsToDiscard > 0) {
        showChanges();
        return;
    }
    // The sixth mark completes the discard at once.
    m_discards = m_s.discardMarks.values();
    m_s.hintCard = 0;
    for (int i = 0; i < m_s.discardMarks.count(); ++i) {
        const int c = m_s.discardMarks.value(i);
        m_s.card(c).visible = false;
        m_s.localHand.removeAt(m_s.localHand.find(c));
    }
    m_s.discardMarks.clear();
    for (int k = 0; k < m_s.localHand.count(); ++k) {
        Picture& card = m_s.card(m_s.localHand.value(k));
        card.left = m_s.handSlots[static_cast<std::size_t>(k + 3)];
        card.top = kHandTop;
    }
    m_s.phase = HandPhase::Playing;
    setStatus("");
    setMenus(true);
    showChanges();
    if (m_s.network())
        m_peer->send("oki");
    m_s.localToPlay = true;
    showChanges();
}

} // namespace orvane
