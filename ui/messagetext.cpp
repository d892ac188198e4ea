// Rendering the table's messages with Qt's translations. English source texts are the
// program's own words, so an English window shows exactly what englishText() says.
#include "ui/messagetext.h"

#include "game/table.h"
#include "rules/cards.h"
#include "rules/numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>

namespace orvane {

namespace {

// The sentences the table says on its own when a match breaks off: Say::Text finds them here.
[[maybe_unused]] const char* const kSentences[] = {
    QT_TRANSLATE_NOOP("Table", "An unexpected error stopped the game."),
    QT_TRANSLATE_NOOP("Table", "The other player passed after your pass: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player's bid is not higher than yours: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player dealt the same card twice: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player sent a target score Orvane cannot play to: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player changed the target score in the middle of the match: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player sent something that is not a suit: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player sent something that is not a bid: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player sent something that is not a card: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player sent something that is not a scoring table: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player played a card it does not hold: the match cannot go on."),
    QT_TRANSLATE_NOOP("Table", "The other player spoke out of turn: the match cannot go on."),
};

// Puts the table's Message and Label values into the user's language. messageText switches on the
// kind of message and fills its sentence from the fields that kind uses, with helpers for card
// names, contracts and trick figures. Card names come from splitting a code into its suit's block
// and a rank, the distance from that block. labelText and spokenText go through messageText only
// when the message's English equals the text stored beside it, and otherwise show the stored text.
// Nothing is kept between calls, so each call uses the translation installed at that moment.
QString name(const std::string& text)
{
    return QString::fromStdString(text);
}

// "about 7.3 of the 10 tricks", the figure written as the language writes it.
QString tricksText(double tricks)
{
    // Rounded as the English has always rounded it (printf's), the point written as the
    // language writes it.
    char figure[32];
    // snprintf cuts a figure too long for the buffer and doesn't write past its end.
    std::snprintf(figure, sizeof figure, "%.1f", tricks);
    // An estimate of 7.26 becomes "7.3", then "7,3" where the default locale has a decimal comma.
    return QCoreApplication::translate("MessageText", "about %1 of the %2 tricks")
        .arg(QString::fromLatin1(figure).replace(QLatin1Char('.'), QLocale().decimalPoint()))
        .arg(kTricks);
}

// Ranks count from 0 for the 4, so the figure is rank + 4: rank 0 gives "4" and rank 6 gives "10",
// with the jack next at 7. `lower` matters for the four words alone. The range isn't checked: a
// rank of 11 would come out as "15".
QString rankWord(int rank, bool lower)
{
    // Ranks 4..10 are figures in every language.
    switch (rank) {
    case 7:
        return lower ? QCoreApplication::translate("MessageText", "jack") : QCoreApplication::translate("MessageText", "Jack");
    case 8:
        return lower ? QCoreApplication::translate("MessageText", "queen") : QCoreApplication::translate("MessageText", "Queen");
    case 9:
        return lower ? QCoreApplication::translate("MessageText", "king") : QCoreApplication::translate("MessageText", "King");
    case 10:
        return lower ? QCoreApplication::translate("MessageText", "ace") : QCoreApplication::translate("MessageText", "Ace");
    default:
        return QString::number(rank + 4);
    }
}

// Uses the same ranks as rankWord. The last argument of each translate call tells the translator
// what the single letter means and is part of the lookup, so a translation stored under one
// wording isn't found under another.
QString shortRank(int rank)
{
    switch (rank) {
    case 7:
        return QCoreApplication::translate("MessageText", "J", "short for jack");
    case 8:
        return QCoreApplication::translate("MessageText", "Q", "short for queen");
    case 9:
        return QCoreApplication::translate("MessageText", "K", "short for king");
    case 10:
        return QCoreApplication::translate("MessageText", "A", "short for ace");
    default:
        return QString::number(rank + 4);
    }
}

// "hearts", as a card's name says it.
QString suitOfCard(int block)
{
    // Whatever is none of the three blocks tested is called clubs, so a caller must first sort out
    // jokers and block 0, as fullName does.
    if (block == kDiamonds)
        return QCoreApplication::translate("MessageText", "diamonds");
    if (block == kSpades)
        return QCoreApplication::translate("MessageText", "spades");
    if (block == kHearts)
        return QCoreApplication::translate("MessageText", "hearts");
    return QCoreApplication::translate("MessageText", "clubs");
}

// The order of the tests matters: jokers have no rank or suit and must be gone before the code is
// split, and block 0 means that no face is shown. What remains has a rank of code - block: a code
// 8 above kHearts is "Queen of hearts", or "queen of hearts" with `lower`. The suit is in small
// letters both ways.
QString fullName(int code, bool lower)
{
    if (code == kRedJoker)
        return lower ? QCoreApplication::translate("MessageText", "red joker") : QCoreApplication::translate("MessageText", "Red joker");
    if (code == kBlackJoker)
        return lower ? QCoreApplication::translate("MessageText", "black joker")
                     : QCoreApplication::translate("MessageText", "Black joker");
    const int block = blockOf(code);
    if (block == 0)
        return lower ? QCoreApplication::translate("MessageText", "card back") : QCoreApplication::translate("MessageText", "Card back");
    //: A card's name: %1 its rank, %2 its suit ("Queen of hearts", "10 of spades").
    return QCoreApplication::translate("MessageText", "%1 of %2").arg(rankWord(code - block, lower), suitOfCard(block));
}

} // namespace

QString cardText(int code)
{
    return fullName(code, false);
}

QString lowerCardText(int code)
{
    return fullName(code, true);
}

// The form for narrow places: rank and suit sign, such as "Q♥" or "10♠". Jokers have no sign and
// keep their words, always in small letters; a card back is "?" and not the words fullName gives.
QString shortCardText(int code)
{
    if (code == kRedJoker)
        return QCoreApplication::translate("MessageText", "red joker");
    if (code == kBlackJoker)
        return QCoreApplication::translate("MessageText", "black joker");
    const int block = blockOf(code);
    if (block == 0)
        return QStringLiteral("?");
    const char* suit = block == kDiamonds ? "\u2666" : block == kSpades ? "\u2660" : block == kHearts ? "\u2665" : "\u2663";
    // The signs lie outside Latin-1, so they are decoded as UTF-8 before they are joined to the
    // rank.
    return shortRank(code - block) + QString::fromUtf8(suit);
}

// Takes a bid's suit number, 0 to 4, and not a card's block: 0 is no trumps here, but a card back
// in fullName. A number outside the range gives an empty text, and contractCaption then shows the
// level with nothing after it.
QString suitText(int suit)
{
    switch (suit) {
    case 0:
        return QCoreApplication::translate("MessageText", "no trumps");
    case 1:
        return QCoreApplication::translate("MessageText", "heart");
    case 2:
        return QCoreApplication::translate("MessageText", "diamond");
    case 3:
        return QCoreApplication::translate("MessageText", "club");
    case 4:
        return QCoreApplication::translate("MessageText", "spade");
    default:
        return {};
    }
}

QString contractCaption(int level, int suit)
{
    //: A contract: %1 the tricks bid, %2 the trump ("7 heart", "6 no trumps").
    return QCoreApplication::translate("MessageText", "%1 %2", "contract").arg(level).arg(suitText(suit));
}

QString messageText(const Message& m)
{
    // Made before the switch because several cases use it; the others ignore it, whatever level
    // and suit hold.
    const QString contract = contractCaption(m.level, m.suit);
    switch (m.what) {
    case Say::Nothing:
        return {};
    // The context "Table" and the exact English words are the key of the lookup. A sentence
    // reworded where the table says it must be reworded in kSentences too, or it appears in
    // English in every language.
    case Say::Text:
        // A sentence of the table's own (a failure's reason): translated when it is one we
        // know, else shown as it came.
        return QCoreApplication::translate("Table", m.name.c_str());
    case Say::YouCant:
        return QCoreApplication::translate("MessageText", "You can't !");
    case Say::Wait:
        return QCoreApplication::translate("MessageText", "Wait...");
    case Say::Dealing:
        return QCoreApplication::translate("MessageText", "Dealing cards...");
    case Say::WaitBid:
        return QCoreApplication::translate("MessageText", "Wait while %1 bids.").arg(name(m.name));
    case Say::WaitDiscard:
        return QCoreApplication::translate("MessageText", "Wait while %1 discards.").arg(name(m.name));
    // The two texts differ only in the full stop, yet each is a source text of its own and needs
    // its own translation.
    case Say::ChooseDiscards:
        return m.flag ? QCoreApplication::translate("MessageText", "Choose 6 cards to discard.")
                      : QCoreApplication::translate("MessageText", "Choose 6 cards to discard");
    // The number takes the place of %n and also picks the plural form in the translation, so it
    // has to go through translate and not through arg.
    case Say::ChooseMore:
        return QCoreApplication::translate("MessageText", "Choose %n cards to discard", nullptr, m.number);
    // The flag tells who scored: set for the user, clear for the opponent, who speaks as "I".
    case Say::Won:
        return m.flag ? QCoreApplication::translate("MessageText", "You won %n points.", nullptr, m.number)
                      : QCoreApplication::translate("MessageText", "I won %n points.", nullptr, m.number);
    case Say::Passes:
        return QCoreApplication::translate("MessageText", "%1 passes.").arg(name(m.name));
    case Say::Bids:
        // The two-argument arg fills both places in one pass. With two chained calls, a player
        // called "%2" would have the contract put into the name.
        return QCoreApplication::translate("MessageText", "%1 bids %2.").arg(name(m.name), contract);
    case Say::HintsComputerOnly:
        return QCoreApplication::translate("MessageText", "Hints are for games against the computer.");
    case Say::HintPass:
        return QCoreApplication::translate("MessageText", "Hint: pass");
    // The flag marks a bid the player is forced to make; the advice is the same, with a warning
    // added. Without it the text reads like "Hint: 7 heart, about 7.3 of the 10 tricks".
    case Say::HintBid:
        return m.flag ? QCoreApplication::translate("MessageText", "Hint: %1, %2; you must bid, and no contract is likely to make")
                            .arg(contract, tricksText(m.estimate))
                      : QCoreApplication::translate("MessageText", "Hint: %1, %2").arg(contract, tricksText(m.estimate));
    // The flag picks the style: full names set as a sentence, or short ones with spaces between,
    // such as "4♥ J♣".
    case Say::HintDiscard: {
        QStringList names;
        for (int card : m.cards)
            names << (m.flag ? lowerCardText(card) : shortCardText(card));
        QString list;
        // In the sentence form one card stands alone, two give "a and b", three give "a, b and c".
        // The test for the first card must come before the one for the last, since a single card
        // is both and would otherwise begin with " and ". No cards give an empty list.
        if (!m.flag)
            list = names.join(QLatin1Char(' '));
        else
            for (qsizetype i = 0; i < names.size(); ++i)
                list += (i == 0 ? QString() : i + 1 == names.size() ? QCoreApplication::translate("MessageText", " and ") : QStringLiteral(", ")) +
                        names[i];
        return QCoreApplication::translate("MessageText", "Hint: discard %1, %2").arg(list, tricksText(m.estimate));
    }
    case Say::HintCard:
        return QCoreApplication::translate("MessageText", "Hint: %1, %2").arg(lowerCardText(m.card), tricksText(m.estimate));
    case Say::AcceptsClaim:
        return QCoreApplication::translate("MessageText", "%1 accepts your claim.").arg(name(m.name));
    case Say::ClaimsRest:
        return QCoreApplication::translate("MessageText", "%1 claims the rest.").arg(name(m.name));
    // translate has put in the number before arg adds the name, so a "%n" inside a name stays as
    // it is.
    case Say::RefusesClaim:
        // English says "1 trick" and "2 tricks": a source text for each, plural forms in both.
        return (m.number == 1
                    ? QCoreApplication::translate("MessageText", "%1 refuses the claim: it can still take %n trick.", nullptr, m.number)
                    : QCoreApplication::translate("MessageText", "%1 refuses the claim: it can still take %n tricks.", nullptr, m.number))
            .arg(name(m.name));
    case Say::NameContract:
        //: A name with the contract it holds, under it on the table.
        return QCoreApplication::translate("MessageText", "%1 - %2").arg(name(m.name), contract);
    case Say::WordPassed:
        return QCoreApplication::translate("MessageText", "Passed");
    case Say::WordBid:
        return QCoreApplication::translate("MessageText", "Bid %1").arg(contract);
    case Say::ToMake:
        return QCoreApplication::translate("MessageText", "%n to make", nullptr, m.number);
    case Say::ToDefeat:
        return QCoreApplication::translate("MessageText", "%n to defeat", nullptr, m.number);
    // The fields have special uses here: `card` is no card but the points printed after the plus
    // sign, and `number` is the count of tricks. With name Ann, 7 heart, number 8, otherName Bob
    // and card 20, the lines after the heading are "Ann 7 heart,", "8 tricks," and "Bob +20". The
    // points are made into a string first because the arg that fills all places at once takes only
    // strings.
    case Say::LastHand:
        //: Each item on a line of its own, so that the narrow column breaks between items.
        return (m.number == 1 ? QCoreApplication::translate("MessageText", "Last hand:\n%1 %2,\n%n trick,\n%3 +%4", nullptr, m.number)
                              : QCoreApplication::translate("MessageText", "Last hand:\n%1 %2,\n%n tricks,\n%3 +%4", nullptr, m.number))
            .arg(name(m.name), contract, name(m.otherName), QString::number(m.card));
    case Say::BravoYouWon:
        return QCoreApplication::translate("MessageText", "Bravo ! You won !");
    case Say::YeahIWon:
        return QCoreApplication::translate("MessageText", "Yeah ! I won !");
    case Say::PlayAnother:
        return QCoreApplication::translate("MessageText", "Play another match ?");
    // Before the opponent's name came over the connection, the sentence says "the other
    // player" in full: a language may need that in another case than a name.
    case Say::PlayAnotherWith:
        return m.name.empty() ? QCoreApplication::translate("MessageText", "Play another match with the other player ?")
                              : QCoreApplication::translate("MessageText", "Play another match with %1 ?").arg(name(m.name));
    case Say::LeaveWith:
        return m.name.empty() ? QCoreApplication::translate("MessageText", "Leave the match with the other player ?")
                              : QCoreApplication::translate("MessageText", "Leave the match with %1 ?").arg(name(m.name));
    case Say::Left:
        return m.name.empty() ? QCoreApplication::translate("MessageText", "the other player left.")
                              : QCoreApplication::translate("MessageText", "%1 left.").arg(name(m.name));
    case Say::AreYouSure:
        return QCoreApplication::translate("MessageText", "Are you sure ?");
    case Say::RulesCheckWarning:
        return QCoreApplication::translate("MessageText",
                                           "This option does not work perfectly. Some bugs can occur.\n\n"
                                           "If you try to play a card and the message 'You can't !' appears, disable this option.\n\n"
                                           "Sorry.");
    // The source text has an accented letter and translate reads it as UTF-8, so this file must
    // stay in that encoding.
    case Say::TransmissionError:
        return QCoreApplication::translate("MessageText", "Erreur%1 de transmission de données entre les 2 ordinateurs.")
            .arg(m.number);
    }
    // Reached by a kind that has no case above. The switch has no default, which lets a compiler
    // warn when a new Say value is left out.
    return {};
}

// Only this exact title is looked up; any other one is shown as given.
QString titleText(const std::string& title)
{
    if (title == "Fatal Error")
        return QCoreApplication::translate("MessageText", "Fatal Error");
    return QString::fromStdString(title);
}

// The comparison guards against a message left over from an earlier caption. If the caption is now
// "Ann" while the message still says "Ann passes.", the two differ and "Ann" is shown. It also
// means that a change to the wording in englishText alone is harmless here, but a caption built in
// other words than englishText's is never translated.
QString labelText(const Label& label)
{
    // A caption set without its message (a name, a number) is shown as it is.
    if (label.message.what == Say::Nothing || englishText(label.message) != label.caption)
        return QString::fromStdString(label.caption);
    return messageText(label.message);
}

// The same rule for the other pair, `spoken` and `description`. Each pair is compared by itself,
// so a label can show a translated caption while its description falls back to the stored text, or
// the other way round.
QString spokenText(const Label& label)
{
    if (label.spoken.what == Say::Nothing || englishText(label.spoken) != label.description)
        return QString::fromStdString(label.description);
    return messageText(label.spoken);
}

} // namespace orvane
