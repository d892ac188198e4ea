// The network halves of the deal: the host sends the deal, the names and the target; the
// remote side receives them. Everything the peer sends is checked before the table uses it.
#include "rules/cards.h"
#include "rules/numbers.h"
#include "game/table.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace orvane {

namespace {

// A received number must be digits (blanks around them aside), or the peer is not speaking
// our protocol.
bool isNumberText(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t first = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    const std::size_t last = i;
    while (i < text.size() && text[i] == ' ')
        ++i;
    return last > first && i == text.size();
}

} // namespace

Task<> Table::dealExchangeHost()
{
    setStatus(Say::Dealing);
    setMenus(false);
    showChanges();
    m_peer->setReceiveLength(3);
    m_peer->setSendLength(3);
    m_peer->send(m_s.settings.scoreTable);
    // The host's own ten go first, in the order its hand row shows them.
    std::vector<int> mine = m_deal.hands[at(Seat::Local)];
    std::sort(mine.begin(), mine.end());
    for (int k = 0; k < kHandSize; ++k) {
        co_await expectOki(1);
        m_peer->send(std::to_string(mine[static_cast<std::size_t>(k)]));
    }
    for (int i = 0; i < 16; ++i) {
        co_await expectOki(2);
        const int code = i < 10 ? m_deal.hands[at(Seat::Opponent)][static_cast<std::size_t>(i)] : m_deal.kitty[static_cast<std::size_t>(i - 10)];
        m_peer->send(std::to_string(code));
    }
    co_await expectOki(3);
    m_peer->setSendLength(100);
    m_peer->send(m_s.settings.localName);
    m_peer->setReceiveLength(100);
    m_s.settings.opponentName = co_await awaitPeer();
    m_opponentNamed = true;
    m_peer->setSendLength(4);
    m_peer->send(m_s.settings.networkTarget);
    m_s.settings.target = m_s.settings.networkTarget;
    m_dealtTarget = m_s.settings.target;
}

Task<> Table::receiveDeal()
{
    m_peer->setReceiveLength(3);
    m_peer->setSendLength(3);
    const int table = co_await receiveNumber(1, 3, "a scoring table");
    m_s.settings.scoreTable = std::to_string(table);
    std::array<bool, kCardCount> seen{};
    const auto dealt = [&]() -> Task<int> {
        m_peer->send("oki");
        const int code = co_await receiveNumber(kFirstCode, kLastCode, "a card");
        bool& already = seen[static_cast<std::size_t>(code - kFirstCode)];
        if (already)
            throw PeerError("The other player dealt the same card twice: the match cannot go on.");
        already = true;
        co_return code;
    };
    m_deal = Deal{};
    for (int k = 0; k < 10; ++k) {
        const int code = co_await dealt();
        m_deal.hands[at(Seat::Opponent)].push_back(code);
        m_s.opponentHand.add(std::to_string(code));
    }
    for (int k = 0; k < 10; ++k) {
        const int code = co_await dealt();
        m_deal.hands[at(Seat::Local)].push_back(code);
        m_s.localHand.add(std::to_string(code));
        m_s.card(code).visible = true;
    }
    for (int i = 11; i <= 16; ++i) {
        const int code = co_await dealt();
        m_deal.kitty.push_back(code);
        m_s.back(i).tag = std::to_string(code);
    }
    layoutHand(kFirstHandSlot);
    showChanges();
    m_peer->send("oki");
    m_peer->setReceiveLength(100);
    m_s.settings.opponentName = co_await awaitPeer();
    m_opponentNamed = true;
    m_peer->setSendLength(100);
    m_peer->send(m_s.settings.localName);
    m_peer->setReceiveLength(4);
    const std::string target = co_await awaitPeer();
    const int value = isNumberText(target) ? numberOf(target) : 0;
    if (!validTarget(value))
        throw PeerError("The other player sent a target score Orvane cannot play to: the match cannot go on.");
    // The target is sent again with every deal; an honest host never moves it within a match,
    // and a moved one could make both sides winners of the same hand.
    if (!m_newMatch && std::to_string(value) != m_dealtTarget)
        throw PeerError("The other player changed the target score in the middle of the match: the match cannot go on.");
    m_s.settings.target = std::to_string(value);
    m_dealtTarget = m_s.settings.target;
}

Task<std::string> Table::awaitPeer()
{
    // The window reads the flag while the flow waits; it drops at any end.
    struct Waiting {
        bool& flag;
        explicit Waiting(bool& f) : flag(f) { flag = true; }
        ~Waiting() { flag = false; }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
    } waiting(m_s.waitingForOpponent);
    std::string text = co_await m_peer->receive();
    co_return text;
}

// An acknowledgement other than "oki" is reported and the exchange goes on as if it were; a
// peer that gets every one wrong raises the box once a hand, not at every message.
Task<> Table::expectOki(int check)
{
    const std::string reply = co_await awaitPeer();
    if (reply == "oki" || std::exchange(m_transmissionErrorShown, true))
        co_return;
    m_dialogs.tell(Message{.what = Say::TransmissionError, .number = check}, Icon::None, Buttons::Ok, "Fatal Error");
}

Task<int> Table::receiveNumber(int low, int high, const char* what)
{
    const std::string text = co_await awaitPeer();
    const int value = isNumberText(text) ? numberOf(text) : low - 1;
    if (value < low || value > high)
        throw PeerError(std::string("The other player sent something that is not ") + what + ": the match cannot go on.");
    co_return value;
}

Task<int> Table::receiveLevel()
{
    const int level = co_await receiveNumber(0, 10, "a bid");
    if (level != 0 && level < 6)
        throw PeerError("The other player sent something that is not a bid: the match cannot go on.");
    co_return level;
}

// A card the peer plays must be one it holds and has not played yet.
Task<int> Table::receivePlayedCard()
{
    const int code = co_await receiveNumber(kFirstCode, kLastCode, "a card");
    if (m_match.check(Action::play(Seat::Opponent, code)))
        throw PeerError("The other player played a card it does not hold: the match cannot go on.");
    co_return code;
}

} // namespace orvane
