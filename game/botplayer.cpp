// The headless Expert seat: its bids through the bid dialog's state, its discard and cards as
// the local seat's decisions, and a line of log for each hand.
#include "game/botplayer.h"

#include "rules/cards.h"
#include "rules/numbers.h"
#include "rules/rules.h"

#include <algorithm>
#include <stdexcept>

namespace orvane {

BotPorts::BotPorts(GameMode mode, std::string name, Log log)
    : m_mode(mode), m_name(std::move(name)), m_log(std::move(log))
{
}

void BotPorts::attach(Table& table, ExpertPolicy& expert)
{
    m_table = &table;
    m_seat = std::make_unique<PolicyPlayer>(expert, Seat::Local);
    table.seatLocal(*m_seat);
}

// Each hand the match scores is a line of the log.
void BotPorts::changed()
{
    if (!m_table)
        return;
    const int scored = static_cast<int>(m_table->scoreSheet().hands().size());
    if (scored <= m_hands || !m_table->match().dealt()) {
        m_hands = std::min(m_hands, scored); // a new match starts a new sheet
        return;
    }
    m_hands = scored;
    const Match& match = m_table->match();
    const TableState& s = m_table->state();
    const HandRecord& h = match.hand();
    const bool localHolds = h.holder == Seat::Local;
    const std::string holder = localHolds ? s.terms.localName : s.terms.opponentName;
    m_log("hand " + std::to_string(m_hands) + ": " + holder + " held " + std::to_string(h.contract.level) + " " +
          std::string(suitWord(h.contract.suit)) + "; tricks " + std::to_string(h.tricksWon[at(Seat::Local)]) + "-" +
          std::to_string(h.tricksWon[at(Seat::Opponent)]) + "; " + (h.scorer == Seat::Local ? s.terms.localName : s.terms.opponentName) + " won" +
          numberText(h.points) + " points. Scores " + std::to_string(h.scoresAfter[at(Seat::Local)]) + "-" +
          std::to_string(h.scoresAfter[at(Seat::Opponent)]));
}

bool BotPorts::matchOver() const
{
    return m_table && m_table->match().over();
}

bool BotPorts::matchBegan() const
{
    // A hand's terms are agreed by the deal exchange; until then they are blank.
    return m_table && !m_table->state().terms.target.empty();
}

void BotPorts::bid(BidDialogState&)
{
    // The Expert in the local seat gives its words itself: the table never asks the dialog.
    throw std::logic_error("The bot seat has no bid dialog.");
}

GameMode BotPorts::network(MatchSettings& settings)
{
    settings.localName = m_name;
    if (settings.scoreTable.empty())
        settings.scoreTable = "1";
    return m_mode;
}

bool BotPorts::message(const std::string& text, const std::string& title, Icon icon, Buttons buttons)
{
    // A wrong acknowledgement breaks the protocol: where a window warns and goes on, the bot
    // ends the match there, and says so in its own words.
    if (title == "Fatal Error")
        throw PeerError("The other player sent a wrong acknowledgement: the match cannot go on.");
    // A failure that ends the match is the seat's own last line.
    if (icon != Icon::Error)
        m_log(title + ": " + text);
    return buttons == Buttons::Ok;
}

namespace {

// The marks and embeddings that change the direction text is shown in.
bool isBidiControl(unsigned code)
{
    return code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e)
           || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

std::string escapedForLog(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    const auto hex = [&out](const char* prefix, unsigned value) {
        out += prefix;
        out += kHex[(value >> 4) & 0xf];
        out += kHex[value & 0xf];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (c < 0x20 || c == 0x7f)
                    hex("\\x", c);
                else
                    out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // A whole UTF-8 character, or else this one byte escaped.
        const std::size_t length = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 && c < 0xf0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
        bool whole = length > 0 && i + length <= text.size();
        unsigned code = length == 2 ? c & 0x1fu : length == 3 ? c & 0x0fu : c & 0x07u;
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3fu);
        }
        // Overlong forms, surrogates and what lies past U+10FFFF are not UTF-8 either.
        whole = whole && !(length == 3 && (code < 0x800 || (code >= 0xd800 && code <= 0xdfff)))
                && !(length == 4 && (code < 0x10000 || code > 0x10ffff));
        if (!whole) {
            hex("\\x", c);
            ++i;
        } else if (code < 0xa0) { // the C1 controls, which some terminals obey
            hex("\\u00", code);
            i += length;
        } else if (isBidiControl(code)) { // they would turn the rest of the line around
            hex("\\u", code >> 8);
            hex("", code & 0xff);
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

} // namespace orvane
