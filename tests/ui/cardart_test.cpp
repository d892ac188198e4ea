// Card art: the installed deck's faces for all 46 codes, the 32 back designs, what a
// missing or incomplete deck says, and the loading of an imported back picture.
#include "rules/cards.h"
#include "ui/backs.h"
#include "ui/cardart.h"
#include "ui/facedecks.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvane;

namespace {

// The share of pixels that are not see-through: a card is drawn, not blank.
double opaqueShare(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 opaque = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            opaque += qAlpha(argb.pixel(x, y)) > 200;
    return double(opaque) / double(argb.width() * argb.height());
}

// Mean difference per channel (0..255) between two pictures of one size.
double difference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return double(sum) / (4.0 * x.width() * x.height());
}

QByteArray bytesOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(argb.constBits()), argb.sizeInBytes());
}

// Each of the 32 designs must be told apart at a glance: a mean difference of this much per
// channel is far more than two near-copies would give.
constexpr double kDistinct = 12.0;

void expectAllDistinct(const std::vector<QImage>& backs)
{
    for (std::size_t i = 0; i < backs.size(); ++i)
        for (std::size_t j = i + 1; j < backs.size(); ++j)
            EXPECT_GT(difference(backs[i], backs[j]), kDistinct) << "designs " << i + 1 << " and " << j + 1;
}

// A deck folder of plain rectangles named like the KDE decks' elements.
void writeDeck(const QString& folder, bool withJokers, const QString& svgBody = {})
{
    QDir().mkpath(folder);
    QFile index(folder + "/index.desktop");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[KDE Backdeck]\nName=Test\nSVG=test.svg\n");
    QString svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"100\">";
    if (svgBody.isEmpty()) {
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            if (isJoker(code) && !withJokers)
                continue;
            svg += QString("<rect id=\"%1\" x=\"%2\" y=\"0\" width=\"20\" height=\"28\" fill=\"#%3\"/>")
                       .arg(CardArt::elementName(code))
                       .arg((code - kFirstCode) * 21)
                       .arg(code * 5000 % 0xffffff, 6, 16, QChar('0'));
        }
        svg += "</svg>";
    } else {
        svg = svgBody;
    }
    QFile file(folder + "/test.svg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(svg.toUtf8());
}

} // namespace

TEST(CardArt, ElementNamesFollowTheDeck)
{
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {101, "4_diamond"}, {106, "9_diamond"}, {107, "10_diamond"}, {108, "jack_diamond"}, {111, "1_diamond"},
        {112, "4_spade"},   {119, "jack_spade"}, {120, "queen_spade"}, {122, "1_spade"},    {123, "4_heart"},
        {130, "jack_heart"}, {131, "queen_heart"}, {132, "king_heart"}, {134, "4_club"},    {143, "king_club"},
        {144, "1_club"},    {145, "red_joker"},  {146, "black_joker"}, {100, ""},            {147, ""},
        {0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardArt::elementName(c.code), QString(c.name)) << c.code;
}

TEST(CardArt, InstalledDeckDrawsEveryCardAtBothRatios)
{
    CardArt art;
    ASSERT_TRUE(art.ok()) << art.error().toStdString();
    EXPECT_TRUE(art.error().isEmpty());
    QSet<QByteArray> seen;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const QPixmap one = art.face(code, QSize(71, 96), 1);
        ASSERT_FALSE(one.isNull()) << code;
        EXPECT_EQ(one.size(), QSize(71, 96));
        EXPECT_GT(opaqueShare(one.toImage()), 0.8) << code;
        seen.insert(bytesOf(one.toImage()));

        const QPixmap two = art.face(code, QSize(71, 96), 2);
        EXPECT_EQ(two.size(), QSize(142, 192)) << code;
        EXPECT_EQ(two.devicePixelRatio(), 2.0);
        EXPECT_EQ(two.deviceIndependentSize(), QSizeF(71, 96));
        EXPECT_GT(opaqueShare(two.toImage()), 0.8) << code;
    }
    EXPECT_EQ(seen.size(), kCardCount) << "two codes show the same picture";
    EXPECT_EQ(art.face(123, QSize(71, 96), 1).cacheKey(), art.face(123, QSize(71, 96), 1).cacheKey());
    EXPECT_TRUE(art.face(147, QSize(71, 96), 1).isNull());
}

// Every face of every deck offered, its jokers perhaps borrowed: nothing is painted outside the
// card's rounded rectangle (no piece of a neighbouring drawing, no shadow, no square corner),
// and the card is painted inside it.
TEST(CardArt, EveryOfferedDeckPaintsItsFacesInsideTheCard)
{
    const std::vector<FaceDeck> decks = completeFaceDecks(systemDeckRoots());
    if (decks.empty())
        GTEST_SKIP() << "no complete card deck is installed";
    const QSize size(71, 96);
    QImage inside(size, QImage::Format_ARGB32_Premultiplied);
    inside.fill(Qt::transparent);
    {
        QPainter p(&inside);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(cardOutline(QRectF(QPointF(0, 0), QSizeF(size))), Qt::black);
    }
    for (const FaceDeck& deck : decks) {
        SCOPED_TRACE(deck.name.toStdString());
        CardArt art;
        art.preferFaceDeck(deck.folder);
        ASSERT_EQ(art.faceDeck(), deck.folder) << art.notice().toStdString();
        for (int code = kFirstCode; code <= kLastCode; ++code) {
            const QImage face = art.face(code, size, 1).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            int outside = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (qAlpha(inside.pixel(x, y)) == 0 && qAlpha(face.pixel(x, y)) != 0)
                        ++outside;
            EXPECT_EQ(outside, 0) << CardArt::elementName(code).toStdString() << ": pixels painted outside the card";
            EXPECT_GT(opaqueShare(face), 0.5) << CardArt::elementName(code).toStdString(); // a deck may shape its cards
        }
    }
}

TEST(CardArt, ThirtyTwoBacksAreDrawnAndTellApart)
{
    CardArt art;
    std::vector<QImage> backs;
    for (int design = 1; design <= CardArt::kDesigns; ++design) {
        const QPixmap back = art.back(design, QSize(71, 96), 1);
        ASSERT_EQ(back.size(), QSize(71, 96)) << design;
        EXPECT_GT(opaqueShare(back.toImage()), 0.85) << design;
        EXPECT_EQ(art.back(design, QSize(71, 96), 2).size(), QSize(142, 192)) << design;
        backs.push_back(back.toImage());
    }
    expectAllDistinct(backs);
    EXPECT_EQ(bytesOf(art.back(0, QSize(71, 96), 1).toImage()), bytesOf(backs[0].copy())) << "out of range gives design 1";
    EXPECT_EQ(bytesOf(art.back(33, QSize(71, 96), 1).toImage()), bytesOf(backs[0].copy()));
}

TEST(CardArt, OurOwnBackDrawingsTellApartWithoutAnyDeck)
{
    std::vector<QImage> backs;
    for (int design = 1; design <= kBackDesignCount; ++design) {
        QImage image(71, 96, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintBackDesign(painter, QRectF(0, 0, 71, 96), design);
        painter.end();
        EXPECT_GT(opaqueShare(image), 0.85) << design;
        backs.push_back(image);
    }
    expectAllDistinct(backs);

    // With no deck at all the backs fall back on those drawings.
    QTemporaryDir empty;
    CardArt art(empty.path());
    for (int design = 1; design <= kBackDesignCount; ++design)
        EXPECT_LT(difference(art.back(design, QSize(71, 96), 1).toImage(), backs[std::size_t(design - 1)]), 1.0) << design;
}

TEST(CardArt, MissingDeckSaysWhatIsMissing)
{
    QTemporaryDir root;
    const QString nowhere = root.path() + "/nowhere";
    CardArt art(nowhere);
    EXPECT_FALSE(art.ok());
    EXPECT_TRUE(art.error().contains(nowhere)) << art.error().toStdString();
    EXPECT_TRUE(art.error().contains("kdegames-card-data-kf5"));
    // The table is never blank: a plain face stands in for each card.
    EXPECT_GT(opaqueShare(art.face(133, QSize(71, 96), 1).toImage()), 0.8);
    EXPECT_GT(opaqueShare(art.face(kRedJoker, QSize(71, 96), 2).toImage()), 0.8);
}

TEST(CardArt, IncompleteOrBrokenDeckNamesTheFault)
{
    QTemporaryDir root;
    writeDeck(root.path() + "/svg-nojokers", false);
    {
        CardArt art(root.path()); // a folder of decks
        EXPECT_FALSE(art.ok());
        EXPECT_TRUE(art.error().contains("red_joker, black_joker")) << art.error().toStdString();
        EXPECT_FALSE(art.error().contains("1_club"));
    }
    {
        CardArt art(root.path() + "/svg-nojokers"); // the deck folder itself
        EXPECT_FALSE(art.ok());
        EXPECT_TRUE(art.error().contains("red_joker"));
    }
    writeDeck(root.path() + "/svg-broken", true, "<svg this is not xml");
    CardArt broken(root.path() + "/svg-broken");
    EXPECT_FALSE(broken.ok());
    EXPECT_TRUE(broken.error().contains("cannot be read")) << broken.error().toStdString();
}

TEST(CardArt, CompleteDeckIsFoundBesideIncompleteOnes)
{
    QTemporaryDir root;
    writeDeck(root.path() + "/svg-a-nojokers", false);
    writeDeck(root.path() + "/svg-b-complete", true);
    CardArt art(root.path());
    ASSERT_TRUE(art.ok()) << art.error().toStdString();
    // The rectangle of the ace of hearts, stretched over the whole card.
    const QImage ace = art.face(133, QSize(20, 28), 1).toImage();
    EXPECT_EQ(ace.pixelColor(10, 14), QColor(QString("#%1").arg(133 * 5000 % 0xffffff, 6, 16, QChar('0'))));
}

TEST(BackPicture, LoadsAPictureOnceAndStretchesIt)
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath("small.bmp");
    QImage image(9, 5, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    ASSERT_TRUE(image.save(bmp, "BMP"));
    const QPixmap picture = loadBackPicture(bmp);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(9, 5));

    const QPixmap back = stretchedBack(picture, QSize(71, 96), 2);
    EXPECT_EQ(back.size(), QSize(142, 192));
    EXPECT_EQ(back.devicePixelRatio(), 2.0);
    EXPECT_EQ(back.toImage().pixelColor(70, 100), QColor(200, 30, 40));

    // A huge picture is shrunk on loading: it only ever covers a card.
    QImage big(3000, 200, QImage::Format_RGB32);
    big.fill(Qt::blue);
    ASSERT_TRUE(big.save(dir.filePath("big.bmp"), "BMP"));
    const QPixmap shrunk = loadBackPicture(dir.filePath("big.bmp"));
    EXPECT_LE(shrunk.width(), 71 * 4);
    EXPECT_EQ(shrunk.height(), 200);

    // A PNG or JPEG too large to decode whole within the decoder's memory limit (a panorama,
    // with the limit lowered here to keep the test small) is decoded at the shrunk size.
    QImage panorama(1600, 1200, QImage::Format_RGB32);
    panorama.fill(Qt::darkGreen);
    const int limit = QImageReader::allocationLimit();
    for (const char* format : {"PNG", "JPG"}) {
        SCOPED_TRACE(format);
        const QString file = dir.filePath(QStringLiteral("panorama.") + QString::fromLatin1(format).toLower());
        ASSERT_TRUE(panorama.save(file, format));
        QImageReader::setAllocationLimit(4); // megabytes; the whole picture needs 7.3
        QString why;
        const QPixmap read = loadBackPicture(file, &why);
        QImageReader::setAllocationLimit(limit);
        ASSERT_FALSE(read.isNull()) << why.toStdString();
        EXPECT_LE(read.width(), 71 * 4);
        EXPECT_LE(read.height(), 96 * 4);
    }
}

TEST(BackPicture, UnreadableFilesGiveNothingAndAReason)
{
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(dir.filePath("whole.bmp"), "BMP"));
    QFile whole(dir.filePath("whole.bmp"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bmp = whole.readAll();

    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"text.bmp", "this is a letter, not a picture\n"},
        {"empty.bmp", ""},
        {"cut.bmp", bmp.left(40)},
        {"header-only.bmp", bmp.left(14)},
    };
    for (const auto& c : cases) {
        QFile file(dir.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        QString why;
        EXPECT_TRUE(loadBackPicture(file.fileName(), &why).isNull()) << c.name;
        EXPECT_FALSE(why.isEmpty()) << c.name;
    }
    EXPECT_TRUE(loadBackPicture(dir.filePath("absent.bmp")).isNull());
}

// An SVG is drawn at a card's size whatever size it gives itself, and with its lengths in percent
// read as the SVG rules read them (Qt alone took "100%" for 100 units: on a 5000 x 5000 canvas
// a full-size rectangle drew as a speck in a corner and the backs vanished). One that draws
// nothing at all is refused as blank.
TEST(BackPicture, SvgIsDrawnAtTheCardsSizeAndBlankOnesAreRefused)
{
    const auto svg = [](const char* root, const char* body) {
        return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + root + ">" + body + "</svg>";
    };
    const struct {
        const char* name;
        QByteArray content;
        bool blank; // refused as a picture that shows nothing
    } cases[] = {
        {"percent-5000.svg", svg("width=\"5000\" height=\"5000\"", "<rect width=\"100%\" height=\"100%\" fill=\"red\"/>"), false},
        {"plain-5000.svg", svg("width=\"5000\" height=\"5000\"", "<rect width=\"5000\" height=\"5000\" fill=\"red\"/>"), false},
        {"viewbox-percent.svg", svg("viewBox=\"0 0 800 600\"", "<rect x=\"0%\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"red\"/>"), false},
        {"circle-percent.svg", svg("width=\"5000px\" height=\"5000px\"", "<circle cx=\"50%\" cy=\"50%\" r=\"80%\" fill=\"red\"/>"), false},
        {"tiny.svg", svg("width=\"4\" height=\"4\"", "<rect width=\"4\" height=\"4\" fill=\"red\"/>"), false},
        {"no-size.svg", svg("", "<g><rect width=\"100%\" height=\"100%\" fill=\"red\"/></g>"), false},
        {"empty.svg", svg("width=\"5000\" height=\"5000\"", ""), true},
        {"invisible.svg", svg("width=\"71\" height=\"96\"", "<rect width=\"71\" height=\"96\" fill=\"red\" opacity=\"0\"/>"), true},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(dir.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        QString why;
        bool blank = false;
        const QPixmap picture = loadBackPicture(file.fileName(), &why, &blank);
        EXPECT_EQ(blank, c.blank);
        if (c.blank) {
            EXPECT_TRUE(picture.isNull());
            EXPECT_FALSE(why.isEmpty());
            continue;
        }
        ASSERT_FALSE(picture.isNull()) << why.toStdString();
        EXPECT_EQ(picture.size(), QSize(71 * 4, 96 * 4));
        const QImage back = stretchedBack(picture, QSize(71, 96), 1).toImage();
        for (const QPoint p : {QPoint(35, 48), QPoint(3, 3), QPoint(67, 92)})
            EXPECT_EQ(back.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();
    }
    // A bitmap with nothing but transparent pixels is blank too; an opaque black one is not.
    for (const bool clear : {true, false}) {
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(clear ? QColor(Qt::transparent) : QColor(Qt::black));
        const QString file = dir.filePath(clear ? "clear.png" : "black.png");
        ASSERT_TRUE(image.save(file, "PNG"));
        bool blank = !clear;
        EXPECT_EQ(loadBackPicture(file, nullptr, &blank).isNull(), clear);
        EXPECT_EQ(blank, clear);
    }
}

TEST(Artwork, OurPicturesAreCompiledIn)
{
    initArtResources();
    for (const char* path : {kIconResource, kLocalTurnResource, kOpponentTurnResource, kArrowLeftResource, kArrowRightResource}) {
        QSvgRenderer svg{QString::fromLatin1(path)};
        EXPECT_TRUE(svg.isValid()) << path;
    }
}
