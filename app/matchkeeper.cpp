// Keeping the match and the player's record as the actions come.
#include "app/matchkeeper.h"

#include "app/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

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

MatchKeeper::MatchKeeper(QString file, Statistics statistics) : m_file(std::move(file)), m_statistics(statistics)
{
    if (m_file.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    m_lock = std::make_unique<QLockFile>(m_file + QStringLiteral(".lock"));
    // A lock is stale only when the copy that took it is gone (a crash, a kill), never by its
    // age: a match may last for hours.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return;
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_file.clear();
        m_shared = QCoreApplication::translate("MatchKeeper", "Another copy of Orvane is playing with these settings: "
                                               "this match will not be kept, nor counted in your statistics.");
    }
    // Else the folder cannot hold a lock file: the match cannot be written there either, which
    // the first write tells.
    m_lock.reset();
}

MatchKeeper::~MatchKeeper() = default;

void MatchKeeper::recordReset()
{
    m_added.reset();
    if (m_settings && m_shared.isEmpty())
        m_settings->saveStatistics(m_statistics);
}

bool MatchKeeper::heard(const Match& match, const KeptTerms& terms)
{
    // The first action of every match is its first deal: a new match begins uncounted.
    if (match.log().size() == 1) {
        m_handsCounted = 0;
        m_matchCounted = false;
    }
    keep(match, terms);
    if (!m_shared.isEmpty())
        return false;
    const bool changed = count(match, againstOf(terms));
    if (changed && m_settings) {
        m_statistics = m_settings->addStatistics(m_added);
        m_added.reset();
    }
    return changed;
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
        m_added.handScored(against, hands[m_handsCounted]);
        ++m_handsCounted;
        changed = true;
    }
    if (match.over() && !m_matchCounted) {
        m_matchCounted = true;
        m_statistics.matchOver(against, match);
        m_added.matchOver(against, match);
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
        m_tellUnsaved(QCoreApplication::translate("SavedMatch", "Your match cannot be kept: %1.").arg(error));
}

} // namespace orvane
