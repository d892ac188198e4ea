// The English wording of the table's messages, exactly as the program has always put it.
#include "game/message.h"

#include "game/cardlist.h"
#include "rules/cards.h"
#include "rules/numbers.h"

#include <cstdio>

namespace orvane {

namespace {

std::string contract(const Message& m)
{
    return std::to_string(m.level) + " " + std::string(suitWord(m.suit));
}

std::string tricksText(double tricks)
{
    char text[32];
    std::snprintf(text, sizeof text, "about %.1f of the %d tricks", tricks, kTricks);
    return text;
}

// "queen of hearts", as a hint names a card in the middle of a sentence.
std::string lowerName(int card)
{
    std::string name = cardName(card);
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

// The opponent by name, or before its name came over the connection, in words.
std::string someone(const Message& m)
{
    return m.name.empty() ? std::string("the other player") : m.name;
}

} // namespace

std::string englishText(const Message& m)
{
    switch (m.what) {
    case Say::Nothing:
        return {};
    case Say::Text:
        return m.name;
    case Say::YouCant:
        return "You can't !";
    case Say::Wait:
        return "Wait...";
    case Say::Dealing:
        return "Dealing cards...";
    case Say::WaitBid:
        return "Wait while " + m.name + " bids.";
    case Say::WaitDiscard:
        return "Wait while " + m.name + " discards.";
    case Say::ChooseDiscards:
        return m.flag ? "Choose 6 cards to discard." : "Choose 6 cards to discard";
    case Say::ChooseMore:
        return "Choose" + numberText(m.number) + " cards to discard";
    case Say::Won:
        return std::string(m.flag ? "You won" : "I won") + numberText(m.number) + " points.";
    case Say::Passes:
        return m.name + " passes.";
    case Say::Bids:
        return m.name + " bids " + contract(m) + ".";
    case Say::HintsComputerOnly:
        return "Hints are for games against the computer.";
    case Say::HintPass:
        return "Hint: pass";
    case Say::HintBid:
        return "Hint: " + contract(m) + ", " + tricksText(m.estimate) +
               (m.flag ? "; you must bid, and no contract is likely to make" : "");
    case Say::HintDiscard: {
        // Six names do not fit on the status line: it shows the cards short, and a screen
        // reader hears them whole.
        std::string names;
        for (std::size_t i = 0; i < m.cards.size(); ++i) {
            if (i > 0)
                names += !m.flag ? " " : i + 1 == m.cards.size() ? " and " : ", ";
            names += m.flag ? lowerName(m.cards[i]) : shortCardName(m.cards[i]);
        }
        return "Hint: discard " + names + ", " + tricksText(m.estimate);
    }
    case Say::HintCard:
        return "Hint: " + lowerName(m.card) + ", " + tricksText(m.estimate);
    case Say::AcceptsClaim:
        return m.name + " accepts your claim.";
    case Say::ClaimsRest:
        return m.name + " claims the rest.";
    case Say::RefusesClaim:
        return m.name + " refuses the claim: it can still take " + std::to_string(m.number) +
               (m.number == 1 ? " trick." : " tricks.");
    case Say::NameContract:
        return m.name + " -" + numberText(m.level) + " " + std::string(suitWord(m.suit));
    case Say::WordPassed:
        return "Passed";
    case Say::WordBid:
        return "Bid " + contract(m);
    case Say::ToMake:
        return std::to_string(m.number) + " to make";
    case Say::ToDefeat:
        return std::to_string(m.number) + " to defeat";
    case Say::LastHand:
        // Each item on a line of its own, so that the narrow column it stands in breaks
        // between items, never inside a contract.
        return "Last hand:\n" + m.name + " " + contract(m) + ",\n" + std::to_string(m.number) +
               (m.number == 1 ? " trick,\n" : " tricks,\n") + m.otherName + " +" + std::to_string(m.card);
    case Say::BravoYouWon:
        return "Bravo ! You won !";
    case Say::YeahIWon:
        return "Yeah ! I won !";
    case Say::PlayAnother:
        return "Play another match ?";
    case Say::PlayAnotherWith:
        return "Play another match with " + someone(m) + " ?";
    case Say::LeaveWith:
        return "Leave the match with " + someone(m) + " ?";
    case Say::Left:
        return m.name.empty() ? "the other player left." : m.name + " left.";
    case Say::AreYouSure:
        return "Are you sure ?";
    case Say::RulesCheckWarning:
        return "This option does not work perfectly. Some bugs can occur.\n\n"
               "If you try to play a card and the message 'You can't !' appears, disable this option.\n\n"
               "Sorry.";
    case Say::TransmissionError:
        return "Erreur" + std::to_string(m.number) + " de transmission de données entre les 2 ordinateurs.";
    }
    return {};
}

} // namespace orvane
