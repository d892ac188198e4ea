// Game > Statistics: the player's record against each opponent, in a table with a column per
// opponent, and a Reset that asks first.
#pragma once

#include "game/statistics.h"

#include <QDialog>

#include <functional>

class QTableWidget;

namespace orvane {

class StatisticsDialog : public QDialog {
    Q_OBJECT
public:
    // Shows `statistics`; after a confirmed Reset it is emptied and `changed` is called (to keep
    // it with the settings).
    StatisticsDialog(Statistics& statistics, std::function<void()> changed, QWidget* parent = nullptr);

    // The question before a reset; a message box unless a test puts its own answer in.
    void setAsk(std::function<bool(const QString& question)> ask) { m_ask = std::move(ask); }

    QTableWidget& table() { return *m_table; }

private:
    void fill();
    void reset();

    Statistics& m_statistics;
    std::function<void()> m_changed;
    std::function<bool(const QString&)> m_ask;
    QTableWidget* m_table;
};

} // namespace orvane
