// The match against the computer kept on disk between runs: a JSON document of the terms, the
// names, the opponent, the random source and the action log, written after every action.
#pragma once

#include "game/resumablerandom.h"
#include "game/table.h"
#include "rules/match.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What a match needs to go on exactly where it stood. The scores are written for the reader
// of the file and checked against the replayed log when it is read back.
struct SavedMatch {
    MatchTerms terms;
    std::string localName;
    std::string opponentName;
    Opponent opponent = Opponent::Classic;
    ResumableRandom::State random;
    std::vector<Action> log;

    // Rebuilds the match from the terms and the log (a file that was read back always replays).
    Match match() const { return Match::replay(terms, log); }
    bool operator==(const SavedMatch& o) const
    {
        return terms.table == o.terms.table && terms.target == o.terms.target && terms.order == o.terms.order
               && terms.firstBidder == o.terms.firstBidder && localName == o.localName && opponentName == o.opponentName
               && opponent == o.opponent && random == o.random && log == o.log;
    }
};

// Why a match could not be written when the disk had no room for it.
inline const QString kDiskFull = QStringLiteral("the disk is full");

// A match to the highest target takes a few hundred kilobytes; a file past this is no match.
constexpr qint64 kLargestSavedMatch = 16 * 1024 * 1024;

// The form of the file; a file of a higher version is not ours to read.
constexpr int kSavedMatchVersion = 1;

// Where the match is kept: in `dataDir` (the folder of a settings file given on the command
// line, else the program's data folder), named after the settings file ("NAME-match.json")
// when there is one, else "match.json". Settings::savedMatchFile() gives it for the store in use.
QString savedMatchFile(const QString& settingsFile, const QString& dataDir);

// The document for `saved`, as it is written; `match` is the match its log plays to, when the
// caller has it at hand (else the log is replayed for the scores).
QByteArray savedMatchJson(const SavedMatch& saved);
QByteArray savedMatchJson(const SavedMatch& saved, const Match& match);

// Writes the match atomically (a kill at any moment leaves the file before or after, never
// half of it); a match that is over leaves no file. False with `error` set when it could not.
// `match`, when given, is the match the log plays to: the log is then not replayed.
// Only a file written whole replaces the one before: a disk that is full leaves the last good
// file as it was, and `error` is then kDiskFull.
bool writeSavedMatch(const QString& path, const SavedMatch& saved, QString* error = nullptr);
bool writeSavedMatch(const QString& path, const SavedMatch& saved, const Match& match, QString* error = nullptr);

struct SavedMatchRead {
    std::optional<SavedMatch> saved; // nothing when there is no file or it could not be used
    bool found = false;              // a file was there
    QString error;                   // why it could not be used, when found and not saved
};

// Reads and checks everything: the format and its version, each field's type and range, and
// that the match replays the whole log and comes to the scores written. Only a regular file of
// kLargestSavedMatch at most is read, opened without blocking; names are cut to 100 bytes as
// the wire cuts them.
SavedMatchRead readSavedMatch(const QString& path);
// The same over the document's bytes.
SavedMatchRead parseSavedMatch(const QByteArray& bytes);

// Moves an unusable file aside as FILE.damaged (replacing an older one; FILE.damaged.2 and on
// when a folder has that name); the new path, or empty when it could not be moved (it is then
// left as it is).
QString keepSavedMatchAside(const QString& path);

// Nothing kept: after "No" at the question, or when the match ends.
bool removeSavedMatch(const QString& path);

// At start-up, after the About box: the saved match to go on with, if there is one and the
// player answers Yes to `ask` (given resumeQuestion()). On No the file goes; a file that cannot
// be used is kept aside as FILE.damaged and `tell` gives the player the reason. Nothing is
// returned in every case but Yes.
std::optional<SavedMatch> savedMatchAtStart(const QString& path, const std::function<bool(const QString& question)>& ask,
                                            const std::function<void(const QString& message)>& tell);

// "Resume the match against Expert (You 320, Computer 240) ?"
QString resumeQuestion(const SavedMatch& saved);
// The message for a file that could not be used, with where it was kept.
QString damagedSavedMatchMessage(const QString& path, const QString& error, const QString& aside);

} // namespace orvane
