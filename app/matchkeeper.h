// What outlives the program of the match on the table: after every action a match against the
// computer goes to its file (and the file goes once the match is over), and every hand scored
// and every match ended go into the player's record. One copy of the program at a time keeps
// them for a settings store: the one that holds its lock file.
#pragma once

#include "app/savedmatch.h"
#include "game/statistics.h"

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

namespace orvane {

// Who sits across the table, and what a match against the computer needs to go on.
struct KeptTerms {
    GameMode mode = GameMode::None;
    Opponent opponent = Opponent::Classic;
    std::string localName;
    std::string opponentName;
    ResumableRandom::State random;
    bool undoUsed = false; // an action was taken back in this match
};

class Settings;

class MatchKeeper {
public:
    // `file`: where the match is kept; empty keeps no match (the record is still counted). The
    // keeper takes the lock beside the file (FILE.lock) for its whole life; while another copy
    // of the program holds it, nothing is kept: file() is empty and shared() says why.
    MatchKeeper(QString file, Statistics statistics);
    ~MatchKeeper();
    MatchKeeper(const MatchKeeper&) = delete;
    MatchKeeper& operator=(const MatchKeeper&) = delete;

    // The record is kept in `settings`: what each hand adds is added to what the file holds
    // then (read again, never overwritten from what this copy read at its start).
    void keepRecordIn(Settings* settings) { m_settings = settings; }
    // After a confirmed reset of the record.
    void recordReset();

    // Told after each action that reached `match`. Returns true when the record changed (a
    // hand was scored, or the match ended), so it can be kept with the settings.
    bool heard(const Match& match, const KeptTerms& terms);
    // The match put back from its file: the hands scored before were counted then.
    void resumed(const Match& match);

    const Statistics& statistics() const { return m_statistics; }
    Statistics& statistics() { return m_statistics; }
    const QString& file() const { return m_file; }
    // The sentence for the player when another copy keeps the match and the record of these
    // settings; empty when this one does.
    const QString& shared() const { return m_shared; }

    // Called with the sentence for the player the first time the match cannot be written.
    void onUnsaved(std::function<void(const QString&)> tell) { m_tellUnsaved = std::move(tell); }

private:
    bool count(const Match& match, Against against);
    void keep(const Match& match, const KeptTerms& terms);

    QString m_file;
    QString m_shared;
    std::unique_ptr<QLockFile> m_lock;
    Settings* m_settings = nullptr;
    Statistics m_statistics;
    Statistics m_added; // counted since the record was last kept
    std::size_t m_handsCounted = 0; // the hands of the match on the table already in the record
    bool m_matchCounted = false;
    std::function<void(const QString&)> m_tellUnsaved;
    bool m_unsavedTold = false;
};

} // namespace orvane
