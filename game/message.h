// What the table says, as typed data: which event, whose name, which cards and contract,
// which numbers. The window renders a message in the player's language; englishText() is the
// program's own English wording, which the tests, the logs and an English window show.
#pragma once

#include <string>
#include <vector>

namespace orvane {

enum class Say {
    Nothing,          // ""
    Text,             // a sentence of its own, `name` (a failure's reason): shown as it is
    YouCant,          // "You can't !"
    Wait,             // "Wait..."
    Dealing,          // "Dealing cards..."
    WaitBid,          // "Wait while NAME bids."
    WaitDiscard,      // "Wait while NAME discards."
    ChooseDiscards,   // "Choose 6 cards to discard" (`flag`: with a full stop)
    ChooseMore,       // "Choose N cards to discard": the marks still to make
    Won,              // "You won N points." (`flag`: the local player) or "I won N points."
    Passes,           // "NAME passes."
    Bids,             // "NAME bids 7 heart."
    HintsComputerOnly, // "Hints are for games against the computer."
    HintPass,         // "Hint: pass"
    HintBid,          // "Hint: 7 heart, about 7.3 of the 10 tricks" (`flag`: a bid is due and none makes)
    HintDiscard,      // "Hint: discard Q♥ 10♠ ..., about 7.3 of the 10 tricks" (`flag`: spoken in full)
    HintCard,         // "Hint: queen of hearts, about 7.3 of the 10 tricks"
    AcceptsClaim,     // "NAME accepts your claim."
    ClaimsRest,       // "NAME claims the rest."
    RefusesClaim,     // "NAME refuses the claim: it can still take N tricks."
    NameContract,     // "NAME -7 heart": a name with the contract it holds
    WordPassed,       // "Passed"
    WordBid,          // "Bid 7 heart"
    ToMake,           // "8 to make"
    ToDefeat,         // "3 to defeat"
    LastHand,         // "Last hand:\nNAME 7 heart,\n8 tricks,\nOTHER +220"
    BravoYouWon,      // "Bravo ! You won !"
    YeahIWon,         // "Yeah ! I won !"
    PlayAnother,      // "Play another match ?"
    PlayAnotherWith,  // "Play another match with NAME ?" (no name yet: "the other player")
    LeaveWith,        // "Leave the match with NAME ?"
    Left,             // "NAME left."
    AreYouSure,       // "Are you sure ?"
    RulesCheckWarning, // "This option does not work perfectly. ..."
    TransmissionError, // "Erreur N de transmission de données entre les 2 ordinateurs."
};

struct Message {
    Say what = Say::Nothing;
    std::string name{};     // a seat's name (or the sentence of Say::Text)
    std::string otherName{}; // the second name of a result
    int number = 0;         // tricks, points, cards, an error number
    int level = 0;          // a contract or a bid
    int suit = 0;
    int card = 0;
    std::vector<int> cards{};
    double estimate = 0;    // the tricks a hint expects
    bool flag = false;      // as each kind above says

    bool operator==(const Message&) const = default;
};

// The message as the program has always said it in English.
std::string englishText(const Message& message);

} // namespace orvane
