// The window's words for the table's messages: with no translation they are exactly the
// program's English, for every kind of message; with French or German loaded, the cards, the
// contracts and the counts read as a player of that language says them.
#include "app/language.h"
#include "translated.h"
#include "game/message.h"
#include "rules/cards.h"
#include "ui/messagetext.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

std::vector<Message> everyKind()
{
    const int queenOfHearts = kHearts + 8;
    std::vector<Message> all;
    for (int say = static_cast<int>(Say::Nothing); say <= static_cast<int>(Say::TransmissionError); ++say) {
        for (int number : {1, 3}) {
            for (bool flag : {false, true}) {
                Message m{.what = static_cast<Say>(say), .name = "Ann", .otherName = "Computer", .number = number,
                          .level = 7, .suit = 1, .card = queenOfHearts, .cards = {queenOfHearts, kRedJoker, kSpades + 6},
                          .estimate = 7.25, .flag = flag};
                all.push_back(m);
                m.name.clear(); // a peer's name not known yet
                all.push_back(m);
            }
        }
    }
    return all;
}

TEST(MessageText, WithoutATranslationEveryMessageIsTheProgramsEnglish)
{
    for (const Message& m : everyKind())
        EXPECT_EQ(messageText(m).toStdString(), englishText(m)) << static_cast<int>(m.what);
    EXPECT_EQ(cardText(kHearts + 8).toStdString(), cardName(kHearts + 8));
    EXPECT_EQ(cardText(kBlackJoker).toStdString(), cardName(kBlackJoker));
    EXPECT_EQ(shortCardText(kSpades + 6).toStdString(), shortCardName(kSpades + 6));
}

using testing::Translated;

TEST(MessageText, FrenchAndGermanSayItAsTheirPlayersDo)
{
    const int queenOfHearts = kHearts + 8;
    {
        Translated french(QStringLiteral("fr"));
        ASSERT_TRUE(french.loaded());
        EXPECT_EQ(cardText(queenOfHearts), QStringLiteral("Dame de c\u0153ur"));
        EXPECT_EQ(contractCaption(7, 0), QStringLiteral("7 sans atout"));
        EXPECT_EQ(messageText({.what = Say::ChooseMore, .number = 1}), QStringLiteral("Choisissez encore 1 carte \u00e0 \u00e9carter"));
        EXPECT_EQ(messageText({.what = Say::ChooseMore, .number = 4}), QStringLiteral("Choisissez encore 4 cartes \u00e0 \u00e9carter"));
        EXPECT_EQ(messageText({.what = Say::Bids, .name = "Ann", .level = 8, .suit = 1}), QStringLiteral("Ann annonce 8 c\u0153urs."));
        // A name that looks like a placeholder is shown as it is.
        EXPECT_EQ(messageText({.what = Say::LastHand, .name = "%4", .otherName = "%1", .number = 1, .level = 6, .suit = 2, .card = 80}),
                  QStringLiteral("Derni\u00e8re donne\u00a0:\n%4 6 carreaux,\n1 pli,\n%1 +80"));
    }
    {
        Translated german(QStringLiteral("de"));
        ASSERT_TRUE(german.loaded());
        EXPECT_EQ(cardText(queenOfHearts), QStringLiteral("Herz Dame"));
        EXPECT_EQ(shortCardText(kClubs + 7), QStringLiteral("B\u2663"));
        EXPECT_EQ(messageText({.what = Say::ToDefeat, .number = 1}), QStringLiteral("1 Stich zum Fall"));
        EXPECT_EQ(messageText({.what = Say::Won, .number = 120, .flag = true}), QStringLiteral("Sie haben 120 Punkte gewonnen."));
    }
    // Taken away, English again.
    EXPECT_EQ(cardText(queenOfHearts), QStringLiteral("Queen of hearts"));
}

} // namespace
} // namespace orvane
