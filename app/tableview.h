// The green cloth of the table window: every card picture, label, box, turn marker and debug
// list of the table model as a child widget at its place, updated from the model by sync().
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <array>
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

class TableView : public QWidget {
    Q_OBJECT
public:
    TableView(CardArt& art, QWidget* parent = nullptr);

    // Shows the model as it stands now.
    void sync(const TableState& state);

    // A picture the user imported for the backs, already read: the next sync shows it
    // without reading the file again.
    void setImportedBack(const std::string& file, const QPixmap& picture);

    CardPicture* face(int code) const;
    CardPicture* back(int k) const;
    HandFocus& handFocus() const { return *m_handFocus; }

signals:
    void cardClicked(int code);
    void debugRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeLabel(const char* name, QRect place, const QFont& font, const char* description);
    void syncLabel(QLabel* label, const Label& model);
    void syncList(int index, const CardList& list, bool visible);
    void syncBacks(const TableState& state);
    void restack(const TableState& state);

    std::array<CardPicture*, 46> m_faces{};
    std::array<CardPicture*, 16> m_backs{};
    HandFocus* m_handFocus = nullptr;
    QLabel* m_localName;
    QLabel* m_opponentName;
    QLabel* m_localTricks;
    QLabel* m_opponentTricks;
    QLabel* m_localScore;
    QLabel* m_opponentScore;
    QLabel* m_status;
    QLabel* m_debugCorner;
    QFrame* m_opponentTricksBox;
    QFrame* m_localTricksBox;
    QWidget* m_localToPlay;
    QWidget* m_opponentToPlay;
    std::array<QListWidget*, 6> m_lists{};
    std::array<QStringList, 6> m_listItems;

    std::vector<int> m_stack; // the z of every picture when last stacked
    std::string m_backFile;
    QPixmap m_backPicture;
};

} // namespace orvane
