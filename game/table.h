// The card table: every card picture, label, list and state variable of the game, and the
// hand flow (newhand, bidding, discard, card click, endtrick, scorehand) that changes them.
// The window only draws this; tests drive it through scripted ports.
#pragma once

#include "game/cardlist.h"
#include "game/ports.h"

#include <array>
#include <string>

namespace orvane {

// Places and sizes in twips; 15 twips are one pixel at scale 1.
constexpr int kTwipsPerPixel = 15;
constexpr int kTableWidth = 6885;
constexpr int kTableHeight = 6960;
constexpr int kCardWidth = 1065;
constexpr int kCardHeight = 1440;
constexpr int kHandTop = 5235;
constexpr int kRaisedTop = 5100;
constexpr int kTrickLeft = 2670;
constexpr int kMyTrickTop = 3450;
constexpr int kYourTrickTop = 1710;
constexpr int kOffBottom = 7620;
constexpr int kOffTop = -1440;
constexpr int kCardStep = 5;
constexpr int kKittyStep = 30;

enum class GameMode { None, Computer, Host, Remote, Cancelled };

// The text the game mode is known by ("0", "host", "remote", "5").
std::string modeText(GameMode mode);

struct Picture {
    int left = 0;
    int top = 0;
    bool visible = false;
    int z = 0;       // stacking order: higher is in front
    std::string tag; // card code, or the dealt flag of a face
};

struct Label {
    std::string caption;
    bool visible = false;
};

// The options dialog's controls: the one store of the match settings.
struct MatchSettings {
    std::string localName = "You";         // Text1
    std::string opponentName = "Computer"; // Text2
    std::string target = "500";            // Text3
    int tableOption = 1;                   // which of the three option buttons is selected
    std::string scoreTable;                // Tag of Form2: "1".."3", empty until first set
    std::string networkTarget = "500";     // the network dialog's target box, announced by a host
};

// The bid dialog's controls.
struct BidDialogState {
    std::array<bool, 25> enabled{};
    bool passEnabled = true;
    int selected = 1;    // the selected option, 1..25; "10 no trumps" at first
    std::string answer;  // "passe" or "prends"
};

struct TableState {
    // Six card lists.
    CardList mescartes{true};
    CardList tescartes;
    CardList jeu;
    CardList diff;
    CardList mise;
    CardList ver;

    // carte(101..146) at index code-101; deck(1..16) at index k-1.
    std::array<Picture, 46> carte{};
    std::array<Picture, 16> deck{};
    int topZ = 0;

    Label nom1, nom2, levee1, levee2, score1, score2, status;
    bool shape1 = false;
    bool shape2 = false;
    bool moi = false;
    bool toi = false;
    bool menusEnabled = true; // mnu1, mnu2, mnu3 together
    bool rulesCheck = false;  // mnuregles checked
    bool debugView = false;
    bool timerRunning = false;

    // The back on every deck picture: a design 1..32, or a picture file imported by the user.
    int backDesign = 1;
    std::string backFile;

    std::array<int, 16> slotx{};
    std::array<int, 6> kittyx{};
    std::array<int, 6> kittyy{};
    int needed = 0;
    int bidlevel = 0;
    int trump = 0;
    int todiscard = 0;
    int lastcard = 0;
    int nextback = 0;
    int oppcontract = 0;
    int bidfirst = 0;

    GameMode mode = GameMode::None; // Tag of Form5
    MatchSettings settings;
    BidDialogState bid;

    Picture& card(int code) { return carte.at(static_cast<std::size_t>(code - 101)); }
    const Picture& card(int code) const { return carte.at(static_cast<std::size_t>(code - 101)); }
    Picture& back(int k) { return deck.at(static_cast<std::size_t>(k - 1)); }
    const Picture& back(int k) const { return deck.at(static_cast<std::size_t>(k - 1)); }
    void toFront(Picture& p) { p.z = ++topZ; }
    bool network() const { return mode == GameMode::Host || mode == GameMode::Remote; }
};

class Table {
public:
    Table(Screen& screen, Dialogs& dialogs, Random& random, Peer* peer = nullptr);

    const TableState& state() const { return m_s; }
    TableState& state() { return m_s; } // for the chooser and for test set-ups

    // Menu commands and events of the window. A network flow may throw PeerError; the
    // window catches it and calls abandon().
    void playAgainstComputer();
    void playInNetwork();
    void toggleRules();
    bool confirmExit();
    void openDebugView();
    void cardClick(int code);
    void timerFired();
    // The connection broke or the peer broke the protocol: say so, close, leave an idle table.
    void abandon(const std::string& why);

    // The hand flow.
    void newhand();
    void checkrules();
    void endtrick();
    void scorehand();
    void computerplay();
    void remoteplay();
    bool havetr() const;
    bool haveca() const;
    bool haveco() const;
    bool havepi() const;

private:
    void load();
    void reset();
    void deal();
    int draw();
    void dealExchangeHost();
    void receiveDeal();
    void closeDeal();
    void biddingComputer();
    void biddingNetwork();
    void endNetworkBidding(int oppLevel);
    void readBid();
    void appendContract(Label& name, int level, int suit);
    void slideKitty(bool down);
    void takeKitty();
    void discardClick(int code);
    void playClick(int code);
    void slideTo(Picture& p, int left, int top, Motion motion = Motion::Card);
    void slideOpponentCard(int code);
    void layoutHand(int firstSlot);
    void setMenus(bool enabled);
    void clearTable();
    void abandonDiscard();
    void startTimer();
    void setStatus(const std::string& text);
    void showChanges();
    void expectOki(int check);
    int receiveNumber(int low, int high, const char* what);
    int receiveLevel();
    int receivePlayedCard();

    Screen& m_screen;
    Dialogs& m_dialogs;
    Random& m_random;
    Peer* m_peer;
    TableState m_s;
    // Cards the peer holds and has not yet played, as the deal told us.
    std::array<bool, 46> m_peerHolds{};
    // The target both sides agreed on at the deal: a network hand is scored against it, so
    // an edit cancelled in the options dialog cannot make the two sides part ways.
    std::string m_dealtTarget;
};

} // namespace orvane
