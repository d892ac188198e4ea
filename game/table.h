// The card table: the match, the seats that play it, and every card picture, label and list the
// window draws of it. The hand loop asks the seats; the table deals, shows each action as it
// hears it, and keeps what belongs to the screen alone. Tests drive it through scripted ports.
#pragma once

#include "game/cardlist.h"
#include "game/places.h"
#include "game/ports.h"
#include "game/seats.h"
#include "ai/task.h"
#include "ai/expert.h"
#include "ai/seat.h"
#include "game/scoresheet.h"
#include "rules/cards.h"
#include "rules/match.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// How long a hand's result stays on the table before the next deal.
constexpr int kResultPauseMs = 1500;

enum class GameMode { None, Computer, Host, Remote, Cancelled };

// The text the game mode is known by ("0", "host", "remote", "5").
std::string modeText(GameMode mode);

struct Picture {
    Spot at;
    bool visible = false;
    int z = 0;       // stacking order: higher is in front
    std::string tag; // card code, or the dealt flag of a face
};

struct Label {
    std::string caption;
    bool visible = false;
    // What a screen reader hears beside a caption that is a short form ("Q♥" for "queen of
    // hearts"); empty for the label's usual description.
    std::string description;
    // What the caption says, for the window to render in the player's language; Nothing
    // when the caption is a name or a number, shown as it is.
    Message message{};
    Message spoken{}; // the same for the description
};

// The options dialog's controls: the one store of the match settings.
struct MatchSettings {
    std::string localName = "You";
    std::string opponentName = "Computer";
    std::string target = "500";
    int tableOption = 1;                   // which of the three scoring-table buttons is selected
    std::string scoreTable;                // the match's scoring table "1".."3", empty until first set
    std::string networkTarget = "500";     // the network dialog's target box, announced by a host
};

// What a hand is played for, fixed when it is dealt: the names on the table, the scoring table
// and the target. Edits left in a cancelled dialog never reach a hand under way.
struct HandTerms {
    std::string localName;
    std::string opponentName;
    std::string scoreTable;
    std::string target;
};

// How the player answered the bid dialog.
enum class BidAnswer { Bid, Pass };

// Which computer sits across the table in a game against the computer.
enum class Opponent { Classic, Expert };

// What the hint of the bid dialog suggests, and how many tricks it expects of it.
struct BidHint {
    BidAnswer answer = BidAnswer::Pass;
    int option = 1; // the suggested option when it is a bid
    std::string text; // "Hint: 7 heart, about 7.3 of the 10 tricks"
    Message message{}; // the same, for the window to render
};

// What the bid dialog's hint advises, from the Expert's decision, the options open and whether
// a pass is: never a contract its own estimate says fails while a pass is open.
BidHint bidHintFrom(const BidDecision& decision, const std::array<bool, kBidOptions>& enabled, bool passEnabled);

// What a match against the computer needs besides its typed state to go on where it stood.
struct ResumeTerms {
    std::string localName;
    std::string opponentName;
    Opponent opponent = Opponent::Classic;
    std::uint64_t expertSeed = 0;
};

// The bid dialog's controls.
struct BidDialogState {
    std::array<bool, 25> enabled{};
    bool passEnabled = true;
    int selected = 1;    // the selected option, 1..25; "10 no trumps" at first
    BidAnswer answer = BidAnswer::Pass;
    // Asked when the player wants a hint in the dialog; empty when no hint is offered. It
    // works on a copy of what the seat has seen, so the dialog may hand it to the thinking
    // worker, and keeps to its limits (a deadline `hintBudgetMs` from its start).
    std::function<BidHint(const ThinkLimits&)> hint;
    int hintBudgetMs = ExpertSettings{}.budgetMs;
    // Where the dialog has the hint thought out while it keeps answering; none: at once.
    Thinking* thinking = nullptr;
};

// What the player keeps from one run to the next: the options, the backs, the rules check and
// the computer chosen for the next game.
struct Preferences {
    MatchSettings settings;
    int backDesign = 1;
    std::string backFile;
    bool rulesCheck = false;
    Opponent chosenOpponent = Opponent::Classic;
};

// Where a hand stands for the local player's clicks: before any discard, marking the six
// kitty discards, or playing cards.
enum class HandPhase { Dealing, Discarding, Playing };

struct TableState {
    // The six card lists the debug view shows.
    CardList localHand{true};
    CardList opponentHand;
    CardList trick;
    CardList computerGaps; // the computer's working values while it chooses a card
    CardList discardMarks; // the cards marked for discard, in the order marked
    CardList legalCards;   // what the local player may play on the card led

    // Face of card code c at index c-101; back k (1..16: ten in the opponent's row, then
    // the six of the kitty) at index k-1.
    std::array<Picture, kCardCount> faces{};
    std::array<Picture, 16> backs{};
    int topZ = 0;

    Label localName, opponentName, localTricks, opponentTricks, localScore, opponentScore, status;
    // The story of the hand beside the old labels: each side's last word under its name while
    // the contract is being settled, the tricks that make or defeat the contract, and the
    // result of the last hand scored.
    Label localWord, opponentWord, tricksToTake, lastHand;
    bool opponentTricksBox = false; // the boxes behind the two trick counts
    bool localTricksBox = false;
    bool localToPlay = false; // the turn markers
    bool opponentToPlay = false;
    bool menusEnabled = true; // the Game, Options and "?" menus together
    bool rulesCheck = false;  // "Verify if the player follow the rules" checked
    bool debugView = false;
    bool timerRunning = false;

    // The back on every back picture: a design 1..32, or a picture file imported by the user.
    int backDesign = 1;
    std::string backFile;

    int nextOpponentBack = 0; // the back the opponent's next card comes out of
    // The flow waits for the peer's next message: the player may leave the match meanwhile.
    bool waitingForOpponent = false;
    // The bid dialog stands, awaited: the window answers its reading commands meanwhile.
    bool wordAsked = false;

    GameMode mode = GameMode::None;
    Opponent chosenOpponent = Opponent::Classic; // the menu's choice, for the next new game
    Opponent opponent = Opponent::Classic;       // who plays the match under way
    int hintCard = 0; // the card a hint suggests, drawn a little raised; 0 for none
    MatchSettings settings;
    HandTerms terms; // in force for the hand under way
    BidDialogState bid;

    Picture& card(int code) { return faces.at(static_cast<std::size_t>(code - 101)); }
    const Picture& card(int code) const { return faces.at(static_cast<std::size_t>(code - 101)); }
    Picture& back(int k) { return backs.at(static_cast<std::size_t>(k - 1)); }
    const Picture& back(int k) const { return backs.at(static_cast<std::size_t>(k - 1)); }
    void toFront(Picture& p) { p.z = ++topZ; }
    bool network() const { return mode == GameMode::Host || mode == GameMode::Remote; }
};

// The window's table: it deals, seats the player and the opponent of the game chosen, and has
// the hand loop play each hand between them, showing every action as it hears it.
class Table : private Umpire {
    // Tests set a table up in any state they need to show.
    friend struct TableTestAccess;
    // The seats decide through the table's dialogs, worker and connection, and say what they
    // wait for on its status line.
    friend class WindowPlayer;
    friend class ClassicPlayer;
    friend class ExpertPlayer;
    friend class RemotePlayer;

public:
    Table(Screen& screen, Dialogs& dialogs, Random& random, Peer* peer = nullptr);
    // A hand that waits for the player is taken off the table with it.
    ~Table() override;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The local seat played by `player` instead of the window (the bot seat's Expert): it is
    // asked for every word, discard and card of that seat, and must outlive the table's flows.
    void seatLocal(Player& player) { m_localPlayer = &player; }

    const TableState& state() const { return m_s; }
    // The match under way (or the last one): every game fact the table shows comes from here.
    const Match& match() const { return m_match; }

    // Setters of what belongs to the window's choices; the window draws the table after them.
    // The player's kept choices, taken up when the window opens.
    void usePreferences(const Preferences& preferences);
    // The computer the next new game is played against.
    void chooseOpponent(Opponent opponent);
    // The picture on every back: a design 1..32, or a picture file the player imported.
    void setBack(int design, const std::string& file);
    // A word of the window's own on the status line (a choice that could not be kept).
    void notice(const std::string& text);

    // Menu commands and events of the window. Those that start a flow return as soon as it
    // waits (a slide, a pause, the peer, the computer thinking) and do nothing while another
    // flow is under way. A flow that breaks on the peer ends in abandon().
    void playAgainstComputer();
    void playInNetwork();
    void toggleRules();
    bool confirmExit();
    void openDebugView();
    void cardClick(int code);
    // The local seat's decisions, whoever makes them (the player's clicks and keys, or a seat
    // that plays for it): a card to play, the six cards to discard. Nothing happens when the
    // table does not wait for that decision, or the match refuses it.
    void playCard(int code);
    void discardCards(const std::vector<int>& six);
    void timerFired();
    // The connection broke or the peer broke the protocol: say so, close, leave an idle table.
    // After leaveMatch() ended a wait, or the opponent declined another match, it says only
    // what fits (nothing, or "NAME left.").
    void abandon(const std::string& why);
    void abandon(const Message& why);
    // What the Expert would do in the local player's place, on the status line (and the card
    // raised a little on the player's turn). Changes nothing else.
    void hint();
    // What one seat has seen of this hand, as the Expert decides from it: the local player's
    // (`local`) or the opponent's.
    SeatView seatView(bool local) const;
    // "Leave the match": true when there is a network match to leave.
    bool canLeave() const;
    // Asks "Leave the match with NAME ?"; Yes closes the connection. During a wait for the
    // peer the wait then fails and the flow ends in abandon(); between waits the table goes
    // idle here. True when the player left.
    bool leaveMatch();

    // Puts a match against the computer back on the table, mid-hand included, and goes on
    // from whoever's turn it is. The random source should be where it stood.
    void resume(const Match& match, const ResumeTerms& terms);

    // Game > Undo against the computer: takes back the player's last word, discard or card in
    // the hand under way, with whatever the computer did after it, by replaying the match's
    // log without them. The computer's draws after it are the ones it made before.
    bool canUndo() const;
    void undo();
    // Game > Claim the rest against the computer: the player, about to lead, claims every
    // trick left. The computer accepts when the claim holds against every defence on the real
    // cards, and the hand is scored at once; otherwise it says how many it can still take.
    bool canClaim() const;
    void claim();
    // An action was taken back in the match under way (its record counts apart).
    bool undoUsed() const { return m_undoUsed; }

    // The score sheet of this match (or the last one), as far as the table has shown it: a
    // hand joins it once its result is on the table.
    ScoreSheet scoreSheet() const;
    // The last trick taken off the cloth in this match; nothing before the first.
    LastTrick lastTrick() const;

    // Told after every action that reaches the match, whoever made it: the window keeps the
    // match and the player's record from there.
    void onAction(std::function<void()> heard) { m_onAction = std::move(heard); }

    // A flow is under way (it may be waiting, for anything but the player): the window starts
    // no other meanwhile. A hand that waits for the player's discard or card is not busy.
    bool busy() const;
    // The flow under way waits for the computer's thinking: a new game or an undo may stop it.
    bool thinking() const { return m_thinking; }
    // Ends that thinking now: the flow that waited for it ends where the table stands, its
    // answer unused. playAgainstComputer(), playInNetwork() and undo() do it first themselves.
    void stopThinking();
    // Why the last flow broke off ("" when it ran its course).
    const std::string& failure() const { return m_failure; }

    // Where the hand stands for the local player's clicks, from the match: the player marks
    // the discard once the kitty is in hand, and plays once the discard is done.
    HandPhase phase() const;
    // The marks still to make in the player's discard (0 outside it).
    int cardsToDiscard() const;

    void computeLegalCards();

private:
    // Runs a flow to its end, whatever it throws: the peer's failures end in abandon().
    template <class MakeFlow>
    void start(MakeFlow make);
    Detached run(Task<> flow);
    // The hand that waits for the player is taken off the table: its loop unwinds.
    void supersede();

    Task<> playAgainstComputerFlow();
    Task<> playInNetworkFlow();
    Task<> hintFlow();
    Task<> resumeFlow(Match match, ResumeTerms terms);
    Task<> undoFlow();
    Task<> claimFlow();
    Task<bool> computerClaims();
    std::optional<std::size_t> undoPoint() const;
    // The names of the two sides as the hand at `index` of the match was dealt.
    void nameHand(std::size_t index);
    // Draws the match as it stands and goes on from whoever's turn it is.
    Task<> presentMatch();

    // The match: each hand dealt, played by the hand loop between the two seats, and scored,
    // to the end of the match and the offer of another. `handUnderWay`: the first hand is the
    // one on the table, played on from where it stands.
    Task<> playMatch(bool handUnderWay);
    // The two seats of the game under way.
    std::array<Player*, 2> players();
    // The hand loop puts each action to the match here, and the table shows it once heard.
    Refusal put(Match& match, const Action& action) override;
    Task<> heard(const Match& match, const Action& action) override;

    // The hand flow.
    Task<bool> startHand();
    Task<> finishTrick();
    void showScored();
    void load();
    Task<> presentContract();
    // A claim the match accepted: the cards left shown, what the claim says, the hand scored.
    Task<> presentClaim(Seat claimant);
    std::function<BidHint(const ThinkLimits&)> bidHintWork();
    Task<> think(int budgetMs, std::function<void(const ThinkLimits&)> work);
    ExpertPolicy& hinter();
    void startMatch();
    // The trick just decided becomes the one "Last trick" shows; the hand just scored joins
    // the sheet; everything the match holds is shown (a match put back or replayed).
    void recordTrick();
    void recordHand();
    void recordAll();
    void presentHand();
    Task<> goOn();
    void beginMatchIfNew();
    // Applies an action of this table's own making; a refusal is a fault of the table.
    void apply(const Action& action);
    // The follow rule of the match, from the rules check and the game mode.
    void followRuleNow();
    void showHands();
    void showCounts();
    void showScores();
    void reset();
    void deal();
    int draw(std::array<bool, kCardCount>& dealt);
    Task<> dealExchangeHost();
    Task<> receiveDeal();
    void closeDeal();
    Bid readBid();
    // The bid dialog for the local player's word, with the bids the bidding leaves open.
    Task<Bid> askLocalWord();
    Task<> awaitBidDialog();
    Task<Bid> receiveWord();
    Task<> sendLocalWord(int check);
    void appendContract(Label& name, int level, int suit);
    Task<> slideKitty(Seat holder);
    void discardClick(int code);
    void playClick(int code);
    // Slides face `code`, or back -k, to `to`, and leaves it lying there.
    Task<> slideTo(int picture, Spot to, Motion motion = Motion::Card);
    Task<> slideOpponentCard(int code);
    void layoutHand(int firstSlot);
    void placeBacks();
    void setMenus(bool enabled);
    void clearTable();
    void abandonDiscard();
    void startTimer();
    void setStatus(const Message& text);
    void setStatus(Say what, const std::string& name = {});
    void showChanges();
    Task<bool> offerRematch();
    bool offerComputerRematch();
    // A new match against the computer, with the opponent chosen in the menu.
    void beginComputerMatch();
    // The story labels, from the match: the words of the bidding, what defeats the contract,
    // the last hand's result.
    void showStory();
    // "Computer bids 7 heart." or "Computer passes.": the opponent's word just given.
    void showOpponentWord();
    std::string opponentCalled() const;
    // Every wait for the peer's message goes through here, so the player can leave during it.
    Task<std::string> awaitPeer();
    Task<> expectOki(int check);
    Task<int> receiveNumber(int low, int high, const char* what);
    Task<int> receiveLevel();
    Task<int> receivePlayedCard();

    Screen& m_screen;
    Dialogs& m_dialogs;
    Random& m_random;
    Peer* m_peer;
    TableState m_s;
    Match m_match;
    // The hand being dealt, until it reaches the match.
    Deal m_deal;
    // The next deal begins a new match; the deal has reached the match.
    bool m_newMatch = true;
    bool m_handInMatch = false;
    // A wrong acknowledgement was reported this hand.
    bool m_transmissionErrorShown = false;
    // The target both sides agreed on at the deal: a network hand is scored against it, so
    // an edit cancelled in the options dialog cannot make the two sides part ways.
    std::string m_dealtTarget;
    std::unique_ptr<ExpertPolicy> m_expert;
    std::unique_ptr<ExpertPolicy> m_hinter;
    // The status text the running timer was started for: a later text outlives it.
    std::string m_timerText;
    // Who ended the match on purpose, so abandon() says what fits.
    enum class Departure { None, Local, Opponent };
    Departure m_departure = Departure::None;
    // The deal that opens another match on the same connection: a close now is the
    // opponent's No.
    bool m_rematchDeal = false;
    // The opponent's name came over the connection of this match.
    bool m_opponentNamed = false;
    // The flows under way (the hand's own, and one the player started beside it while it waits
    // for a click), and those of them that play the match.
    int m_flows = 0;
    int m_driving = 0;
    // The table is going away: a flow unwinding now touches nothing more.
    bool m_closing = false;
    std::string m_failure;
    // The status line shows a hint, which the next card played makes stale.
    bool m_statusIsHint = false;
    std::function<void()> m_onAction;
    // Where the random source stood after each action of the log, by its place in the log.
    std::vector<std::uint64_t> m_randomMarks;
    bool m_undoUsed = false;
    // The flow waits for the computer's thinking; that thinking was stopped, and the hand
    // waits for a flow to take it on from where it stands.
    bool m_thinking = false;
    bool m_stalled = false;
    // How far the table has told the match, which runs ahead of the slides: the hands whose
    // result is on the table, and the last trick taken off the cloth (its hand and its place
    // there). A new match has told nothing yet, while the last one still stands in m_match.
    std::size_t m_handsShown = 0;
    std::optional<std::pair<std::size_t, std::size_t>> m_trickShown;
    // The names each hand of the match was dealt under, as its row of the sheet names them.
    std::vector<std::pair<std::string, std::string>> m_handNames;
    // The seats: the player at the window (or a seat that plays for it), and the three
    // opponents a game may seat across the table.
    WindowPlayer m_windowPlayer{*this};
    Player* m_localPlayer = &m_windowPlayer;
    ClassicPlayer m_classicPlayer{*this};
    ExpertPlayer m_expertPlayer{*this};
    RemotePlayer m_remotePlayer{*this};
};

} // namespace orvane
