// What outlives the program of the match on the table: after every action a match against the
// computer goes to its file (and the file goes once the match is over), and every hand scored
// and every match ended go into the player's record.
#pragma once

#include "app/savedmatch.h"
#include "game/statistics.h"

#include <QString>

#include <functional>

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

class MatchKeeper {
public:
    // `file`: where the match is kept; empty keeps no match (the record is still counted).
    MatchKeeper(QString file, Statistics statistics) : m_file(std::move(file)), m_statistics(statistics) {}

    // Told after each action that reached `match`. Returns true when the record changed (a
    // hand was scored, or the match ended), so it can be kept with the settings.
    bool heard(const Match& match, const KeptTerms& terms);
    // The match put back from its file: the hands scored before were counted then.
    void resumed(const Match& match);

    const Statistics& statistics() const { return m_statistics; }
    Statistics& statistics() { return m_statistics; }
    const QString& file() const { return m_file; }

    // Called with the sentence for the player the first time the match cannot be written.
    void onUnsaved(std::function<void(const QString&)> tell) { m_tellUnsaved = std::move(tell); }

private:
    bool count(const Match& match, Against against);
    void keep(const Match& match, const KeptTerms& terms);

    QString m_file;
    Statistics m_statistics;
    std::size_t m_handsCounted = 0; // the hands of the match on the table already in the record
    bool m_matchCounted = false;
    std::function<void(const QString&)> m_tellUnsaved;
    bool m_unsavedTold = false;
};

} // namespace orvane
