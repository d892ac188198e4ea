// The score sheet: a window beside the table listing every hand of the match, drawn from
// the table's record of it.
#pragma once

#include <QWidget>

class QLabel;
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

private:
    void placeBesideTable();

    QWidget* m_table;
    QLabel* m_empty;
    QTableWidget* m_rows;
    bool m_placed = false;
};

} // namespace orvane
