// The wire codec: padding, stripping and the cut of long names, as a table of cases.
#include "net/codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace orvane {
namespace {

// Checks encodeMessage, decodeMessage and cutUtf8, with lengths counted in bytes, not characters.
// The parameterised cases send a text through encoding and decoding and compare the outcome with
// what the peer should read. The plain tests then look at the padded bytes themselves, and at the
// cut alone for each limit around a mixed name and for malformed input.
std::string repeat(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

struct CodecCase {
    const char* what;
    std::string text;
    int length;
    std::string expectedDecoded; // what the peer's read yields
};

class NetCodec : public ::testing::TestWithParam<CodecCase> {};

TEST_P(NetCodec, EncodesToExactLengthAndDecodesBack)
{
    const CodecCase& c = GetParam();
    const std::string wire = encodeMessage(c.text, c.length);
    // The size is exact even when the cut stops short of it: 33 three-byte letters make 99 bytes,
    // and one NUL fills the hundredth.
    EXPECT_EQ(wire.size(), static_cast<std::size_t>(c.length));
    EXPECT_EQ(decodeMessage(wire), c.expectedDecoded);
}

const std::string kEuro = "\xE2\x82\xAC";           // three bytes
const std::string kSmile = "\xF0\x9F\x98\x80";      // four bytes
const std::string kEacute = "\xC3\xA9";             // two bytes

// The leading "a" shifts the four-byte letters off the limit: 1 + 24 * 4 = 97 bytes fit, while a
// 25th letter would need 101.
INSTANTIATE_TEST_SUITE_P(Messages, NetCodec, ::testing::Values(
    CodecCase{"ack", "oki", 3, "oki"},
    CodecCase{"short number padded", "7", 3, "7"},
    CodecCase{"card code", "146", 3, "146"},
    CodecCase{"target fills four", "1000", 4, "1000"},
    CodecCase{"target shorter", "500", 4, "500"},
    CodecCase{"empty name", "", 100, ""},
    CodecCase{"name of 100 arrives whole", repeat("abcdefghij", 10), 100, repeat("abcdefghij", 10)},
    CodecCase{"ascii name of 300 cut to 100", repeat("x", 300), 100, repeat("x", 100)},
    CodecCase{"two-byte letters fit exactly", repeat(kEacute, 150), 100, repeat(kEacute, 50)},
    CodecCase{"three-byte letters cut before a split", repeat(kEuro, 100), 100, repeat(kEuro, 33)},
    CodecCase{"four-byte letters cut before a split", "a" + repeat(kSmile, 75), 100, "a" + repeat(kSmile, 24)},
    CodecCase{"mixed name", "Zo" + kEacute + " " + kEuro, 100, "Zo" + kEacute + " " + kEuro},
    CodecCase{"too long for a short message", "oki!", 3, "oki"}),
    [](const auto& tc) {
        // GoogleTest wants parameter names made of letters, digits and underscores, and unique
        // within the suite, so two descriptions must differ in more than punctuation.
        std::string name = tc.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(NetCodecWire, PadsWithNulsAndStripsOnlyTrailingOnes)
{
    // The explicit count keeps the NULs, since a string built from the bare literal would end at
    // the first one.
    EXPECT_EQ(encodeMessage("7", 3), std::string("7\0\0", 3));
    EXPECT_EQ(encodeMessage("", 4), std::string(4, '\0'));
    EXPECT_EQ(encodeMessage("oki", 0), "");
    EXPECT_EQ(decodeMessage(std::string("\0\0\0", 3)), "");
    EXPECT_EQ(decodeMessage(std::string("a\0b\0", 4)), std::string("a\0b", 3));
    EXPECT_EQ(decodeMessage(""), "");
}

TEST(NetCodecWire, CutNeverSplitsACharacterEvenAtOddLimits)
{
    const std::string name = "a" + kEacute + kEuro + kSmile + "z"; // 1+2+3+4+1 bytes
    // Running sums of the character sizes, the only lengths at which a cut may end.
    const std::size_t boundaries[] = {0, 1, 3, 6, 10, 11};
    // Runs one past the full 11 bytes, so a limit larger than the name is covered too.
    for (std::size_t limit = 0; limit <= name.size() + 1; ++limit) {
        const std::string cut = cutUtf8(name, limit);
        EXPECT_LE(cut.size(), limit);
        EXPECT_EQ(name.compare(0, cut.size(), cut), 0);
        EXPECT_NE(std::find(std::begin(boundaries), std::end(boundaries), cut.size()), std::end(boundaries))
            << "limit " << limit << " gave " << cut.size() << " bytes";
        // The longest such prefix: the next boundary would not fit.
        const auto next = std::upper_bound(std::begin(boundaries), std::end(boundaries), cut.size());
        // At limit 5 the cut is 3 bytes and the next boundary 6 does not fit; a cut of 1 would
        // fail, as 3 would. The whole name has no next boundary.
        if (next != std::end(boundaries)) {
            EXPECT_GT(*next, limit);
        }
    }
}

TEST(NetCodecWire, BytesThatAreNotUtf8StillRespectTheLimit)
{
    const std::string junk(200, '\x80');
    // 0x80 is a continuation byte with no lead byte, so backing up in search of a character's
    // start must not eat the whole text.
    EXPECT_EQ(cutUtf8(junk, 100).size(), 100U);
    EXPECT_EQ(encodeMessage(junk, 100).size(), 100U);
}

} // namespace
} // namespace orvane
