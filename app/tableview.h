// The green cloth of the table window: every card picture, label, box, turn marker and debug
// list of the table model as a child widget at its place, updated from the model by sync(),
// and the whole table scaled to the cloth's size.
#pragma once

#include "app/tablescale.h"
#include "rules/cards.h"

#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <array>
#include <map>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;

namespace orvane {

class CardArt;
class HandFocus;
class CardList;
class CardPicture;
struct Label;
struct Picture;
struct TableState;
class Match;

class TableView : public QWidget {
    Q_OBJECT
public:
    TableView(CardArt& art, QWidget* parent = nullptr);

    // Shows the model as it stands now.
    // `idle`: no flow is under way, so the player's turn (if it is one) awaits the player.
    // `sliding`: the pictures on their way, where they lie now (in twips).
    void sync(const TableState& state, const Match& match, bool idle, const std::map<int, QPoint>& sliding = {});

    // A picture the user imported for the backs, already read: the next sync shows it
    // without reading the file again.
    void setImportedBack(const std::string& file, const QPixmap& picture);

    // The faces come from another deck now: every face is drawn again.
    void redrawFaces();

    CardPicture* face(int code) const;
    CardPicture* back(int k) const;
    HandFocus& handFocus() const { return *m_handFocus; }
    // How the table fits the cloth now: at the default size, factor 1 and no margin.
    const TableScale& scale() const { return m_scale; }

    QSize sizeHint() const override { return kDefaultCloth; }
    QSize minimumSizeHint() const override { return kDefaultCloth / 2; }

signals:
    void cardClicked(int code);
    void debugRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where a widget stays when the cloth is not at its default size: on the scaled table, or
    // along the cloth's bottom edge (the status line, whole width; the debug corner, at its right).
    enum class Anchor { Table, BottomBar, BottomRight };
    // A widget that scales with the table: its place at scale 1, and its font size in pixels
    // (0: it has no text of its own).
    struct Scaled {
        QWidget* widget;
        QRect design;
        Anchor anchor = Anchor::Table;
        int fontPixels = 0;
    };

    // Every label of the table is made here, at its place in twips, and scales with the rest:
    // a new one is one more call in the constructor.
    QLabel* makeLabel(const char* name, QRect place, const QFont& font, const char* description,
                      Anchor anchor = Anchor::Table);
    QFrame* makeBox(const char* name, QRect place);
    void keepScaled(QWidget* widget, QRect place, Anchor anchor = Anchor::Table);
    // Puts every widget at its place for the cloth's size now.
    void relayout();
    void placeScaled(const Scaled& item) const;
    void placeCard(QWidget* card, QPoint twips) const;
    void syncLabel(QLabel* label, const Label& model);
    void fitOnOneLine(QLabel* label);
    void syncList(int index, const CardList& list, bool visible);
    void syncBacks(const TableState& state);
    void restack(const TableState& state);

    std::array<CardPicture*, kCardCount> m_faces{};
    std::array<CardPicture*, 16> m_backs{};
    HandFocus* m_handFocus = nullptr;
    QLabel* m_localName;
    QLabel* m_opponentName;
    QLabel* m_localTricks;
    QLabel* m_opponentTricks;
    QLabel* m_localScore;
    QLabel* m_opponentScore;
    QLabel* m_status;
    // The story beside the old labels: each side's word under its name, what the counts and
    // scores are, what defeats the contract, the last hand's result.
    QLabel* m_localWord;
    QLabel* m_opponentWord;
    QLabel* m_opponentTricksCaption;
    QLabel* m_opponentScoreCaption;
    QLabel* m_localScoreCaption;
    QLabel* m_localTricksCaption;
    QLabel* m_tricksToTake;
    QLabel* m_lastHand;
    QLabel* m_debugCorner;
    QFrame* m_opponentTricksBox;
    QFrame* m_localTricksBox;
    QWidget* m_localToPlay;
    QWidget* m_opponentToPlay;
    std::array<QListWidget*, 6> m_lists{};
    std::array<QStringList, 6> m_listItems;

    TableScale m_scale;
    std::vector<Scaled> m_scaled;
    // Where the model last put each picture, in twips: faces by code, then the backs.
    std::array<QPoint, 62> m_cardPlaces{};

    std::vector<int> m_stack; // the z of every picture when last stacked
    std::string m_backFile;
    QPixmap m_backPicture;
};

} // namespace orvane
