// The 32 card-back designs, a picture imported by the user for the backs, and the paths
// of our own artwork compiled in as resources.
#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

#include <chrono>

class QPainter;

namespace orvane {

constexpr int kBackDesignCount = 32;
constexpr int kStartBackDesign = 1; // the back every back picture shows at start-up

// Our own drawing of a back design (1..32; anything else draws design 1), filling `rect`
// with a rounded card: the corners outside it stay untouched. Pure vector work, so it is
// sharp at any size; it never needs an installed deck.
void paintBackDesign(QPainter& painter, const QRectF& rect, int design);

// The installed card deck (folder name under a carddecks folder, e.g. "svg-standard")
// whose `back` picture a design shows when that deck is installed, or empty for a design
// that is only our own drawing. CardArt::back falls back on paintBackDesign otherwise.
QString deckBackOf(int design);

// The size of a design's picture in the chooser, in logical pixels: 71 x 96, but design 29
// has always been one row shorter.
QSize backPictureSize(int design);

// The largest picture file the backs take; anything larger is refused unread.
constexpr qint64 kLargestBackFile = 64LL * 1024 * 1024;
// How long the window waits for a picture file to be read and decoded before it gives up:
// a file on a stalled network share must not freeze it.
constexpr int kBackReadLimitMs = 5000;

// Why `file` can hold no picture for the backs, from what the file system says of it before
// anything opens it: it is missing, is not a regular file (a folder, a pipe, a device), or is
// larger than kLargestBackFile. Empty when it may.
QString backFileProblem(const QString& file);

// Whether `file` begins as a picture of a format we read: the check at start-up. Reads at
// most its first bytes, with the same care as loadBackPicture.
bool looksLikeBackPicture(const QString& file);

// Reads a picture file once, for the backs: only a regular file of kLargestBackFile at most,
// read and decoded off the window's thread, waited for kBackReadLimitMs at most. A null pixmap
// when the file cannot be read as a picture, or when it shows nothing at all (every pixel
// transparent: `blank` is then set); `why` (when given) then receives the reason. A large
// picture is shrunk on loading and an SVG drawn at a card's size, since either is only ever
// drawn stretched over a 71 x 96 back.
QPixmap loadBackPicture(const QString& file, QString* why = nullptr, bool* blank = nullptr);

// At the program's end: lets no new picture decoding start and waits at most `limit` for any
// that a window gave up on (an SVG may take minutes to draw). False when one is still at
// work: the program should then end at once (std::_Exit), without tearing down the plugins
// and fonts it uses.
bool stopBackReaders(std::chrono::milliseconds limit);

// An imported picture stretched over a back of `size` logical pixels at `dpr`.
QPixmap stretchedBack(const QPixmap& picture, QSize size, qreal dpr);

// Our own pictures, in the resources of orvane_ui (load with QIcon or QSvgRenderer).
// A static library's resources are there only once registered: CardArt and the chooser
// do it themselves; anyone else reaching them first calls initArtResources() (it registers
// them once).
void initArtResources();
inline constexpr const char* kIconResource = ":/icon.svg";         // the program's icon
inline constexpr const char* kLocalTurnResource = ":/local-turn.svg";           // local player's turn marker
inline constexpr const char* kOpponentTurnResource = ":/opponent-turn.svg";           // opponent's turn marker
inline constexpr const char* kArrowLeftResource = ":/arrow-left.svg";
inline constexpr const char* kArrowRightResource = ":/arrow-right.svg";

} // namespace orvane
