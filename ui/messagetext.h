// The table's messages and the names of cards and contracts, in the player's language:
// Qt's translations over game/'s typed messages. With no translation loaded each text is
// exactly the program's English (englishText()).
#pragma once

#include "game/message.h"

#include <QString>

namespace orvane {

struct Label;

// "Queen of hearts", "Red joker", "Card back" (code 0).
QString cardText(int code);
// "queen of hearts": a card named in the middle of a sentence.
QString lowerCardText(int code);
// "Q♥", "10♠", "red joker": a card where room is short.
QString shortCardText(int code);
// "heart", "no trumps": a suit as a contract names it.
QString suitText(int suit);
// "7 heart".
QString contractCaption(int level, int suit);
QString messageText(const Message& message);
// A title the table gives a message box ("Orvane", "Fatal Error").
QString titleText(const std::string& title);
// What a label shows: its message rendered, or its caption as it is (a name, a number, or a
// caption set without a message).
QString labelText(const Label& label);
// The same for the screen reader's description beside it; empty for the usual one.
QString spokenText(const Label& label);

} // namespace orvane
