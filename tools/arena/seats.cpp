// Making the arena's seats by name.
#include "tools/arena/seats.h"

#include "ai/expert.h"
#include "ai/policies.h"

namespace orvane::arena {

std::unique_ptr<Policy> makeSeat(const std::string& kind, std::uint64_t seed, int samples)
{
    if (kind == "expert") {
        ExpertSettings settings;
        if (samples > 0)
            settings.playSamples = settings.bidSamples = settings.discardSamples = samples;
        return std::make_unique<ExpertPolicy>(seed, settings);
    }
    if (kind == "random")
        return std::make_unique<RandomPolicy>(seed);
    return std::make_unique<ClassicPolicy>(seed);
}

Bid TimedPolicy::bid(const SeatView& view)
{
    return timed([&] { return m_inner->bid(view); });
}

std::vector<int> TimedPolicy::discard(const SeatView& view)
{
    return timed([&] { return m_inner->discard(view); });
}

int TimedPolicy::card(const SeatView& view)
{
    return timed([&] { return m_inner->card(view); });
}

} // namespace orvane::arena
