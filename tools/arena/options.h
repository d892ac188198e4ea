// The arena's command line: which seats play, how many matches, under which rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane::arena {

struct Options {
    std::string a = "expert";
    std::string b = "classic";
    int matches = 200;
    int target = 500;
    int table = 1;
    std::uint64_t seed = 1;
    int threads = 0;  // 0: one per core
    int samples = 0;  // 0: the searching seats' own counts
    int budgetMs = -1; // the same time per decision for both searching seats; -1: their own
    int budgetMsA = -1; // seat a's alone, over budgetMs; -1: budgetMs
    int budgetMsB = -1;
    int planA = -1;     // the Expert's planned cards in seat a; -1: its own setting
    int planB = -1;
    // Expert settings by name for one seat, over its own (NAME=VALUE, as --set-a gives them).
    std::vector<std::pair<std::string, double>> setA;
    std::vector<std::pair<std::string, double>> setB;
    bool duplicate = false; // every sequence of deals played twice, the seats swapped
    std::string records; // where to write the hands as hand records; empty: nowhere
};

struct Parsed {
    std::optional<Options> options; // empty on an error or after --help
    std::string message;            // the error, or the usage for --help
    bool help = false;
};

Parsed parseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

} // namespace orvane::arena
