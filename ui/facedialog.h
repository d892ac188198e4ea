// "Card faces...": the complete card decks installed, each shown by a sample card, to choose
// the deck the table draws its faces from.
#pragma once

#include "ui/facedecks.h"

#include <QDialog>

#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace orvane {

class CardArt;

class FaceDeckDialog : public QDialog {
    Q_OBJECT
public:
    // `decks`: those offered; `current`: the folder of the deck in use, checked at first.
    FaceDeckDialog(const std::vector<FaceDeck>& decks, const QString& current, QWidget* parent = nullptr);

    // The folder of the deck checked; empty when none is.
    QString chosen() const;
    QAbstractButton* deckButton(int index) const;
    int deckCount() const { return static_cast<int>(m_decks.size()); }

    // Looks for the complete decks, runs the dialog: the folder chosen, or empty on Cancel (or
    // when the deck in use is kept).
    static QString choose(CardArt& art, QWidget* parent);

private:
    std::vector<FaceDeck> m_decks;
    QButtonGroup* m_group;
};

// A deck's sample card (the queen of hearts) at `size` logical pixels and `dpr`.
QPixmap deckSample(const FaceDeck& deck, QSize size, qreal dpr);

} // namespace orvane
