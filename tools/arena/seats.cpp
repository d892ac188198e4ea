// Making the arena's seats by name, and keeping what each decision took and expected.
#include "tools/arena/seats.h"

#include "ai/cheat.h"
#include "ai/expert.h"
#include "ai/expert_pimc.h"
#include "ai/policies.h"
#include "ai/reader.h"

#include <chrono>
#include <type_traits>

namespace orvane::arena {

// Makes a playing policy from a seat's name and wraps it so that each bid, discard and card is
// timed and recorded. The names accepted here must stay in step with the MeasuredSeat constructor,
// which turns a name it does not match into the classic seat. The searching policies are asked
// through their own types, since their decisions carry an estimate of tricks; the others answer
// through Policy and record none. Hands are numbered by counting bids, so a hand's bid must come
// before its discards and cards.
bool knownSeat(const std::string& kind)
{
    return kind == "classic" || kind == "expert" || kind == "pimc" || kind == "random" || kind == "cheat" ||
           kind == "reader";
}

namespace {

// Each Expert setting the arena may set by name, with where it goes.
struct NamedSetting {
    const char* name;
    // A function taking a double, not a pointer to the field, so that fields of different types
    // can share one table.
    void (*set)(ExpertSettings&, double);
};

// Each field given as the template argument makes its own function, whose address goes in the
// table. The value is cast to the field's type, so 8.7 set on an integer field is stored as 8.
template <auto Field>
void assign(ExpertSettings& s, double v)
{
    using T = std::remove_reference_t<decltype(s.*Field)>;
    s.*Field = static_cast<T>(v);
}

// These names are what --set-a and --set-b accept, so a field left out here cannot be set by name.
// budgetMs is one such: it is reached through SeatSettings::budgetMs instead, and "budgetMs=5" is
// refused as unknown.
constexpr NamedSetting kExpertSettings[] = {
    {"playSamples", assign<&ExpertSettings::playSamples>},
    {"bidSamples", assign<&ExpertSettings::bidSamples>},
    {"discardSamples", assign<&ExpertSettings::discardSamples>},
    {"maxSamples", assign<&ExpertSettings::maxSamples>},
    {"countsBudgetMs", assign<&ExpertSettings::countsBudgetMs>},
    {"reads", assign<&ExpertSettings::reads>},
    {"poolSize", assign<&ExpertSettings::poolSize>},
    {"bidPoolSize", assign<&ExpertSettings::bidPoolSize>},
    {"stopRisk", assign<&ExpertSettings::stopRisk>},
    {"cardIndifference", assign<&ExpertSettings::cardIndifference>},
    {"discardIndifference", assign<&ExpertSettings::discardIndifference>},
    {"bidIndifference", assign<&ExpertSettings::bidIndifference>},
    {"openHandOptimism", assign<&ExpertSettings::openHandOptimism>},
    {"exactMakeCredit", assign<&ExpertSettings::exactMakeCredit>},
    {"exactBeatCredit", assign<&ExpertSettings::exactBeatCredit>},
    {"openingMargin", assign<&ExpertSettings::openingMargin>},
    {"answerMargin", assign<&ExpertSettings::answerMargin>},
    {"jumpGain", assign<&ExpertSettings::jumpGain>},
    {"answerShrewdness", assign<&ExpertSettings::answerShrewdness>},
    {"answerSightSpread", assign<&ExpertSettings::answerSightSpread>},
    {"matchOdds", assign<&ExpertSettings::matchOdds>},
    {"contractWeight", assign<&ExpertSettings::contractWeight>},
    {"planMoves", assign<&ExpertSettings::planMoves>},
    {"planDeals", assign<&ExpertSettings::planDeals>},
    {"planShare", assign<&ExpertSettings::planShare>},
};

// Compares by content and case. The pointer returned is into the static table, so it stays valid
// for the whole run; null means there is no such name.
const NamedSetting* findExpertSetting(const std::string& name)
{
    for (const NamedSetting& s : kExpertSettings)
        if (name == s.name)
            return &s;
    return nullptr;
}

} // namespace

bool knownExpertSetting(const std::string& name) { return findExpertSetting(name) != nullptr; }

// The seat itself; the searching seats are also held by their own type for their estimates.
struct MeasuredSeat::Inner {
    // The owner of the seat. The three pointers below look at this same object and own nothing; at
    // most one of them is set, and none for the cheat, random and classic seats.
    std::unique_ptr<Policy> policy;
    ExpertPolicy* expert = nullptr;
    PimcPolicy* pimc = nullptr;
    reader::ReaderPolicy* reader = nullptr;
};

MeasuredSeat::MeasuredSeat(const std::string& kind, std::uint64_t seed, const SeatSettings& settings)
    : m_inner(std::make_unique<Inner>())
{
    if (kind == "expert") {
        // Starts from the policy's own defaults and replaces only what was asked for. For samples
        // 0 means not asked; for the budget and the planned cards 0 is a real value, so there it
        // is -1 that means not asked.
        ExpertSettings s;
        if (settings.samples > 0)
            s.playSamples = s.bidSamples = s.discardSamples = settings.samples;
        if (settings.budgetMs >= 0)
            s.budgetMs = settings.budgetMs;
        if (settings.planMoves >= 0)
            s.planMoves = settings.planMoves;
        // Applied last, so a named setting wins over the general ones: samples of 100 with
        // playSamples=40 gives 40 for play and leaves 100 for bids and discards. A name not in the
        // table is passed over silently here; parseOptions has the message for it.
        for (const auto& [name, value] : settings.expert)
            if (const NamedSetting* named = findExpertSetting(name))
                named->set(s, value);
        auto p = std::make_unique<ExpertPolicy>(seed, s);
        // Taken before the move, which empties p. The move hands over ownership without moving the
        // policy itself, so the pointer stays good as long as the seat lives.
        m_inner->expert = p.get();
        m_inner->policy = std::move(p);
    } else if (kind == "reader") {
        reader::ReaderSettings s;
        if (settings.samples > 0)
            s.playSamples = s.bidSamples = s.discardSamples = settings.samples;
        if (settings.budgetMs >= 0)
            s.budgetMs = settings.budgetMs;
        auto p = std::make_unique<reader::ReaderPolicy>(seed, s);
        m_inner->reader = p.get();
        m_inner->policy = std::move(p);
    } else if (kind == "pimc") {
        PimcSettings s;
        if (settings.samples > 0)
            s.playSamples = s.bidSamples = s.discardSamples = settings.samples;
        if (settings.budgetMs > 0)
            s.budgetMs = settings.budgetMs;
        auto p = std::make_unique<PimcPolicy>(seed, s);
        m_inner->pimc = p.get();
        m_inner->policy = std::move(p);
    } else if (kind == "cheat") {
        m_inner->policy = std::make_unique<CheatPolicy>();
    } else if (kind == "random") {
        m_inner->policy = std::make_unique<RandomPolicy>(seed);
    } else {
        // Serves "classic" and also every name not matched above, which is why knownSeat has to be
        // asked first.
        m_inner->policy = std::make_unique<ClassicPolicy>(seed);
    }
}

// Defined here, where Inner is a complete type; in the header the unique_ptr could not delete it.
MeasuredSeat::~MeasuredSeat() = default;

bool MeasuredSeat::takesKitty() const { return m_inner->policy->takesKitty(); }
bool MeasuredSeat::followsRules() const { return m_inner->policy->followsRules(); }
void MeasuredSeat::handOver(const SeatView& view) { m_inner->policy->handOver(view); }
void MeasuredSeat::watch(const Match& match, Seat seat) { m_inner->policy->watch(match, seat); }
std::string_view MeasuredSeat::name() const { return m_inner->policy->name(); }
bool MeasuredSeat::estimates() const { return m_inner->expert != nullptr || m_inner->reader != nullptr || m_inner->pimc != nullptr; }

// Runs one decision, which returns the choice and the estimate, and keeps its record.
template <typename F>
auto MeasuredSeat::timed(DecisionKind kind, F&& f)
{
    // The return type is deduced, so this body must stay above bid, discard and card, which use
    // it. The steady clock is unaffected by changes to the system's time.
    const auto start = std::chrono::steady_clock::now();
    auto [choice, expected] = f();
    DecisionRecord r;
    r.hand = m_hand;
    r.kind = kind;
    // The clock is read before the record is stored, so growth of the vector is not charged to the
    // decision.
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.expectedTricks = expected;
    m_decisions.push_back(r);
    return choice;
}

Bid MeasuredSeat::bid(const SeatView& view)
{
    // Counts from -1, so the first bid opens hand 0, the index Tally::add later uses in
    // match.hands. It must come before timed, which copies m_hand into the record.
    ++m_hand; // every seat bids once in every hand
    // The return type is spelled out because the braced returns give the compiler nothing to
    // deduce it from.
    const Bid b = timed(DecisionKind::Bid, [&]() -> std::pair<Bid, std::optional<double>> {
        if (m_inner->expert) {
            const BidDecision d = m_inner->expert->chooseBid(view);
            return {d.bid, d.expectedTricks};
        }
        if (m_inner->reader) {
            const BidDecision d = m_inner->reader->chooseBid(view);
            return {d.bid, d.expectedTricks};
        }
        if (m_inner->pimc) {
            const BidDecision d = m_inner->pimc->chooseBid(view);
            return {d.bid, d.expectedTricks};
        }
        return {m_inner->policy->bid(view), std::nullopt};
    });
    // timed does not know what was chosen, so the bid is added to the record it has just pushed.
    // Tally needs it to tell whether the bid became the contract.
    m_decisions.back().bid = b;
    return b;
}

std::vector<int> MeasuredSeat::discard(const SeatView& view)
{
    // Recorded under the hand of the latest bid. The record keeps the time and the estimate, not
    // the cards put away.
    return timed(DecisionKind::Discard, [&]() -> std::pair<std::vector<int>, std::optional<double>> {
        if (m_inner->expert) {
            const DiscardDecision d = m_inner->expert->chooseDiscard(view);
            return {d.discards, d.expectedTricks};
        }
        if (m_inner->reader) {
            const DiscardDecision d = m_inner->reader->chooseDiscard(view);
            return {d.discards, d.expectedTricks};
        }
        if (m_inner->pimc) {
            const DiscardDecision d = m_inner->pimc->chooseDiscard(view);
            return {d.discards, d.expectedTricks};
        }
        return {m_inner->policy->discard(view), std::nullopt};
    });
}

int MeasuredSeat::card(const SeatView& view)
{
    return timed(DecisionKind::Card, [&]() -> std::pair<int, std::optional<double>> {
        if (m_inner->expert) {
            const CardDecision d = m_inner->expert->chooseCard(view);
            return {d.card, d.expectedTricks};
        }
        if (m_inner->reader) {
            const CardDecision d = m_inner->reader->chooseCard(view);
            return {d.card, d.expectedTricks};
        }
        if (m_inner->pimc) {
            const CardDecision d = m_inner->pimc->chooseCard(view);
            return {d.card, d.expectedTricks};
        }
        return {m_inner->policy->card(view), std::nullopt};
    });
}

} // namespace orvane::arena
