// The saved match as JSON: written through QSaveFile, read back with every field checked and
// the whole log replayed through the match machine before anything of it is believed.
#include "app/savedmatch.h"

#include "app/regularfile.h"
#include "game/botplayer.h"
#include "net/codec.h"
#include "rules/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cerrno>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

// Turns an unfinished match into JSON and back, and keeps it as a file between two runs. Reading
// goes from readSavedMatch() through parseSavedMatch() to parse(), whose helpers throw Bad at the
// first value that does not fit, so the code after a helper call can rely on the type and range it
// asked for. parse() then replays the log and compares the scores with those written.
// writeSavedMatch() goes the other way, and savedMatchAtStart() decides whether a file is resumed,
// removed or set aside. Writer and reader spell the same keys and words separately, so a change to
// one needs the same change to the other.
const QString kFormat = QStringLiteral("orvane-match");
constexpr double kLargestCount = 9007199254740992.0; // 2^53: every integer below is exact in JSON
constexpr auto kNameBytes = static_cast<std::size_t>(kNameLength); // as a name travels on the wire

// The first problem found in the document; caught at the top of the parse.
struct Bad {
    // A clause without a final full stop: damagedSavedMatchMessage() sets it into the middle of a
    // sentence.
    QString why;
};

// These are the only two words that seat() accepts when the file is read.
QString seatWord(Seat s) { return s == Seat::Local ? QStringLiteral("local") : QStringLiteral("opponent"); }

QJsonArray cardsJson(const std::vector<int>& cards)
{
    QJsonArray a;
    for (int c : cards)
        a.append(c);
    return a;
}

// Writes only the fields that the action's kind uses, under the keys parseAction() looks for.
QJsonObject actionJson(const Action& a)
{
    QJsonObject o;
    const auto kind = [&o](const char* word) { o[QStringLiteral("action")] = QString::fromLatin1(word); };
    // A deal belongs to neither side, so it is written without a seat; parseAction() handles it
    // before it asks for one.
    if (a.kind != ActionKind::Deal)
        o[QStringLiteral("seat")] = seatWord(a.seat);
    switch (a.kind) {
    case ActionKind::Deal:
        kind("deal");
        o[QStringLiteral("local")] = cardsJson(a.deal.hands[0]);
        o[QStringLiteral("opponent")] = cardsJson(a.deal.hands[1]);
        o[QStringLiteral("kitty")] = cardsJson(a.deal.kitty);
        break;
    case ActionKind::Bid:
        // Level 0 stands for a pass and gets a word of its own. As a bid it would be refused on
        // reading, where levels run from 6 to 10.
        if (a.bid.level == 0) {
            kind("pass");
        } else {
            kind("bid");
            o[QStringLiteral("level")] = a.bid.level;
            o[QStringLiteral("suit")] = a.bid.suit;
        }
        break;
    case ActionKind::TakeKitty:
        kind("take kitty");
        break;
    case ActionKind::LeaveKitty:
        kind("leave kitty");
        break;
    case ActionKind::Discard:
        kind("discard");
        o[QStringLiteral("cards")] = cardsJson(a.cards);
        break;
    case ActionKind::Play:
        kind("play");
        o[QStringLiteral("card")] = a.card;
        break;
    case ActionKind::Claim:
        kind("claim");
        break;
    }
    return o;
}

// Throws only when the key is absent. A JSON null is a value and comes through, to be turned down
// by the caller's check of the type. `where` names the enclosing part for the message.
QJsonValue field(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        throw Bad{QCoreApplication::translate("SavedMatch", "%1 has no \"%2\"").arg(where, QLatin1String(key))};
    return v;
}

double number(const QJsonObject& o, const char* key, const QString& where, double lo, double hi)
{
    const QJsonValue v = field(o, key, where);
    const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
    // Both bounds are allowed values. With a range of 1 to 3, 2 and 2.0 pass, 2.5 fails the floor
    // test, 4 the range, and the text "2" fails isDouble().
    if (!v.isDouble() || std::floor(d) != d || d < lo || d > hi)
        throw Bad{QCoreApplication::translate("SavedMatch", "%1: \"%2\" is not a whole number from %3 to %4")
                      .arg(where, QLatin1String(key), QString::number(lo, 'f', 0), QString::number(hi, 'f', 0))};
    return d;
}

int integer(const QJsonObject& o, const char* key, const QString& where, int lo, int hi)
{
    // The cast cannot overflow, since both bounds are ints and number() has thrown for anything
    // outside them.
    return static_cast<int>(number(o, key, where, lo, hi));
}

QString text(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = field(o, key, where);
    if (!v.isString())
        throw Bad{QCoreApplication::translate("SavedMatch", "%1: \"%2\" is not a text").arg(where, QLatin1String(key))};
    return v.toString();
}

QJsonObject object(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = field(o, key, where);
    if (!v.isObject())
        throw Bad{QCoreApplication::translate("SavedMatch", "%1: \"%2\" is not an object").arg(where, QLatin1String(key))};
    return v.toObject();
}

Seat seat(const QJsonObject& o, const char* key, const QString& where)
{
    const QString s = text(o, key, where);
    if (s == QLatin1String("local"))
        return Seat::Local;
    if (s == QLatin1String("opponent"))
        return Seat::Opponent;
    throw Bad{QCoreApplication::translate("SavedMatch", "%1: \"%2\" is neither \"local\" nor \"opponent\"").arg(where, QLatin1String(key))};
}

// Card codes are checked by the match when the log is replayed; here only that they are numbers.
std::vector<int> cards(const QJsonObject& o, const char* key, const QString& where)
{
    const QJsonValue v = field(o, key, where);
    if (!v.isArray())
        throw Bad{QCoreApplication::translate("SavedMatch", "%1: \"%2\" is not a list of cards").arg(where, QLatin1String(key))};
    std::vector<int> out;
    for (const QJsonValue c : v.toArray()) {
        const double d = c.toDouble(-1);
        // The upper bound also keeps the cast below within an int. An empty list passes here;
        // whether it makes sense is for the replay to say.
        if (!c.isDouble() || std::floor(d) != d || d < 0 || d > 999)
            throw Bad{QCoreApplication::translate("SavedMatch", "%1: \"%2\" holds something that is not a card").arg(where, QLatin1String(key))};
        out.push_back(static_cast<int>(d));
    }
    return out;
}

Action parseAction(const QJsonValue& v, int index)
{
    // The index counts from 0 and the message from 1: index 0 is reported as "action 1 of the
    // log".
    const QString where = QCoreApplication::translate("SavedMatch", "action %1 of the log").arg(index + 1);
    if (!v.isObject())
        throw Bad{QCoreApplication::translate("SavedMatch", "%1 is not an object").arg(where)};
    const QJsonObject o = v.toObject();
    const QString kind = text(o, "action", where);
    if (kind == QLatin1String("deal")) {
        Deal d;
        d.hands[0] = cards(o, "local", where);
        d.hands[1] = cards(o, "opponent", where);
        d.kitty = cards(o, "kitty", where);
        return Action::dealOf(std::move(d));
    }
    // The remaining kinds need a seat, so it is read before the kind is looked at further. An
    // unknown action without a seat is therefore reported for the seat first.
    const Seat s = seat(o, "seat", where);
    // A braced list is evaluated from left to right, so with both values wrong it is the level
    // that gets reported.
    if (kind == QLatin1String("bid"))
        return Action::bidOf(s, {integer(o, "level", where, 6, 10), integer(o, "suit", where, 0, 4)});
    if (kind == QLatin1String("pass"))
        return Action::passOf(s);
    if (kind == QLatin1String("take kitty"))
        return Action::takeKitty(s);
    if (kind == QLatin1String("leave kitty"))
        return Action::leaveKitty(s);
    if (kind == QLatin1String("discard"))
        return Action::discardOf(s, cards(o, "cards", where));
    // A single card is held to the range of card codes here, while the lists read by cards() leave
    // that to the replay.
    if (kind == QLatin1String("play"))
        return Action::play(s, integer(o, "card", where, kFirstCode, kLastCode));
    if (kind == QLatin1String("claim"))
        return Action::claim(s);
    throw Bad{QCoreApplication::translate("SavedMatch", "%1: no such action \"%2\"").arg(where, kind)};
}

// Returns a match whose log has been played through and is not over, or throws Bad. What the file
// is comes first, then its version, then its contents, so a file of another kind is called that
// and not blamed for some missing field.
SavedMatch parse(const QByteArray& bytes)
{
    // Tested apart from the JSON, so that an empty or blank file gets a plain reason instead of a
    // parser's message.
    if (bytes.trimmed().isEmpty())
        throw Bad{QCoreApplication::translate("SavedMatch", "the file is empty")};
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (doc.isNull())
        throw Bad{QCoreApplication::translate("SavedMatch", "it is not JSON (%1 at byte %2)").arg(parseError.errorString()).arg(parseError.offset)};
    if (!doc.isObject())
        throw Bad{QCoreApplication::translate("SavedMatch", "it is not a saved match")};
    const QJsonObject root = doc.object();
    // A missing "format" gives an undefined value, which differs from kFormat as well, so it needs
    // no test of its own.
    if (root.value(QStringLiteral("format")) != kFormat)
        throw Bad{QCoreApplication::translate("SavedMatch", "it is not a saved match")};
    const QString top = QCoreApplication::translate("SavedMatch", "the file");
    // The upper limit is that of an int and not the current version, so a later version passes
    // here and gets the message about a newer program below. Versions from 1 up to the current one
    // are read by the same code.
    const int version = static_cast<int>(number(root, "version", top, 1, std::numeric_limits<int>::max()));
    if (version > kSavedMatchVersion)
        throw Bad{QCoreApplication::translate("SavedMatch", "it was written by a newer version of the program (format %1)").arg(version)};

    SavedMatch saved;
    const QString termsWhere = QCoreApplication::translate("SavedMatch", "the terms");
    const QJsonObject terms = object(root, "terms", top);
    saved.terms.table = integer(terms, "table", termsWhere, 1, 3);
    saved.terms.target = integer(terms, "target", termsWhere, kLowestTarget, kHighestTarget);
    // A target can lie within the range and still fall between two steps, so this is a separate
    // check.
    if (saved.terms.target % kTargetStep != 0)
        throw Bad{QCoreApplication::translate("SavedMatch", "the terms: the target is not a multiple of %1").arg(kTargetStep)};
    const QString order = text(terms, "bidding", termsWhere);
    if (order == QLatin1String("classic"))
        saved.terms.order = BiddingOrder::Classic;
    else if (order == QLatin1String("in turn"))
        saved.terms.order = BiddingOrder::InTurn;
    else
        throw Bad{QCoreApplication::translate("SavedMatch", "the terms: no such bidding \"%1\"").arg(order)};
    saved.terms.firstBidder = seat(terms, "firstBidder", termsWhere);

    const QJsonObject names = object(root, "names", top);
    // Cut as the wire cuts them: a name of megabytes would only freeze the window.
    saved.localName = cutUtf8(text(names, "local", QCoreApplication::translate("SavedMatch", "the names")).toStdString(), kNameBytes);
    saved.opponentName = cutUtf8(text(names, "opponent", QCoreApplication::translate("SavedMatch", "the names")).toStdString(), kNameBytes);

    const QString opponent = text(root, "opponent", top);
    if (opponent == QLatin1String("Classic"))
        saved.opponent = Opponent::Classic;
    else if (opponent == QLatin1String("Expert"))
        saved.opponent = Opponent::Expert;
    else
        throw Bad{QCoreApplication::translate("SavedMatch", "no such opponent \"%1\"").arg(opponent)};

    const QJsonObject random = object(root, "random", top);
    // The bounds keep both casts defined: 4294967295 is the largest value of 32 bits, and a double
    // outside the target type's range must not be converted.
    saved.random.seed = static_cast<std::uint32_t>(number(random, "seed", QCoreApplication::translate("SavedMatch", "the random source"), 0, 4294967295.0));
    saved.random.draws = static_cast<std::uint64_t>(number(random, "draws", QCoreApplication::translate("SavedMatch", "the random source"), 0, kLargestCount));

    const QJsonObject scores = object(root, "scores", top);
    // Kept only for comparison. A SavedMatch has no scores of its own; they come from replaying
    // its log.
    const std::array<int, 2> written{integer(scores, "local", QCoreApplication::translate("SavedMatch", "the scores"), 0, 1'000'000),
                                     integer(scores, "opponent", QCoreApplication::translate("SavedMatch", "the scores"), 0, 1'000'000)};

    const QJsonValue log = field(root, "log", top);
    if (!log.isArray())
        throw Bad{QCoreApplication::translate("SavedMatch", "the log is not a list")};
    const QJsonArray actions = log.toArray();
    // The first entry that cannot be read throws, so the replay below gets either the complete
    // list or nothing.
    for (qsizetype i = 0; i < actions.size(); ++i)
        saved.log.push_back(parseAction(actions[i], static_cast<int>(i)));

    Refusal refusal;
    Match match = Match::replay(saved.terms, saved.log, &refusal);
    // The match returned holds the actions that were accepted. With 12 of them in its log, the one
    // refused is reported as action 13.
    if (refusal)
        throw Bad{QCoreApplication::translate("SavedMatch", "action %1 of the log does not apply: %2")
                      .arg(match.log().size() + 1)
                      .arg(QString::fromStdString(*refusal))};
    // Catches a file whose log can still be played but leads to another result than the one
    // written beside it.
    if (match.scores() != written)
        throw Bad{QCoreApplication::translate("SavedMatch", "the scores written are not those of the log")};
    // writeSavedMatch() removes the file when a match ends, so one that is over is nothing to
    // resume.
    if (match.over())
        throw Bad{QCoreApplication::translate("SavedMatch", "the match in it is over")};
    return saved;
}

} // namespace

QString savedMatchFile(const QString& settingsFile, const QString& dataDir)
{
    // An empty path means that matches are not kept: writeSavedMatch() refuses it with a reason,
    // and removeSavedMatch() counts it as done.
    if (dataDir.isEmpty())
        return {};
    // Each settings file has its own saved match. completeBaseName() drops only the last suffix:
    // "club.ini" gives "club-match.json" and "a.b.ini" gives "a.b-match.json".
    const QString name = settingsFile.isEmpty() ? QStringLiteral("match.json")
                                                : QFileInfo(settingsFile).completeBaseName() + QStringLiteral("-match.json");
    return QDir(dataDir).filePath(name);
}

QByteArray savedMatchJson(const SavedMatch& saved) { return savedMatchJson(saved, saved.match()); }

// Takes the match as well, so that a caller who has it need not replay the log. It must be the one
// that saved.log leads to: the scores are taken from it, and parse() refuses a file in which the
// two disagree.
QByteArray savedMatchJson(const SavedMatch& saved, const Match& match)
{
    QJsonObject root;
    root[QStringLiteral("format")] = kFormat;
    root[QStringLiteral("version")] = kSavedMatchVersion;
    root[QStringLiteral("terms")] = QJsonObject{
        {QStringLiteral("table"), saved.terms.table},
        {QStringLiteral("target"), saved.terms.target},
        {QStringLiteral("bidding"), saved.terms.order == BiddingOrder::Classic ? QStringLiteral("classic") : QStringLiteral("in turn")},
        {QStringLiteral("firstBidder"), seatWord(saved.terms.firstBidder)},
    };
    root[QStringLiteral("names")] = QJsonObject{
        {QStringLiteral("local"), QString::fromStdString(saved.localName)},
        {QStringLiteral("opponent"), QString::fromStdString(saved.opponentName)},
    };
    root[QStringLiteral("opponent")] = saved.opponent == Opponent::Expert ? QStringLiteral("Expert") : QStringLiteral("Classic");
    // JSON numbers are doubles. A 32-bit seed fits exactly; the draws do up to kLargestCount, the
    // limit the reader sets.
    root[QStringLiteral("random")] = QJsonObject{
        {QStringLiteral("seed"), static_cast<double>(saved.random.seed)},
        {QStringLiteral("draws"), static_cast<double>(saved.random.draws)},
    };
    root[QStringLiteral("scores")] = QJsonObject{
        {QStringLiteral("local"), match.score(Seat::Local)},
        {QStringLiteral("opponent"), match.score(Seat::Opponent)},
    };
    QJsonArray log;
    for (const Action& a : saved.log)
        log.append(actionJson(a));
    root[QStringLiteral("log")] = log;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool writeSavedMatch(const QString& path, const SavedMatch& saved, QString* error)
{
    return writeSavedMatch(path, saved, saved.match(), error);
}

// Returns false with the reason in *error, which may be null if the caller does not want it. While
// the match goes on, the file already at `path` stays as it is until commit().
bool writeSavedMatch(const QString& path, const SavedMatch& saved, const Match& match, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QCoreApplication::translate("SavedMatch", "there is no place to keep the match"));
    // fail() runs only if the removal did not succeed, and its false is then the result. Without
    // this a finished match would stay on the disk and be refused at the next start.
    if (match.over())
        return removeSavedMatch(path) || fail(QCoreApplication::translate("SavedMatch", "%1 could not be removed").arg(QDir::toNativeSeparators(path)));
    const QFileInfo info(path);
    // Makes missing parent folders too, and also succeeds when the folder is already there.
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QCoreApplication::translate("SavedMatch", "the folder %1 could not be made").arg(QDir::toNativeSeparators(info.absolutePath())));
    // Unbuffered, so that a write the disk refuses fails here and not in the flush that commit()
    // makes, whose failure QSaveFile would not see: the old file would then be replaced by the
    // part of the new one that fitted.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const QByteArray bytes = savedMatchJson(saved, match);
    const auto failedWrite = [&] {
        // errno is read before cancelWriting(), which may make system calls of its own and
        // overwrite it.
        const bool full = errno == ENOSPC || file.error() == QFileDevice::ResourceError;
        file.cancelWriting();
        return fail(full ? kDiskFull : file.errorString());
    };
    // Cleared because calls that succeed leave errno alone: an old ENOSPC from elsewhere would
    // turn some other failure into a full disk.
    errno = 0;
    // A write that took fewer bytes than given counts as failed even if no error was set.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return failedWrite();
    // Only here does the new file take the place of the old one. On the returns above QSaveFile
    // throws its temporary file away.
    if (!file.commit())
        return fail(errno == ENOSPC ? kDiskFull : file.errorString());
    return true;
}

// The place where Bad is caught, so no exception of the parser reaches the callers. Since there
// were bytes to read, `found` is true; then either `saved` is filled or `error` tells why not.
SavedMatchRead parseSavedMatch(const QByteArray& bytes)
{
    SavedMatchRead read;
    read.found = true;
    try {
        read.saved = parse(bytes);
    } catch (const Bad& bad) {
        read.error = bad.why;
    }
    return read;
}

SavedMatchRead readSavedMatch(const QString& path)
{
    RegularFileRead file = readRegularFile(path, kLargestSavedMatch);
    // No file is not an error: `found` stays false and savedMatchAtStart() says nothing.
    if (!file.found)
        return {};
    // A file that is there but cannot be read is reported as found, so that the player hears of it
    // just as of one that is damaged.
    if (!file.error.isEmpty()) {
        SavedMatchRead read;
        read.found = true;
        read.error = file.error;
        return read;
    }
    return parseSavedMatch(file.bytes);
}

QString keepSavedMatchAside(const QString& path)
{
    return setAside(path);
}

bool removeSavedMatch(const QString& path)
{
    // True means that no saved match is left, not that one was deleted. An empty path or a missing
    // file counts as success, so a second call does no harm.
    return path.isEmpty() || !QFile::exists(path) || QFile::remove(path);
}

// Gives the match to resume, or nothing when a new one is to begin. Questions and messages go
// through the two callbacks, so this function opens no window itself.
std::optional<SavedMatch> savedMatchAtStart(const QString& path, const std::function<bool(const QString&)>& ask,
                                            const std::function<void(const QString&)>& tell)
{
    SavedMatchRead read = readSavedMatch(path);
    if (!read.found)
        return std::nullopt;
    if (!read.saved) {
        // Moved before the player is told, because the message names the new place or says that
        // there is none. Once aside, the file is not met again at the next start.
        const QString aside = keepSavedMatchAside(path);
        tell(damagedSavedMatchMessage(path, read.error, aside));
        return std::nullopt;
    }
    // The question is put together and answered before the match is moved out, so it still reads a
    // whole one. The move is spelled out because a member of a local is not moved on return by
    // itself.
    if (ask(resumeQuestion(*read.saved)))
        return std::move(read.saved);
    // A declined match is deleted, so the same question does not come back at the next start.
    removeSavedMatch(path);
    return std::nullopt;
}

QString resumeQuestion(const SavedMatch& saved)
{
    // The scores in the question come from playing the log through again, as `saved` does not hold
    // them.
    const Match match = saved.match();
    // Escaped as the bot's log escapes them: a mark that turns the direction of text would
    // turn the rest of the question around, a control character break it.
    return QCoreApplication::translate("SavedMatch", "Resume the match against %1 (%2 %3, %4 %5) ?")
        .arg(saved.opponent == Opponent::Expert ? QCoreApplication::translate("SavedMatch", "Expert")
                                                : QCoreApplication::translate("SavedMatch", "Classic"),
             QString::fromStdString(escapedForLog(saved.localName)))
        .arg(match.score(Seat::Local))
        .arg(QString::fromStdString(escapedForLog(saved.opponentName)))
        .arg(match.score(Seat::Opponent));
}

QString damagedSavedMatchMessage(const QString& path, const QString& error, const QString& aside)
{
    const QString where = QDir::toNativeSeparators(path);
    // An empty `aside` means that the file could not be moved. The text then says that it is still
    // in its old place, where the next start will find it again.
    if (aside.isEmpty())
        return QCoreApplication::translate("SavedMatch", "The saved match in %1 cannot be used: %2. It could not be set "
                                                         "aside, and was left as it is; a new match begins.")
            .arg(where, error);
    return QCoreApplication::translate("SavedMatch",
                                       "The saved match in %1 cannot be used: %2. The file was kept as %3, and a new match begins.")
        .arg(where, error, QDir::toNativeSeparators(aside));
}

} // namespace orvane
