// The review of a hand: its tricks one by one with all twenty cards face up, the bids, the
// kitty and discards where the player saw them, and for each card what it cost against best
// play. Opened on the hands of the match or on a file of hand records.
#pragma once

#include "ai/review.h"
#include "ai/thinking.h"
#include "rules/match.h"

#include <QWidget>

#include <cstdint>
#include <map>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace orvane {

class CardArt;

class ReviewWindow : public QWidget {
    Q_OBJECT
public:
    // With `thinking` the review of each hand is worked out there while the window answers
    // (its lines and makings show once they are known); without, at once in place.
    explicit ReviewWindow(CardArt& art, QWidget* parent = nullptr, Thinking* thinking = nullptr);
    ~ReviewWindow() override;

    // A hand played to its tenth trick: only those are reviewed.
    static bool reviewable(const HandRecord& hand);

    // The hands to go through (those not played to their end are left out), the one at
    // `current` shown first (the last when out of range). `network`: each hand is reviewed
    // from what the local player saw of it.
    void review(std::vector<HandRecord> hands, const QString& localName, const QString& opponentName,
                bool network = false, int current = -1);
    // The hands of a file of hand records; empty when they are shown, else why not, with the
    // line at fault ("line 12: ...").
    QString openRecords(const QString& file);
    // "Open records...": a file chosen by the player, or the reason it cannot be shown.
    void chooseRecords();

    // 0 before the first trick, then 1..10.
    int step() const { return m_step; }
    int handShown() const { return m_hand; }
    int handCount() const { return static_cast<int>(m_hands.size()); }
    void showStep(int step);
    void showHand(int index);
    // The review of the hand shown is known and on show.
    bool reviewed() const { return m_reviews.count(m_hand) != 0; }

private:
    void fillRow(QHBoxLayout* row, const std::vector<int>& cards);
    // The review of that hand; none while it is being worked out (then it is asked for).
    const HandReview* reviewOf(int index);
    void showMakings(const HandReview* review);
    void showLine(const HandReview* review);
    // The review being worked out is no longer wanted: it stops, and is over on return.
    void dropReview();

    CardArt& m_art;
    std::vector<HandRecord> m_hands;
    std::map<int, HandReview> m_reviews; // worked out when first shown
    Thinking* m_thinking;
    Thinking::Id m_pending = 0; // the review being worked out, of hand m_pendingHand
    int m_pendingHand = -1;
    std::uint64_t m_pendingToken = 0; // which review the worker's news is for
    QString m_localName;
    QString m_opponentName;
    bool m_network = false;
    int m_hand = 0;
    int m_step = 0;

    QComboBox* m_choice;
    QLabel* m_heading;
    QLabel* m_bids;
    QLabel* m_opponentLabel;
    QHBoxLayout* m_opponentRow;
    QLabel* m_trickLabel;
    QHBoxLayout* m_trickRow;
    QLabel* m_line;
    QLabel* m_localLabel;
    QHBoxLayout* m_localRow;
    QLabel* m_kittyLabel;
    QHBoxLayout* m_kittyRow;
    QLabel* m_discardLabel;
    QHBoxLayout* m_discardRow;
    QLabel* m_makings;
    QPushButton* m_previous;
    QPushButton* m_next;
};

} // namespace orvane
