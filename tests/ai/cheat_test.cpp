// The seat that sees every card: whatever its opponent does, a contract it chose to bid is
// made, since it bids only what the real cards make and then plays double-dummy.
#include "ai/cheat.h"
#include "ai/match.h"
#include "ai/expert_pimc.h"
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvane {
namespace {

TEST(Cheat, EveryContractItChoseIsMadeAgainstAnyDefence)
{
    for (const std::string kind : {"pimc", "cheat"}) {
        SCOPED_TRACE(kind);
        CheatPolicy cheat;
        std::unique_ptr<Policy> opponent;
        if (kind == "pimc")
            opponent = std::make_unique<PimcPolicy>(3, PimcSettings{4, 4, 4, 0});
        else
            opponent = std::make_unique<CheatPolicy>();
        const MatchRecord record = playMatch({&cheat, opponent.get()}, MatchRules{1, 500}, 17);
        int held = 0;
        for (const HandRecord& h : record.hands) {
            if (h.holder != Seat::Local)
                continue;
            // A bid forced over a pass may be one it knew it could not make.
            const bool forced = h.firstBidder == Seat::Opponent && h.words[at(Seat::Opponent)]->level == 0;
            if (forced)
                continue;
            ++held;
            EXPECT_GE(h.tricksWon[at(Seat::Local)], h.contract.level) << "hand " << h.number;
        }
        EXPECT_GT(held, 0) << record.hands.size() << " hands";
    }
}

} // namespace
} // namespace orvane
