// Which installed decks may give the faces: small decks of our own in a temporary folder, some
// whole and some lacking a card or unreadable; the art's fallback when a chosen deck goes; and
// the faces' dialog with a sample of each deck.
#include "rules/cards.h"
#include "ui/cardart.h"
#include "ui/facedecks.h"
#include "ui/facedialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace orvane {
namespace {

// An SVG with one coloured rectangle for each element name given; `shade` tells two apart.
QByteArray svgOf(const QStringList& elements, int shade = 0)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"710\" height=\"960\">\n";
    int k = 0;
    for (const QString& id : elements) {
        svg += QStringLiteral("<rect id=\"%1\" x=\"%2\" y=\"0\" width=\"10\" height=\"10\" fill=\"#%3\"/>\n")
                   .arg(id)
                   .arg(k * 10)
                   .arg(0x101010 * ((k + shade) % 15) + 0x102030, 6, 16, QLatin1Char('0'))
                   .toUtf8();
        ++k;
    }
    return svg + "</svg>\n";
}

QStringList everyCard()
{
    QStringList names;
    for (int code = kFirstCode; code <= kLastCode; ++code)
        names << CardArt::elementName(code);
    return names;
}

QStringList everyCardBut(const QString& missing)
{
    QStringList names = everyCard();
    names.removeAll(missing);
    return names;
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct DeckCase {
    const char* folder;
    const char* index; // the index.desktop, or null for none
    const char* svgName;
    QByteArray svg;
    const char* offeredAs; // the name it is offered under, or null when it is not offered
};

// One table of decks in one root: only those with all 46 cards are offered, by name.
TEST(FaceDecks, OnlyDecksWithEveryCardAreOffered)
{
    const DeckCase cases[] = {
        {"svg-whole", "[KDE Backdeck]\nName=Whole Deck\nSVG=whole.svg\n", "whole.svg", svgOf(everyCard()), "Whole Deck"},
        {"svg-unnamed", nullptr, "unnamed.svg", svgOf(everyCard() << "back"), "svg-unnamed"},
        // A deck without its jokers (or one of them) borrows both from a whole deck.
        {"svg-no-red-joker", "[KDE Backdeck]\nName=No Red Joker\n", "a.svg", svgOf(everyCardBut("red_joker")), "No Red Joker"},
        {"svg-no-black-joker", "[KDE Backdeck]\nName=No Black Joker\n", "a.svg", svgOf(everyCardBut("black_joker")), "No Black Joker"},
        {"svg-no-four", "[KDE Backdeck]\nName=No Four\n", "a.svg", svgOf(everyCardBut("4_club")), nullptr},
        {"svg-no-ace", "[KDE Backdeck]\nName=No Ace\n", "a.svg", svgOf(everyCardBut("1_heart")), nullptr},
        {"svg-garbage", "[KDE Backdeck]\nName=Garbage\n", "a.svg", "this is no picture", nullptr},
        {"svg-empty", "[KDE Backdeck]\nName=Empty\n", "a.svg", QByteArray(), nullptr},
        // The index names a file that is not there: the folder's own SVG is read instead.
        {"svg-misnamed", "[KDE Backdeck]\nName=Misnamed\nSVG=gone.svgz\n", "real.svg", svgOf(everyCard()), "Misnamed"},
        // Not a deck folder at all, however whole its picture.
        {"other-whole", "[KDE Backdeck]\nName=Other\n", "a.svg", svgOf(everyCard()), nullptr},
    };
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const DeckCase& c : cases) {
        const QDir dir(root.filePath(QString::fromLatin1(c.folder)));
        if (c.index)
            write(dir.filePath("index.desktop"), c.index);
        write(dir.filePath(QString::fromLatin1(c.svgName)), c.svg);
    }
    QDir(root.path()).mkdir("svg-no-picture");

    std::set<std::string> offered;
    for (const FaceDeck& deck : completeFaceDecks({root.path()})) {
        offered.insert(deck.name.toStdString());
        EXPECT_TRUE(QFileInfo::exists(deck.file)) << deck.name.toStdString();
        EXPECT_TRUE(readCompleteDeck(deck.folder, nullptr, {root.path()})) << deck.name.toStdString();
        const bool borrows = deck.name.startsWith("No ");
        // From the first whole deck by folder: svg-misnamed.
        EXPECT_EQ(deck.jokersName, borrows ? QString("Misnamed") : QString()) << deck.name.toStdString();
    }
    std::set<std::string> expected;
    for (const DeckCase& c : cases)
        if (c.offeredAs)
            expected.insert(c.offeredAs);
    EXPECT_EQ(offered, expected);
    // The folder's name only decides where decks are looked for, not what a deck holds.
    for (const DeckCase& c : cases) {
        const bool whole = c.offeredAs != nullptr || QByteArray(c.folder) == "other-whole";
        EXPECT_EQ(readCompleteDeck(root.filePath(QString::fromLatin1(c.folder)), nullptr, {root.path()}), whole) << c.folder;
    }
}

// With no deck to lend them, a deck without jokers is not offered: the table would lack two cards.
TEST(FaceDecks, WithoutALenderADeckWithoutJokersIsNotOffered)
{
    QTemporaryDir root;
    write(QDir(root.path()).filePath("svg-bare/bare.svg"), svgOf(everyCardBut("red_joker"), 7));
    EXPECT_TRUE(completeFaceDecks({root.path()}).empty());
    write(QDir(root.path()).filePath("svg-lender/lender.svg"), svgOf(everyCard()));
    const std::vector<FaceDeck> decks = completeFaceDecks({root.path()});
    ASSERT_EQ(decks.size(), 2u);
    EXPECT_EQ(decks[0].name, "svg-bare");
    EXPECT_EQ(decks[0].jokersName, "svg-lender");
    EXPECT_EQ(decks[0].jokersFile, QDir(root.path()).filePath("svg-lender/lender.svg"));

    // The art draws the jokers from the lender, the rest from the deck chosen.
    CardArt art(root.path());
    art.preferFaceDeck(decks[0].folder);
    ASSERT_EQ(art.faceDeck(), decks[0].folder) << art.notice().toStdString();
    CardArt lender(root.path());
    lender.preferFaceDeck(decks[1].folder);
    const QSize size(71, 96);
    EXPECT_EQ(art.face(kRedJoker, size, 1).toImage(), lender.face(kRedJoker, size, 1).toImage());
    EXPECT_EQ(art.face(kBlackJoker, size, 1).toImage(), lender.face(kBlackJoker, size, 1).toImage());
    EXPECT_NE(art.face(144, size, 1).toImage(), lender.face(144, size, 1).toImage());

    FaceDeckDialog dialog(decks, QString());
    EXPECT_EQ(dialog.deckButton(0)->text(), "svg-bare\njokers from svg-lender");
    EXPECT_EQ(dialog.deckButton(1)->text(), "svg-lender");
}

// A deck installed in two places is offered once.
TEST(FaceDecks, ADeckInTwoRootsIsOfferedOnce)
{
    QTemporaryDir first;
    QTemporaryDir second;
    for (const QTemporaryDir* root : {&first, &second})
        write(QDir(root->path()).filePath("svg-whole/whole.svg"), svgOf(everyCard()));
    const std::vector<FaceDeck> decks = completeFaceDecks({first.path(), second.path()});
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_TRUE(decks[0].folder.startsWith(first.path()));
}

// The art draws from the deck chosen; a deck that has gone since leaves the default, with a word.
TEST(FaceDecks, TheArtFollowsTheChoiceAndFallsBackWhenTheDeckGoes)
{
    QTemporaryDir root;
    write(QDir(root.path()).filePath("svg-plain/plain.svg"), svgOf(everyCard()));
    write(QDir(root.path()).filePath("svg-other/other.svg"), svgOf(everyCard()));
    const QString plain = QDir(root.path()).filePath("svg-plain");
    const QString other = QDir(root.path()).filePath("svg-other");

    CardArt art(root.path());
    art.preferFaceDeck(other);
    EXPECT_TRUE(art.ok());
    EXPECT_EQ(art.faceDeck(), other);
    EXPECT_TRUE(art.notice().isEmpty());
    art.preferFaceDeck(plain); // after the first read as well
    EXPECT_EQ(art.faceDeck(), plain);

    QDir(plain).removeRecursively();
    CardArt later(root.path());
    later.preferFaceDeck(plain);
    EXPECT_TRUE(later.ok());
    EXPECT_FALSE(later.faceDeck().isEmpty());
    EXPECT_NE(later.faceDeck(), plain);
    EXPECT_TRUE(later.notice().contains(QDir::toNativeSeparators(plain))) << later.notice().toStdString();
    EXPECT_FALSE(later.face(133, QSize(71, 96), 1).isNull());
}

// One button per deck, named and shown by its sample; the deck in use is checked at first.
TEST(FaceDecks, TheDialogShowsEachDeckBySample)
{
    QTemporaryDir root;
    write(QDir(root.path()).filePath("svg-a/a.svg"), svgOf(everyCard()));
    write(QDir(root.path()).filePath("svg-b/b.svg"), svgOf(everyCard()));
    const std::vector<FaceDeck> decks = completeFaceDecks({root.path()});
    ASSERT_EQ(decks.size(), 2u);
    FaceDeckDialog dialog(decks, decks[1].folder);
    ASSERT_EQ(dialog.deckCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QAbstractButton* button = dialog.deckButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), decks[static_cast<std::size_t>(i)].name);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->isChecked(), i == 1);
    }
    EXPECT_EQ(dialog.chosen(), decks[1].folder);
    dialog.deckButton(0)->click();
    EXPECT_EQ(dialog.chosen(), decks[0].folder);
    const QImage sample = deckSample(decks[0], QSize(71, 96), 2).toImage();
    EXPECT_EQ(sample.size(), QSize(142, 192));
}

} // namespace
} // namespace orvane
