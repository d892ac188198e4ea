// The table's menu commands, the reset and deal that open every hand, and the way out
// of a network match that broke.
#include "game/table.h"

#include "rules/cards.h"
#include "rules/numbers.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace orvane {

namespace {

constexpr const char* kDefaultDebugPassword = "pelumor";

HandTerms termsOf(const MatchSettings& settings, const std::string& target)
{
    return {settings.localName, settings.opponentName, settings.scoreTable, target};
}

} // namespace

std::string modeText(GameMode mode)
{
    switch (mode) {
    case GameMode::Computer:
        return "0";
    case GameMode::Host:
        return "host";
    case GameMode::Remote:
        return "remote";
    case GameMode::Cancelled:
        return "5";
    case GameMode::None:
        break;
    }
    return {};
}

Table::Table(Screen& screen, Dialogs& dialogs, Random& random, Peer* peer)
    : m_screen(screen), m_dialogs(dialogs), m_random(random), m_peer(peer)
{
    load();
}

Table::~Table()
{
    m_closing = true;
    supersede();
}

bool Table::busy() const
{
    return m_flows > (m_windowPlayer.waiting() ? 1 : 0);
}

void Table::supersede()
{
    m_windowPlayer.cancel();
}

// The window's load: the backs in their places, an empty status line.
void Table::load()
{
    placeBacks();
    for (Picture& p : m_s.backs)
        m_s.toFront(p);
    m_s.localTricks.caption = "0";
    m_s.opponentTricks.caption = "0";
    m_s.localScore.caption = " 0";
    m_s.opponentScore.caption = " 0";
    m_s.status.caption.clear();
    m_s.bid.enabled.fill(true);
}

template <class MakeFlow>
void Table::start(MakeFlow make)
{
    if (busy())
        return;
    ++m_flows;
    m_failure.clear();
    run(make());
}

// The root of every flow: what the flow throws ends here, never in Qt's event dispatch.
Detached Table::run(Task<> flow)
{
    Message said;
    try {
        co_await flow;
    } catch (const Quitting&) {
        // The window closed under the flow: the program quits with the table as it stands.
    } catch (const ThinkingStopped&) {
        // A new game or an undo comes first; it takes the table on from here.
    } catch (const Superseded&) {
        // The hand that waited for the player was taken off the table.
    } catch (const PeerError& e) {
        m_failure = e.what();
        said = e.said();
    } catch (const std::exception& e) {
        m_failure = e.what();
    } catch (...) {
        m_failure = "An unexpected error stopped the game.";
    }
    --m_flows;
    if (m_closing)
        co_return;
    if (!m_failure.empty()) {
        try {
            abandon(said.what == Say::Nothing ? Message{.what = Say::Text, .name = m_failure} : said);
        } catch (...) {
            // Only the message box is left to fail (the window is closing): the table is idle.
        }
    }
    if (!busy())
        m_screen.idle();
}

void Table::playAgainstComputer()
{
    stopThinking();
    start([this] { return playAgainstComputerFlow(); });
}

void Table::playInNetwork()
{
    if (m_peer) // without a connection nothing starts
        stopThinking();
    start([this] { return playInNetworkFlow(); });
}

// A click on a card while the hand waits for the player: a mark of the discard, or the card to
// play. The hand goes on from it before this returns, until it waits again.
void Table::cardClick(int code)
{
    if (busy() || !isCard(code))
        return;
    if (phase() == HandPhase::Discarding)
        discardClick(code);
    else if (phase() == HandPhase::Playing)
        playClick(code);
}

void Table::playCard(int code)
{
    if (!busy() && isCard(code) && phase() == HandPhase::Playing)
        playClick(code);
}

void Table::discardCards(const std::vector<int>& six)
{
    if (busy() || phase() != HandPhase::Discarding || m_match.check(Action::discardOf(Seat::Local, six)))
        return;
    // The marks of another choice under way give way to this one.
    for (int c : m_s.discardMarks.values())
        cardClick(c);
    for (int c : six)
        cardClick(c);
}

void Table::undo()
{
    if (!canUndo())
        return;
    stopThinking();
    start([this] { return undoFlow(); });
}

void Table::claim()
{
    start([this] { return claimFlow(); });
}

void Table::hint()
{
    start([this] { return hintFlow(); });
}

void Table::resume(const Match& match, const ResumeTerms& terms)
{
    start([this, &match, &terms] { return resumeFlow(match, terms); });
}

Task<> Table::playAgainstComputerFlow()
{
    const bool stalled = std::exchange(m_stalled, false);
    if (!m_dialogs.options(m_s.settings)) {
        // Cancelled: whatever game is under way goes on untouched, the computer thinking afresh.
        if (stalled)
            co_await goOn();
        co_return;
    }
    m_s.settings.scoreTable = std::to_string(m_s.settings.tableOption);
    // Every hand of this match is played for what the OK accepted, whatever a later
    // cancelled dialog leaves in its controls.
    m_s.terms = termsOf(m_s.settings, m_s.settings.target);
    // The hand under way gives way to the new match.
    supersede();
    // A network match left for a game against the computer is over: closing tells the peer.
    if (m_peer && m_peer->isOpen())
        m_peer->close();
    abandonDiscard();
    beginComputerMatch();
    co_await playMatch(false);
}

void Table::beginComputerMatch()
{
    m_s.mode = GameMode::Computer;
    // The opponent chosen in the menu plays from this match on; the player bids first.
    m_s.opponent = m_s.chosenOpponent;
    // The player is the same one: a new match keeps what the Expert learnt of its words.
    const OpponentHabits learnt = m_expert ? m_expert->habits() : OpponentHabits{};
    m_expert.reset();
    if (m_s.opponent == Opponent::Expert) {
        // The Expert draws its seed from the table's generator; the classic game's draws stay
        // exactly as they were.
        m_expert = std::make_unique<ExpertPolicy>(static_cast<std::uint64_t>(m_random.below(1 << 30)));
        m_expert->setHabits(learnt);
    }
    startMatch();
    m_s.localScore.caption = " 0";
    m_s.opponentScore.caption = " 0";
}

Task<> Table::playInNetworkFlow()
{
    if (!m_peer)
        co_return; // a table built without a connection plays against the computer only
    const bool wasNetwork = m_s.network();
    // The dialog works on a draft: its name and table reach the game only once a
    // connection stands, so a Cancel leaves a game against the computer as it was.
    MatchSettings draft = m_s.settings;
    const bool stalled = std::exchange(m_stalled, false);
    const GameMode mode = m_dialogs.network(draft);
    if (mode != GameMode::Host && mode != GameMode::Remote) {
        if (m_peer && m_peer->isOpen())
            m_peer->close();
        // A game against the computer goes on in its own mode; a network match whose
        // connection the Cancel just closed cannot.
        if (wasNetwork)
            clearTable();
        showChanges();
        if (stalled && !wasNetwork)
            co_await goOn();
        co_return;
    }
    supersede();
    m_s.settings = draft;
    abandonDiscard();
    m_s.mode = mode;
    startMatch();
    m_departure = Departure::None;
    m_opponentNamed = false;
    m_s.localScore.caption = " 0";
    m_s.opponentScore.caption = " 0";
    co_await playMatch(false);
}

void Table::toggleRules()
{
    if (m_s.rulesCheck) {
        m_s.rulesCheck = false;
        showChanges();
        return;
    }
    m_s.rulesCheck = true;
    showChanges();
    m_dialogs.tell(Message{.what = Say::RulesCheckWarning}, Icon::Error, Buttons::Ok);
}

bool Table::confirmExit()
{
    return m_dialogs.tell(Message{.what = Say::AreYouSure}, Icon::Question, Buttons::YesNo);
}

void Table::openDebugView()
{
    // The password is a setting, not a secret kept in the code; the default is the old word.
    const char* configured = std::getenv("ORVANE_DEBUG_PASSWORD");
    const std::string expected = configured ? configured : kDefaultDebugPassword;
    const auto answer = m_dialogs.password("password?", "password?");
    if (answer && *answer == expected) {
        m_s.debugView = true;
        showChanges();
    }
}

void Table::usePreferences(const Preferences& preferences)
{
    m_s.settings = preferences.settings;
    m_s.backDesign = preferences.backDesign;
    m_s.backFile = preferences.backFile;
    m_s.rulesCheck = preferences.rulesCheck;
    m_s.chosenOpponent = preferences.chosenOpponent;
}

void Table::chooseOpponent(Opponent opponent)
{
    m_s.chosenOpponent = opponent;
}

void Table::setBack(int design, const std::string& file)
{
    m_s.backDesign = design;
    m_s.backFile = file;
}

void Table::notice(const std::string& text)
{
    setStatus(Message{.what = Say::Text, .name = text});
}

void Table::timerFired()
{
    m_s.timerRunning = false;
    // Only the text the timer was started for goes; one put there since stays.
    if (m_s.status.caption != m_timerText)
        return;
    m_s.status.caption.clear();
    showChanges();
}

// A new match: a blank score sheet and no last trick. The match itself begins with its first
// deal, once the terms are known (a network match learns them from the host's deal).
void Table::startMatch()
{
    m_handsShown = 0;
    m_trickShown.reset();
    m_handNames.clear();
    m_newMatch = true;
}

void Table::beginMatchIfNew()
{
    if (!std::exchange(m_newMatch, false))
        return;
    MatchTerms terms;
    terms.table = numberOf(m_s.terms.scoreTable);
    terms.target = numberOf(m_s.terms.target);
    const bool inTurn = m_s.network() || m_s.opponent == Opponent::Expert;
    terms.order = inTurn ? BiddingOrder::InTurn : BiddingOrder::Classic;
    // The host, or the player against the computer, bids first in a new match; then the
    // match hands the first word round.
    terms.firstBidder = m_s.mode == GameMode::Remote ? Seat::Opponent : Seat::Local;
    m_match = Match(terms);
    m_undoUsed = false;
    m_randomMarks.clear();
    followRuleNow();
}

// The rules check holds the local player to the follow rule against the computer; nobody
// checks the cards of a network game.
void Table::followRuleNow()
{
    m_match.setFollowRule(Seat::Local, m_s.rulesCheck && !m_s.network());
}

void Table::apply(const Action& action)
{
    if (const Refusal why = put(m_match, action))
        throw std::logic_error("The table refused its own move: " + *why + ".");
}

// The debug view's hand lists, from the cards each seat holds. A peer takes the kitty on its
// own table: its list keeps the ten it was dealt, as this table cannot see its discard.
void Table::showHands()
{
    // Until the deal reaches the match the lists show the cards as they are dealt.
    if (!m_handInMatch)
        return;
    m_s.localHand.clear();
    m_s.opponentHand.clear();
    const HandRecord& h = m_match.hand();
    for (int c : h.holding[at(Seat::Local)])
        m_s.localHand.add(std::to_string(c));
    const bool unseen = h.kittyTaken && h.holder == Seat::Opponent && m_s.network();
    for (int c : h.holding[at(Seat::Opponent)])
        if (!unseen || std::find(h.deal.kitty.begin(), h.deal.kitty.end(), c) == h.deal.kitty.end())
            m_s.opponentHand.add(std::to_string(c));
}

// The trick counts of the hand, as the labels write them.
void Table::showCounts()
{
    const auto tricks = [](int n) { return n == 0 ? std::string("0") : numberText(n); };
    const HandRecord* h = m_match.dealt() ? &m_match.hand() : nullptr;
    m_s.localTricks.caption = tricks(h ? h->tricksWon[at(Seat::Local)] : 0);
    m_s.opponentTricks.caption = tricks(h ? h->tricksWon[at(Seat::Opponent)] : 0);
}

// The match scores, once the hand just played is on the score sheet too.
void Table::showScores()
{
    m_s.localScore.caption = numberText(m_match.score(Seat::Local));
    m_s.opponentScore.caption = numberText(m_match.score(Seat::Opponent));
}

void Table::abandon(const std::string& why)
{
    abandon(Message{.what = Say::Text, .name = why});
}

void Table::abandon(const Message& why)
{
    const Departure departure = std::exchange(m_departure, Departure::None);
    m_rematchDeal = false;
    if (m_peer && m_peer->isOpen())
        m_peer->close();
    abandonDiscard();
    clearTable();
    showChanges();
    // The player who left knows it: no box for that side.
    if (departure == Departure::Local)
        return;
    m_dialogs.tell(why, departure == Departure::Opponent ? Icon::None : Icon::Error, Buttons::Ok);
}

bool Table::canLeave() const
{
    return m_s.network() && m_peer && m_peer->isOpen();
}

bool Table::leaveMatch()
{
    if (!canLeave())
        return false;
    if (!m_dialogs.tell(Message{.what = Say::LeaveWith, .name = m_opponentNamed ? m_s.settings.opponentName : std::string()},
                        Icon::Question, Buttons::YesNo))
        return false;
    stopThinking();
    if (m_s.waitingForOpponent || m_s.wordAsked) {
        // The close ends the wait under way with a PeerError; abandon() then finds this.
        m_departure = Departure::Local;
        m_peer->close();
        return true;
    }
    m_peer->close();
    abandonDiscard();
    clearTable();
    showChanges();
    return true;
}

// Before the first deal of a match the peer has not said its name yet.
std::string Table::opponentCalled() const
{
    return m_opponentNamed ? m_s.settings.opponentName : std::string("the other player");
}

// A new game started in the middle of a discard (the network holder has the menus then):
// the marks of the old hand must not take cards out of the new one.
void Table::abandonDiscard()
{
    if (phase() == HandPhase::Discarding) {
        m_s.discardMarks.clear();
        m_handInMatch = false;
    }
}

HandPhase Table::phase() const
{
    if (!m_handInMatch || !m_match.dealt())
        return HandPhase::Dealing;
    switch (m_match.phase()) {
    case Phase::Bidding:
    case Phase::Kitty:
        return HandPhase::Dealing;
    case Phase::Discard:
        // The computer's discard is out of sight: for the player the play is on.
        return m_match.hand().holder == Seat::Local ? HandPhase::Discarding : HandPhase::Playing;
    default:
        return HandPhase::Playing;
    }
}

int Table::cardsToDiscard() const
{
    return phase() == HandPhase::Discarding ? kKittySize - m_s.discardMarks.count() : 0;
}

// An idle table: the match is over, nothing lies on the cloth, the menus answer again.
void Table::clearTable()
{
    // A hand that waited for the player is over with the match.
    supersede();
    for (Picture& p : m_s.faces)
        p.visible = false;
    for (Picture& p : m_s.backs)
        p.visible = false;
    for (Label* l : {&m_s.localName, &m_s.opponentName, &m_s.localTricks, &m_s.opponentTricks, &m_s.localScore, &m_s.opponentScore})
        l->visible = false;
    m_s.opponentTricksBox = m_s.localTricksBox = false;
    m_s.localToPlay = m_s.opponentToPlay = false;
    m_s.trick.clear();
    m_s.discardMarks.clear();
    // Nothing lies on an idle table: the lists no longer follow the hand that was left.
    m_handInMatch = false;
    m_s.localHand.clear();
    m_s.opponentHand.clear();
    m_s.mode = GameMode::None;
    m_s.status.caption.clear();
    m_s.menusEnabled = true;
}

// Deals the next hand, or receives it from the host: false when no side deals in this mode.
Task<bool> Table::startHand()
{
    reset();
    // Named as the table knew the opponent when the hand began; unnamed, the message says
    // "the other player" in the player's language.
    const std::string opponent = m_opponentNamed ? m_s.settings.opponentName : std::string();
    bool opponentLeft = false;
    try {
        switch (m_s.mode) {
        case GameMode::Computer:
            deal();
            break;
        case GameMode::Host:
            deal();
            co_await dealExchangeHost();
            break;
        case GameMode::Remote:
            co_await receiveDeal();
            break;
        case GameMode::None:
        case GameMode::Cancelled:
            // No side deals in these modes; the commands never start a hand in them.
            setMenus(true);
            showChanges();
            co_return false;
        }
    } catch (const PeerError&) {
        // The connection closed under the deal of another match: the opponent said No.
        if (std::exchange(m_rematchDeal, false) && m_departure == Departure::None && !m_peer->isOpen()) {
            m_departure = Departure::Opponent;
            opponentLeft = true;
        } else {
            throw;
        }
    }
    if (opponentLeft)
        throw PeerError(Message{.what = Say::Left, .name = opponent});
    m_rematchDeal = false;
    closeDeal();
    co_return true;
}

void Table::reset()
{
    m_s.localTricks.caption = "0";
    m_s.opponentTricks.caption = "0";
    m_s.localToPlay = m_s.opponentToPlay = false;
    m_s.bid.enabled.fill(true);
    m_s.bid.passEnabled = true;
    m_s.nextOpponentBack = 1;
    m_s.localHand.clear();
    m_s.opponentHand.clear();
    m_s.computerGaps.clear();
    m_s.trick.clear();
    for (Picture& p : m_s.backs)
        p.visible = true;
    placeBacks();
    for (Label* l : {&m_s.localTricks, &m_s.opponentTricks, &m_s.localScore, &m_s.opponentScore})
        l->visible = true;
    m_s.opponentTricksBox = m_s.localTricksBox = true;
    for (Picture& p : m_s.faces) {
        p.tag = "0";
        p.visible = false;
    }
    m_transmissionErrorShown = false;
    m_handInMatch = false;
    m_s.hintCard = 0;
    setStatus(Say::Dealing);
    setMenus(false);
    showChanges();
}

// One card drawn uniformly among the 46 until it is one not dealt yet this hand.
int Table::draw(std::array<bool, kCardCount>& dealt)
{
    for (;;) {
        const int code = kFirstCode + m_random.below(kCardCount);
        bool& taken = dealt[static_cast<std::size_t>(code - kFirstCode)];
        if (!taken) {
            taken = true;
            return code;
        }
    }
}

// Ten cards to the local player, ten behind the opponent's backs, six behind the kitty's.
void Table::deal()
{
    std::array<bool, kCardCount> dealt{};
    m_deal = Deal{};
    for (int i = 0; i < kHandSize; ++i) {
        const int code = draw(dealt);
        m_s.card(code).visible = true;
        m_deal.hands[at(Seat::Local)].push_back(code);
        m_s.localHand.add(std::to_string(code));
    }
    for (int i = 1; i <= 16; ++i) {
        const int code = draw(dealt);
        m_s.back(i).tag = std::to_string(code);
        (i <= 10 ? m_deal.hands[at(Seat::Opponent)] : m_deal.kitty).push_back(code);
    }
    layoutHand(kFirstHandSlot);
    showChanges();
}

void Table::closeDeal()
{
    if (m_s.network()) {
        m_peer->setReceiveLength(3);
        m_peer->setSendLength(3);
    }
    // A network hand is played for what the deal exchange just agreed on.
    if (m_s.network())
        m_s.terms = termsOf(m_s.settings, m_dealtTarget);
    m_s.opponentName.caption = m_s.terms.opponentName;
    m_s.localName.caption = m_s.terms.localName;
    // The names stand from the deal on, so each word of the bidding shows beside its speaker's.
    m_s.opponentName.visible = m_s.localName.visible = true;
    beginMatchIfNew();
    apply(Action::dealOf(m_deal));
    nameHand(m_match.hands().size() - 1);
    m_handInMatch = true;
    showChanges();
}

// Lay out the hand from slot `firstSlot`, each card in front of its left neighbour.
void Table::layoutHand(int firstSlot)
{
    for (int k = 0; k < m_s.localHand.count(); ++k) {
        Picture& p = m_s.card(m_s.localHand.value(k));
        p.at = inHand(k + firstSlot);
        m_s.toFront(p);
    }
}

// The opponent's ten backs over its row, the kitty's six in their places.
void Table::placeBacks()
{
    for (int k = 1; k <= kHandSize; ++k)
        m_s.back(k).at = inOpponentRow(k + kFirstOpponentSlot - 1);
    for (int i = 0; i < kKittySize; ++i)
        m_s.back(kHandSize + 1 + i).at = inKitty(i);
}

void Table::setMenus(bool enabled)
{
    m_s.menusEnabled = enabled;
}

void Table::setStatus(const Message& text)
{
    m_s.status.caption = englishText(text);
    m_s.status.message = text;
    m_s.status.description.clear();
    m_s.status.spoken = {};
    m_statusIsHint = false;
}

void Table::setStatus(Say what, const std::string& name)
{
    setStatus(Message{.what = what, .name = name});
}

void Table::startTimer()
{
    m_s.timerRunning = true;
    m_timerText = m_s.status.caption;
    m_screen.startTimer();
}

void Table::showChanges()
{
    followRuleNow();
    showHands();
    showStory();
    m_screen.changed();
}

} // namespace orvane
