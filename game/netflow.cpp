// The network halves of the deal: the host sends the deal, the names and the target; the
// remote side receives them. Everything the peer sends is checked before the table uses it.
#include "rules/cards.h"
#include "game/table.h"

#include <cctype>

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

void Table::dealExchangeHost()
{
    setStatus("Dealing cards...");
    setMenus(false);
    showChanges();
    m_peer->setReceiveLength(3);
    m_peer->setSendLength(3);
    m_peer->send(m_s.settings.scoreTable);
    for (int k = 0; k < 10; ++k) {
        expectOki(1);
        m_peer->send(std::to_string(m_s.localHand.value(k)));
    }
    for (int i = 1; i <= 16; ++i) {
        expectOki(2);
        m_peer->send(std::to_string(numberOf(m_s.back(i).tag)));
    }
    expectOki(3);
    for (int i = 1; i <= 10; ++i)
        m_peerHolds[static_cast<std::size_t>(numberOf(m_s.back(i).tag) - kFirstCode)] = true;
    m_peer->setSendLength(100);
    m_peer->send(m_s.settings.localName);
    m_peer->setReceiveLength(100);
    m_s.settings.opponentName = awaitPeer();
    m_opponentNamed = true;
    m_peer->setSendLength(4);
    m_peer->send(m_s.settings.networkTarget);
    m_s.settings.target = m_s.settings.networkTarget;
    m_dealtTarget = m_s.settings.target;
}

void Table::receiveDeal()
{
    m_peer->setReceiveLength(3);
    m_peer->setSendLength(3);
    m_s.settings.scoreTable = std::to_string(receiveNumber(1, 3, "a scoring table"));
    std::array<bool, 46> seen{};
    const auto dealt = [&] {
        m_peer->send("oki");
        const int code = receiveNumber(kFirstCode, kLastCode, "a card");
        bool& already = seen[static_cast<std::size_t>(code - kFirstCode)];
        if (already)
            throw PeerError("The other player dealt the same card twice: the match cannot go on.");
        already = true;
        return code;
    };
    for (int k = 0; k < 10; ++k) {
        const int code = dealt();
        m_s.opponentHand.add(std::to_string(code));
        m_peerHolds[static_cast<std::size_t>(code - kFirstCode)] = true;
    }
    for (int k = 0; k < 10; ++k) {
        const int code = dealt();
        m_s.localHand.add(std::to_string(code));
        m_s.card(code).visible = true;
        m_s.card(code).top = kHandTop;
    }
    for (int i = 11; i <= 16; ++i)
        m_s.back(i).tag = std::to_string(dealt());
    layoutHand(3);
    showChanges();
    m_peer->send("oki");
    m_peer->setReceiveLength(100);
    m_s.settings.opponentName = awaitPeer();
    m_opponentNamed = true;
    m_peer->setSendLength(100);
    m_peer->send(m_s.settings.localName);
    m_peer->setReceiveLength(4);
    const std::string target = awaitPeer();
    const int value = isNumberText(target) ? numberOf(target) : 0;
    if (value < 100 || value > 1000 || value % 10 != 0)
        throw PeerError("The other player sent a target score Orvane cannot play to: the match cannot go on.");
    // The target is sent again with every deal; an honest host never moves it within a match,
    // and a moved one could make both sides winners of the same hand.
    if (!m_s.sheet.hands().empty() && std::to_string(value) != m_dealtTarget)
        throw PeerError("The other player changed the target score in the middle of the match: the match cannot go on.");
    m_s.settings.target = std::to_string(value);
    m_dealtTarget = m_s.settings.target;
}

std::string Table::awaitPeer()
{
    // The window reads the flag while the wait runs its event loop; it drops at any end.
    struct Waiting {
        bool& flag;
        explicit Waiting(bool& f) : flag(f) { flag = true; }
        ~Waiting() { flag = false; }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
    } waiting(m_s.waitingForOpponent);
    return m_peer->receive();
}

// An acknowledgement other than "oki" is reported and the exchange goes on as if it were.
void Table::expectOki(int check)
{
    if (awaitPeer() == "oki")
        return;
    m_dialogs.message("Erreur" + std::to_string(check) + " de transmission de données entre les 2 ordinateurs.",
                      "Fatal Error", Icon::None, Buttons::Ok);
}

int Table::receiveNumber(int low, int high, const char* what)
{
    const std::string text = awaitPeer();
    const int value = isNumberText(text) ? numberOf(text) : low - 1;
    if (value < low || value > high)
        throw PeerError(std::string("The other player sent something that is not ") + what + ": the match cannot go on.");
    return value;
}

int Table::receiveLevel()
{
    const int level = receiveNumber(0, 10, "a bid");
    if (level != 0 && level < 6)
        throw PeerError("The other player sent something that is not a bid: the match cannot go on.");
    return level;
}

// A card the peer plays must be one it holds and has not played yet.
int Table::receivePlayedCard()
{
    const int code = receiveNumber(kFirstCode, kLastCode, "a card");
    bool& holds = m_peerHolds[static_cast<std::size_t>(code - kFirstCode)];
    if (!holds)
        throw PeerError("The other player played a card it does not hold: the match cannot go on.");
    holds = false;
    return code;
}

} // namespace orvane
