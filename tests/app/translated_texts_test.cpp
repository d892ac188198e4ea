// Texts beside the table's messages, in French and German: the command line's help and
// complaints, the network dialog's addresses, a peer that left, the review's lines and labels,
// and the bid dialog, which keeps its English size for the longer words. With no translation
// each is the program's English.
#include "ai/review.h"
#include "app/commandline.h"
#include "app/reviewwindow.h"
#include "game/ports.h"
#include "net/addresses.h"
#include "played.h"
#include "translated.h"
#include "ui/biddialog.h"
#include "ui/cardart.h"
#include "ui/messagetext.h"

#include <QHostAddress>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::Translated;

TEST(TranslatedTexts, TheCommandLineSpeaksThePlayersLanguage)
{
    const QStringList portAlone{QStringLiteral("orvane"), QStringLiteral("--port"), QStringLiteral("3")};
    const QStringList help{QStringLiteral("orvane"), QStringLiteral("--help")};
    EXPECT_EQ(parseCommandLine(portAlone).text, "orvane: --host, --connect, --name and --port go with --bot. See orvane --help.\n");
    {
        Translated german(QStringLiteral("de"));
        ASSERT_TRUE(german.loaded());
        EXPECT_EQ(parseCommandLine(portAlone).text,
                  QString::fromUtf8("orvane: --host, --connect, --name und --port gehören zu --bot. Siehe orvane --help.\n"));
        const QString text = parseCommandLine(help).text;
        EXPECT_TRUE(text.startsWith("Aufruf: orvane [Optionen]\n")) << text.toStdString();
        EXPECT_TRUE(text.contains("--settings <DATEI>")) << text.toStdString();
    }
    {
        Translated french(QStringLiteral("fr"));
        ASSERT_TRUE(french.loaded());
        EXPECT_TRUE(parseCommandLine(help).text.contains(QString::fromUtf8("Afficher cette aide et s'arrêter.")));
    }
}

TEST(TranslatedTexts, AddressesAndAPlayerWhoLeft)
{
    const QList<QHostAddress> two{QHostAddress(QStringLiteral("192.168.1.20")), QHostAddress(QStringLiteral("11.22.33.4"))};
    EXPECT_EQ(describedAddresses(two), (QStringList{"192.168.1.20 (home only)", "11.22.33.4 (public)"}));
    const PeerError left(Message{.what = Say::Left, .name = "Ann"});
    EXPECT_STREQ(left.what(), "Ann left."); // the logs' and the tests' English
    EXPECT_EQ(PeerError("The other player spoke out of turn.").said(),
              (Message{.what = Say::Text, .name = "The other player spoke out of turn."}));

    Translated french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    EXPECT_EQ(describedAddresses(two),
              (QStringList{QString::fromUtf8("192.168.1.20 (réseau local seulement)"), "11.22.33.4 (publique)"}));
    EXPECT_EQ(messageText(left.said()), QString::fromUtf8("Ann a quitté la partie."));
    EXPECT_EQ(messageText(PeerError(Message{.what = Say::Left}).said()), QString::fromUtf8("L'autre joueur a quitté la partie."));
}

// A hand whose discard the review judges: its lines, from the discard to the last trick, and
// the labels' descriptions are all German.
TEST(TranslatedTexts, TheReviewSaysItsLinesInGerman)
{
    const Match match = testing::playedMatch(61);
    int judged = -1;
    for (std::size_t i = 0; i < match.hands().size() && judged < 0; ++i)
        if (reviewHand(match.hands()[i]).discard)
            judged = static_cast<int>(i);
    ASSERT_GE(judged, 0);
    CardArt art;
    {
        // In English the window words the discard exactly as the review does.
        ReviewWindow window(art);
        window.review(match.hands(), QStringLiteral("Ann"), QStringLiteral("Computer"));
        window.showHand(judged);
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("reviewLine"))->text(),
                  QString::fromStdString(reviewHand(match.hands()[static_cast<std::size_t>(judged)]).discardLine) +
                      " Right arrow: the next trick.");
    }

    Translated german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    ReviewWindow window(art);
    window.review(match.hands(), QStringLiteral("Ann"), QStringLiteral("Computer"));
    window.showHand(judged);
    const QRegularExpression english(QStringLiteral("\\b(the|cost|kept|tricks?|discard|instead|made|and|of)\\b"));
    const auto* line = window.findChild<QLabel*>(QStringLiteral("reviewLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().startsWith(QString::fromUtf8("Das Drücken "))) << line->text().toStdString();
    for (int step = 0; step <= 10; ++step) {
        window.showStep(step);
        EXPECT_FALSE(line->text().isEmpty()) << step;
        EXPECT_FALSE(english.match(line->text()).hasMatch()) << line->text().toStdString();
    }
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Stich 10: ")));
    for (const QLabel* l : window.findChildren<QLabel*>())
        EXPECT_FALSE(english.match(l->accessibleDescription()).hasMatch()) << l->accessibleDescription().toStdString();
}

// The contracts' longer words fit in the English dialog: it covers no more of the table, and
// no column runs into the next.
TEST(TranslatedTexts, TheBidDialogKeepsItsSizeForLongerWords)
{
    const QSize english = BidDialog().size();
    for (const char* code : {"fr", "de"}) {
        SCOPED_TRACE(code);
        Translated language(QString::fromLatin1(code));
        ASSERT_TRUE(language.loaded());
        BidDialog dialog;
        EXPECT_EQ(dialog.size(), english);
        for (int n = 1; n <= 10; ++n) {
            const auto* option = dialog.findChild<QRadioButton*>(QStringLiteral("bidOption%1").arg(n));
            const auto* right = dialog.findChild<QRadioButton*>(QStringLiteral("bidOption%1").arg(n + 5));
            ASSERT_TRUE(option && right);
            EXPECT_LE(option->geometry().right(), right->geometry().left()) << option->text().toStdString();
            EXPECT_GE(option->width(), QFontMetrics(option->font()).horizontalAdvance(option->text()));
        }
    }
}

} // namespace
} // namespace orvane
