// The bid dialog: 25 contracts from "10 no trumps" down to "6 spade", "I pass" and
// "I bid". It shows a BidDialogState and leaves the answer and the selection in it.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace orvane {

struct BidDialogState;
class ThinkLimits;
class Thinking;
struct BidHint;
enum class BidAnswer;

class BidDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kOptions = 25;

    explicit BidDialog(QWidget* parent = nullptr);
    ~BidDialog() override;

    // Runs the dialog modally; the answer is a bid or a pass, selected the option chosen.
    void run(BidDialogState& bid);
    // The same dialog, shown without a loop of its own: modal to the table's window, it tells
    // its end by finished(); collect() then leaves the answer in `bid`. The caller may end it
    // sooner with cut(), which leaves no answer.
    void begin(const BidDialogState& bid);
    void collect(BidDialogState& bid);
    void cut();

    // The dialog closes only through its two buttons: Escape and the window manager do nothing.
    void reject() override {}

    // Option n (1..25) is level 10 - (n-1)/5 in suit index (n-1)%5.
    static int levelOf(int option) { return 10 - (option - 1) / 5; }
    static int suitOf(int option) { return (option - 1) % 5; }

private:
    void load(const BidDialogState& bid);
    void answer(BidAnswer answer);
    void showHint();
    void applyHint(const BidHint& hint);
    // The hint under way is no longer wanted: it stops, and is over when this returns.
    void dropHint();
    int selected() const;

    std::array<QRadioButton*, kOptions> m_option{};
    QPushButton* m_pass;
    QPushButton* m_bid;
    std::optional<BidAnswer> m_answer;
    QLabel* m_hintLabel;
    std::function<BidHint(const ThinkLimits&)> m_hint;
    int m_hintBudgetMs = 0;
    Thinking* m_thinking = nullptr;
    bool m_hinting = false;
    std::uint64_t m_hintThought = 0; // the hint under way on the thinking worker; 0 for none
    unsigned m_runs = 0; // which showing of the dialog a hint was asked in
};

} // namespace orvane
