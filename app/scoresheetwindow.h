// The score sheet: a window beside the table listing every hand of the match, drawn from
// the table's record of it.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace orvane {

class ScoreSheet;

class ScoreSheetWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScoreSheetWindow(QWidget* table);

    // Shows the sheet as it stands now.
    void sync(const ScoreSheet& sheet);
    // Opens the window beside the table (or brings it forward).
    void open(const ScoreSheet& sheet);

    QTableWidget& rows() { return *m_rows; }

signals:
    // The player asked to review the hand of that number (the Review button on the row
    // selected, else the last; or a double click on a row).
    void reviewRequested(int hand);

private:
    void placeBesideTable();

    QWidget* m_table;
    QLabel* m_empty;
    QTableWidget* m_rows;
    QPushButton* m_review;
    bool m_placed = false;
};

} // namespace orvane
