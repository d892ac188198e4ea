// The options dialog: players' names, scoring table and target of a game against the
// computer. Its controls are the store of the match settings for the whole run.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace orvane {

struct MatchSettings;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    // Shows the settings, runs the dialog modally and writes the controls back into them,
    // also on Cancel (the edits stay); false when cancelled, by Cancel or Escape alike.
    bool run(MatchSettings& settings);

private:
    void load(const MatchSettings& settings);
    void store(MatchSettings& settings) const;
    void spin(int value);
    int selectedTable() const;

    QLineEdit* m_localNameEdit;
    QLineEdit* m_opponentNameEdit;
    QLineEdit* m_targetEdit;
    QRadioButton* m_tableButtons[3];
    QScrollBar* m_targetSpinner;
};

} // namespace orvane
