// Keeping the match and the player's record as the actions come.
#include "app/matchkeeper.h"

namespace orvane {

namespace {

Against againstOf(const KeptTerms& terms)
{
    if (terms.mode == GameMode::Host || terms.mode == GameMode::Remote)
        return Against::Network;
    if (terms.undoUsed)
        return Against::WithUndo;
    return terms.opponent == Opponent::Expert ? Against::Expert : Against::Classic;
}

} // namespace

bool MatchKeeper::heard(const Match& match, const KeptTerms& terms)
{
    // The first action of every match is its first deal: a new match begins uncounted.
    if (match.log().size() == 1) {
        m_handsCounted = 0;
        m_matchCounted = false;
    }
    keep(match, terms);
    return count(match, againstOf(terms));
}

void MatchKeeper::resumed(const Match& match)
{
    m_handsCounted = match.hands().size();
    if (m_handsCounted > 0 && !match.hand().scorer)
        --m_handsCounted;
    m_matchCounted = match.over();
}

bool MatchKeeper::count(const Match& match, Against against)
{
    bool changed = false;
    const std::vector<HandRecord>& hands = match.hands();
    while (m_handsCounted < hands.size() && hands[m_handsCounted].scorer) {
        m_statistics.handScored(against, hands[m_handsCounted]);
        ++m_handsCounted;
        changed = true;
    }
    if (match.over() && !m_matchCounted) {
        m_matchCounted = true;
        m_statistics.matchOver(against, match);
        changed = true;
    }
    return changed;
}

// Only a match against the computer is kept; any other match on the table, or one that is
// over, leaves no file behind it.
void MatchKeeper::keep(const Match& match, const KeptTerms& terms)
{
    if (m_file.isEmpty())
        return;
    if (terms.mode != GameMode::Computer || match.over()) {
        removeSavedMatch(m_file);
        return;
    }
    SavedMatch saved;
    saved.terms = match.terms();
    saved.localName = terms.localName;
    saved.opponentName = terms.opponentName;
    saved.opponent = terms.opponent;
    saved.random = terms.random;
    saved.log = match.log();
    QString error;
    if (writeSavedMatch(m_file, saved, match, &error) || std::exchange(m_unsavedTold, true))
        return;
    if (m_tellUnsaved)
        m_tellUnsaved(QStringLiteral("Your match cannot be kept for the next start: %1.").arg(error));
}

} // namespace orvane
