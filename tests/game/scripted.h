// Scripted stand-ins for the screen, the dialogs and the local player, so that whole
// hands and matches run as plain tests.
#pragma once

#include "rules/cards.h"
#include "rules/rules.h"
#include "game/table.h"

#include <functional>
#include <string>
#include <vector>

namespace orvane::testing {

struct ScriptedScreen : Screen {
    int changes = 0;
    int slides = 0;
    int timerStarts = 0;
    int pauses = 0;
    int lastPauseMs = 0;
    std::function<void()> onChanged;
    void changed() override
    {
        ++changes;
        if (onChanged)
            onChanged();
    }
    Task<> slide(int, Spot, Spot, Motion) override
    {
        ++slides;
        co_return;
    }
    void startTimer() override { ++timerStarts; }
    Task<> pause(int ms) override
    {
        ++pauses;
        lastPauseMs = ms;
        co_return;
    }
};

// Bid option for a level and suit.
inline int option(int level, int suit) { return optionOf({level, suit}); }

// "I bid" on the lowest bid the dialog still offers.
inline void takeLowestOpenBid(BidDialogState& b)
{
    b.answer = BidAnswer::Bid;
    for (int n = kBidOptions; n >= 1; --n)
        if (b.enabled[static_cast<std::size_t>(n - 1)]) {
            b.selected = n;
            return;
        }
}

struct ScriptedDialogs : Dialogs {
    std::function<bool(MatchSettings&)> onOptions = [](MatchSettings&) { return true; };
    // Default: pass every bid the dialog allows passing, else take the lowest open bid.
    std::function<void(BidDialogState&)> onBid = [](BidDialogState& b) {
        if (b.passEnabled)
            b.answer = BidAnswer::Pass;
        else
            takeLowestOpenBid(b);
    };
    std::function<GameMode(MatchSettings&)> onNetwork = [](MatchSettings&) { return GameMode::Cancelled; };
    std::vector<std::string> messages;
    std::vector<std::string> titles;
    bool answerYes = true;
    bool anotherComputerMatch = false;
    // When set, answers each Yes/No question instead of answerYes.
    std::function<bool(const std::string&)> onQuestion;
    // Sees every message box as it comes up.
    std::function<void(const std::string&)> onMessage;
    std::optional<std::string> passwordAnswer;

    bool options(MatchSettings& s) override { return onOptions(s); }
    void bid(BidDialogState& b) override { onBid(b); }
    GameMode network(MatchSettings& s) override { return onNetwork(s); }
    bool message(const std::string& text, const std::string& title, Icon, Buttons buttons) override
    {
        messages.push_back(text);
        titles.push_back(title);
        if (onMessage)
            onMessage(text);
        if (buttons == Buttons::Ok)
            return true;
        if (onQuestion)
            return onQuestion(text);
        // A match against the computer ends with its match unless a test asks for another.
        if (text == "Play another match ?")
            return anotherComputerMatch;
        return answerYes;
    }
    std::optional<std::string> password(const std::string&, const std::string&) override { return passwordAnswer; }
};

// Says No to another match, so a match test ends with its match.
inline bool noRematch(const std::string& question)
{
    return question.rfind("Play another match", 0) != 0;
}

inline auto bidOf(int level, int suit)
{
    return [level, suit](BidDialogState& b) {
        b.selected = option(level, suit);
        b.answer = BidAnswer::Bid;
    };
}

// The local player's move, whichever the table waits for: mark the first unmarked cards for
// the discard, or play the first card the rules allow. False when the table waits for nothing.
inline bool playOneStep(Table& table)
{
    const TableState& s = table.state();
    if (table.phase() == HandPhase::Discarding) {
        for (int i = 0; i < s.localHand.count(); ++i) {
            const int c = s.localHand.value(i);
            if (s.card(c).at.place == Place::Hand) {
                table.cardClick(c);
                return true;
            }
        }
        return false;
    }
    if (table.phase() == HandPhase::Playing && s.localToPlay && s.localHand.count() > 0 && s.localScore.visible) {
        const std::vector<int> hand = s.localHand.values();
        std::vector<int> legal = hand;
        if (s.trick.count() == 1)
            legal = legalSet(hand, s.trick.value(0), table.match().hand().contract.suit, true);
        int pick = hand.front();
        for (int c : hand)
            if (mayPlay(c, legal)) {
                pick = c;
                break;
            }
        table.cardClick(pick);
        return true;
    }
    return false;
}

// A network match from its start to where the table waits for nothing more, the local player
// moving as playOneStep does. A broken peer ends it as in the window: abandon() with the
// error, which comes back (empty when the match ran its course).
inline std::string playNetworkMatch(Table& table)
{
    table.playInNetwork();
    while (table.failure().empty() && playOneStep(table)) {
    }
    return table.failure();
}

} // namespace orvane::testing
