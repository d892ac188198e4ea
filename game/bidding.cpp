// Settling the contract of a hand (against the computer, or bid for bid with a peer),
// the kitty sliding to its holder, and the local holder's discard.
#include "rules/cards.h"
#include "rules/numbers.h"
#include "rules/rules.h"
#include "game/table.h"

#include <algorithm>

namespace orvane {

// The bid dialog for the local player's word, with what the bidding leaves open: only the
// bids that outrank one made before, and no pass after a pass.
Task<Bid> Table::askLocalWord()
{
    m_s.bid.enabled = m_match.openBids();
    m_s.bid.passEnabled = !m_match.mustBid(Seat::Local);
    showChanges();
    co_await awaitBidDialog();
    // Nothing higher than 10 no trumps exists: then only a pass remains.
    const bool anyOpen = lowestOpenOption(m_s.bid.enabled) != 0;
    if (!anyOpen)
        m_s.bid.answer = BidAnswer::Pass;
    if (!m_s.bid.passEnabled && anyOpen)
        m_s.bid.answer = BidAnswer::Bid;
    const Bid chosen = readBid();
    co_return m_s.bid.answer == BidAnswer::Bid ? chosen : Bid{};
}

// The contract is settled: its holder's name says it, and the kitty slides off towards it.
Task<> Table::presentContract()
{
    const Bid contract = m_match.hand().contract;
    m_s.opponentName.visible = m_s.localName.visible = true;
    if (m_match.hand().holder == Seat::Local) {
        appendContract(m_s.localName, contract.level, contract.suit);
        co_await slideKitty(Seat::Local);
        co_return;
    }
    // The computer's contract shows as the kitty goes; a peer's once it has gone.
    if (!m_s.network())
        appendContract(m_s.opponentName, contract.level, contract.suit);
    co_await slideKitty(Seat::Opponent);
    if (m_s.network())
        appendContract(m_s.opponentName, contract.level, contract.suit);
}

// The bid dialog stands while the window goes on answering: the player may read the help, the
// score sheet and the last trick, or leave a network match, meanwhile.
Task<> Table::awaitBidDialog()
{
    struct Asking {
        TableState& s;
        std::function<void()> show;
        Asking(TableState& state, std::function<void()> changed) : s(state), show(std::move(changed))
        {
            s.wordAsked = true;
            show();
        }
        ~Asking() { s.wordAsked = false; }
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;
    } asking(m_s, [this] { m_screen.changed(); });
    co_await m_dialogs.awaitBid(m_s.bid);
}

// The selected option of the bid dialog. A bid the dialog let through although its option is
// disabled would not be higher than the opponent's: it becomes the lowest bid still open.
Bid Table::readBid()
{
    BidDialogState& b = m_s.bid;
    if (b.selected < 1 || b.selected > kBidOptions)
        b.selected = 1;
    if (b.answer == BidAnswer::Bid && !b.enabled[static_cast<std::size_t>(b.selected - 1)]) {
        if (const int lowest = lowestOpenOption(b.enabled))
            b.selected = lowest;
    }
    return bidOption(b.selected);
}

void Table::appendContract(Label& name, int level, int suit)
{
    name.message = Message{.what = Say::NameContract, .name = name.caption, .level = level, .suit = suit};
    name.caption = englishText(name.message);
}

// The opponent's word as the peer sends it: a level (0 a pass) then a suit. The order of
// bidding is checked here, so a peer that breaks it is told why.
Task<Bid> Table::receiveWord()
{
    const int level = co_await receiveLevel();
    m_peer->send("oki");
    const int suit = co_await receiveNumber(0, 4, "a suit");
    const Bid word{level, level == 0 ? 0 : suit};
    if (level == 0 && m_match.mustBid(Seat::Opponent))
        throw PeerError("The other player passed after your pass: the match cannot go on.");
    if (m_match.check(Action::bidOf(Seat::Opponent, word)))
        throw PeerError("The other player's bid is not higher than yours: the match cannot go on.");
    co_return word;
}

Task<> Table::sendLocalWord(int check)
{
    const Bid word = *m_match.hand().words[at(Seat::Local)];
    m_peer->send(std::to_string(word.level));
    co_await expectOki(check);
    // The suit of the word; with a pass, the suit of the option the dialog left selected, which
    // the peer reads and sets aside.
    m_peer->send(std::to_string(word.level != 0 ? word.suit : bidOption(m_s.bid.selected).suit));
}

// The six kitty backs slide off the table, one after the other, towards the holder.
Task<> Table::slideKitty(Seat holder)
{
    for (int i = kKittySize - 1; i >= 0; --i)
        co_await slideTo(backOf(kHandSize + 1 + i), kittyTakenBy(holder, i), Motion::Kitty);
    showChanges();
}

void Table::discardClick(int code)
{
    if (!m_windowPlayer.waiting() || m_s.localHand.find(code) < 0)
        return; // only the sixteen hand cards can be marked
    Picture& p = m_s.card(code);
    if (m_s.discardMarks.find(code) < 0) {
        m_s.discardMarks.add(std::to_string(code));
        p.at = markedAt(p.at.slot);
    } else {
        m_s.discardMarks.removeAt(m_s.discardMarks.find(code));
        p.at = inHand(p.at.slot);
    }
    setStatus(Message{.what = Say::ChooseMore, .number = cardsToDiscard()});
    if (cardsToDiscard() > 0) {
        showChanges();
        return;
    }
    // The sixth mark completes the discard at once.
    m_windowPlayer.answer(Action::discardOf(Seat::Local, m_s.discardMarks.values()));
}

} // namespace orvane
