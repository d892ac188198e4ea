// A seat played by the Expert with no window: the Expert sits in the table's local seat, and
// these ports answer the table's dialogs, so a network match runs headless from start to end.
#pragma once

#include "ai/expert.h"
#include "game/table.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// The screen and the dialogs of a table no one looks at. The network dialog answers with
// the seat already connected; every message box is written to the log, and a question (another match?) answered No.
// Each event is one call of the log, with names and the peer's texts as they came: the log
// writes it as one line through escapedForLog().
class BotPorts : public Screen, public Dialogs {
public:
    using Log = std::function<void(const std::string&)>;
    BotPorts(GameMode mode, std::string name, Log log);

    // The Expert takes the table's local seat: every word, discard and card of that seat is its own.
    void attach(Table& table, ExpertPolicy& expert);

    void changed() override;
    Task<> slide(int, Spot, Spot, Motion) override { co_return; }
    void startTimer() override {}
    // The table's flow ended: the seat may have a move to make.
    void idle() override
    {
        if (m_onIdle)
            m_onIdle();
    }
    void onIdle(std::function<void()> f) { m_onIdle = std::move(f); }

    bool options(MatchSettings&) override { return false; }
    void bid(BidDialogState& bid) override;
    GameMode network(MatchSettings& settings) override;
    bool message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override;
    std::optional<std::string> password(const std::string&, const std::string&) override { return std::nullopt; }

    int handsScored() const { return m_hands; }
    // The first hand's deal went through: the other side is a player, not a knock at the door.
    bool matchBegan() const;
    // The end of the match was announced: it was played to its target.
    bool matchOver() const;

private:
    GameMode m_mode;
    std::string m_name;
    Log m_log;
    Table* m_table = nullptr;
    std::unique_ptr<PolicyPlayer> m_seat;
    int m_hands = 0; // the hands logged so far
    std::function<void()> m_onIdle;
};

// `text` fit for one line of a log: a control character becomes \n, \t, \r, \0 or \xNN (\u00NN
// for those beyond ASCII, \uNNNN for the marks that turn the direction of text), a byte that
// is not UTF-8 \xNN, and a backslash \\; the rest, other scripts included, stays as it is. A name cannot cut a line short or start a line of its own.
std::string escapedForLog(std::string_view text);

} // namespace orvane
