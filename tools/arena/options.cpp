// Parsing of the arena's options: every value checked, every mistake named.
#include "tools/arena/options.h"

#include "tools/arena/seats.h"

#include <charconv>

namespace orvane::arena {

// Turns the argument list into a Parsed in one pass from left to right, checking each value as it
// is read. The first mistake ends the pass with a message and no Options, so a caller never gets a
// half-filled set. A repeated option overwrites the earlier one, except --set-a and --set-b, which
// add to a list. Seat and setting names are checked with the functions of seats.cpp, whose
// constructor does not report a bad name itself.
const char* const kUsage =
    "usage: orvane-arena [--a SEAT] [--b SEAT] [--matches N] [--target T] [--table 1|2|3]\n"
    "                    [--seed S] [--threads N] [--samples N] [--budget MS] [--duplicate]\n"
    "                    [--budget-a MS] [--budget-b MS] [--plan-a N] [--plan-b N] [--records FILE]\n"
    "                    [--set-a NAME=VALUE] [--set-b NAME=VALUE]\n"
    "  SEAT is classic, expert, reader (the Expert kept frozen), pimc, random or cheat (sees every\n"
    "  card); T is 100 to 1000 in tens.\n"
    "  --budget gives both searching seats the same milliseconds per decision (0: none).\n"
    "  --budget-a, --budget-b give one seat its own milliseconds, over --budget.\n"
    "  --plan-a, --plan-b: an Expert seat plans its next N cards as it must play them (0: not).\n"
    "  --set-a, --set-b give an Expert seat one of its settings by name (again for more);\n"
    "  NAME is a field of ExpertSettings, such as planDeals or exactMakeCredit.\n"
    "  --duplicate plays every sequence of deals twice, the seats swapped (N rounded up to even).\n"
    "  --records writes every hand played to FILE as hand records.\n";

namespace {

// Writes out only on success, so a refused value leaves the default in place. The whole text must
// be used up: from_chars reads 12 out of "12x", but end then stops short of the text's end and the
// value is refused.
template <typename T>
bool number(const std::string& text, T& out, T low, T high)
{
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < low || v > high)
        return false;
    out = v;
    return true;
}

} // namespace

Parsed parseOptions(const std::vector<std::string>& args)
{
    Options o;
    const auto fail = [](std::string m) { return Parsed{std::nullopt, std::move(m), false}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Tested before a value is taken, so help needs none. A mistake further left has already
        // returned by now, while one further right is never reached.
        if (name == "--help" || name == "-h")
            return Parsed{std::nullopt, kUsage, true};
        if (name == "--duplicate") {
            o.duplicate = true;
            continue;
        }
        // With nothing left to read, a word with leading dashes is said to lack its value, even if
        // no such option exists; a bare word is called unknown.
        if (i + 1 >= args.size())
            return fail(name.rfind("--", 0) == 0 ? "option " + name + " needs a value" : "unknown argument " + name);
        const std::string& value = args[++i];
        bool ok = true;
        if (name == "--a" || name == "--b") {
            ok = knownSeat(value);
            (name == "--a" ? o.a : o.b) = value;
            if (!ok)
                return fail("unknown seat '" + value + "' for " + name + ": use classic, expert, reader, pimc, random or cheat");
        } else if (name == "--matches") {
            ok = number(value, o.matches, 1, 1000000);
        } else if (name == "--target") {
            // The range check must come first, as it is what fills o.target. 505 passes it and
            // then fails the test for tens.
            ok = number(value, o.target, 100, 1000) && o.target % 10 == 0;
        } else if (name == "--table") {
            ok = number(value, o.table, 1, 3);
        } else if (name == "--seed") {
            // T is named here because 0 and UINT64_MAX have different types, and deduction from
            // them would conflict.
            ok = number<std::uint64_t>(value, o.seed, 0, UINT64_MAX);
        } else if (name == "--threads") {
            ok = number(value, o.threads, 1, 256);
        } else if (name == "--records") {
            ok = !value.empty();
            o.records = value;
        } else if (name == "--samples") {
            ok = number(value, o.samples, 1, 1000);
        } else if (name == "--budget") {
            ok = number(value, o.budgetMs, 0, 10000);
        } else if (name == "--budget-a" || name == "--budget-b") {
            ok = number(value, name == "--budget-a" ? o.budgetMsA : o.budgetMsB, 0, 10000);
        } else if (name == "--plan-a" || name == "--plan-b") {
            ok = number(value, name == "--plan-a" ? o.planA : o.planB, 0, 4);
        } else if (name == "--set-a" || name == "--set-b") {
            // The split is at the first '='. Without one, the test of eq stops before substr. The
            // number is checked before the name, so "foo=x" is reported as a bad value, not as an
            // unknown setting.
            const std::size_t eq = value.find('=');
            double v = 0;
            ok = eq != std::string::npos && number(value.substr(eq + 1), v, -1e9, 1e9);
            if (ok && !knownExpertSetting(value.substr(0, eq)))
                return fail("unknown Expert setting '" + value.substr(0, eq) + "' for " + name);
            if (ok)
                (name == "--set-a" ? o.setA : o.setB).emplace_back(value.substr(0, eq), v);
        } else {
            return fail("unknown option " + name);
        }
        if (!ok)
            return fail("bad value '" + value + "' for " + name);
    }
    // Done after the loop because --duplicate and --matches may come in either order. 7 becomes 8,
    // and as the limit of 1000000 is even, rounding up never passes it.
    if (o.duplicate && o.matches % 2 != 0)
        ++o.matches;
    return Parsed{o, {}, false};
}

} // namespace orvane::arena
