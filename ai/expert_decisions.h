// What the Expert's decisions carry besides the choice: the estimates a hint shows.
#pragma once

#include "rules/rules.h"

#include <vector>

namespace orvane {

// How a contract looks to the Expert while it bids.
struct ContractEstimate {
    Bid bid;
    double expectedTricks = 0; // tricks the bidder takes holding it
    double makeChance = 0;     // share of deals in which it makes the level
    double worth = 0;          // expected points won minus points given away, near the target counted more
};

struct BidDecision {
    Bid bid;                                // level 0: pass
    double expectedTricks = 0;              // for its side under the contract it bids or defends
                                            // (0 when it passes first: no contract yet)
    std::vector<ContractEstimate> contracts; // every contract it may bid, best first
};

struct DiscardDecision {
    std::vector<int> discards;
    double expectedTricks = 0;
};

struct CardDecision {
    int card = 0;
    double expectedTricks = 0; // over the whole hand for its side, the tricks already taken included
};

} // namespace orvane
