// How the fuzzed table's own player behaves, decided by the input's first byte: which side
// it sits on and whether it bids or passes. The seed maker plays by the same rules, so its
// recorded games replay exactly.
#pragma once

#include "game/scripted.h"

#include <cstdint>
#include <string>

namespace orvane::testing {

inline GameMode fuzzMode(std::uint8_t setup) { return setup & 1 ? GameMode::Host : GameMode::Remote; }

inline void scriptFuzzSide(ScriptedDialogs& dialogs, int& hands, std::uint8_t setup)
{
    const GameMode mode = fuzzMode(setup);
    dialogs.onNetwork = [mode](MatchSettings& m) {
        m.scoreTable = std::string("1"); // a literal assigned here draws a false -Wrestrict from GCC 12
        return mode;
    };
    dialogs.onBid = [&hands, setup](BidDialogState& b) {
        ++hands;
        if (b.passEnabled && ((setup >> 1) + hands) % 2) {
            b.answer = BidAnswer::Pass;
            return;
        }
        takeLowestOpenBid(b);
    };
}

} // namespace orvane::testing
