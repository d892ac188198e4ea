// The router messages byte by byte: PCP MAP requests and answers, NAT-PMP's address and
// TCP mapping requests and answers. Every multi-byte field is in network order.
#include "net/routercodec.h"

#include <algorithm>

namespace orvane {

namespace {

// Turns MapRequest values into PCP and NAT-PMP messages, and received bytes into a RouterAnswer.
// The put and get helpers do no bounds checks: a builder sizes its buffer first, and a reader
// checks the length before it uses an offset. Readers start from an answer of kind Invalid and set
// another kind only at a point where their checks have passed, so an early return cannot look like
// success. No state is kept between calls; the request passed in as asked is what ties an answer
// to its question.
constexpr std::uint8_t kPcpVersion = 2;
constexpr std::uint8_t kNatPmpVersion = 0;
constexpr std::uint8_t kPcpMap = 1;
constexpr std::uint8_t kAnswerBit = 0x80;
constexpr std::uint8_t kTcp = 6;
constexpr std::uint8_t kNatPmpAddress = 0;
constexpr std::uint8_t kNatPmpTcp = 2;

void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v)
{
    out[at] = static_cast<std::uint8_t>(v >> 8);
    out[at + 1] = static_cast<std::uint8_t>(v);
}

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The caller must have checked that at + 1 is inside the data. The high byte comes first: 0x14
// then 0xE7 gives 0x14E7, which is 5351.
std::uint16_t get16(std::span<const std::uint8_t> in, std::size_t at)
{
    return static_cast<std::uint16_t>(in[at] << 8 | in[at + 1]);
}

std::uint32_t get32(std::span<const std::uint8_t> in, std::size_t at)
{
    // Each byte is widened before its shift; left as a byte it would become a signed int, and a
    // first byte of 0x80 or more would reach the sign bit.
    return std::uint32_t{in[at]} << 24 | std::uint32_t{in[at + 1]} << 16 | std::uint32_t{in[at + 2]} << 8 | in[at + 3];
}

// The kind stays at its default, Invalid, and only the reason is filled in.
RouterAnswer invalid(std::string why)
{
    RouterAnswer a;
    a.why = std::move(why);
    return a;
}

} // namespace

Ip6Bytes mappedIpv4(std::uint32_t ipv4)
{
    Ip6Bytes b{};
    b[10] = 0xff;
    b[11] = 0xff;
    for (int i = 0; i < 4; ++i)
        b[12 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(ipv4 >> (24 - 8 * i));
    return b;
}

bool isMappedIpv4(const Ip6Bytes& b)
{
    // All ten leading bytes must be zero as well; the two 0xff bytes alone also occur in ordinary
    // IPv6 addresses.
    return std::all_of(b.begin(), b.begin() + 10, [](std::uint8_t x) { return x == 0; }) && b[10] == 0xff && b[11] == 0xff;
}

// Reads the last four bytes whatever the first twelve hold, so the result means something only for
// a mapped address.
std::uint32_t ipv4Of(const Ip6Bytes& b)
{
    return std::uint32_t{b[12]} << 24 | std::uint32_t{b[13]} << 16 | std::uint32_t{b[14]} << 8 | b[15];
}

bool isHomeOnlyIpv4(std::uint32_t a)
{
    // Compares the leading bits only. With 12 bits both sides move right by 20: 0xAC1F0001 becomes
    // 0xAC1 and matches 0xAC100000, while 0xAC200000 becomes 0xAC2 and does not. The prefix must
    // be at least 1, since a shift by 32 is undefined.
    const auto in = [a](std::uint32_t net, int bits) { return (a >> (32 - bits)) == (net >> (32 - bits)); };
    return in(0x0A000000, 8) || in(0xAC100000, 12) || in(0xC0A80000, 16) || in(0x64400000, 10)
        || in(0xA9FE0000, 16) || in(0x7F000000, 8) || in(0x00000000, 8);
}

std::vector<std::uint8_t> pcpMapRequest(const MapRequest& r)
{
    // Zero-filled, so the bytes not written below go out as 0, among them the outside address at
    // offsets 44 to 59.
    std::vector<std::uint8_t> out(kPcpMapSize, 0);
    out[0] = kPcpVersion;
    out[1] = kPcpMap;
    put32(out, 4, r.lifetime);
    std::copy(r.client.begin(), r.client.end(), out.begin() + 8);
    std::copy(r.nonce.begin(), r.nonce.end(), out.begin() + 24);
    out[36] = kTcp;
    put16(out, 40, r.internalPort);
    put16(out, 42, r.externalPort);
    // No address wished for: the IPv4 "any" in its mapped form, or IPv6's "::".
    if (!r.ipv6) {
        // The outside address starts at offset 44, so its bytes 10 and 11 are 54 and 55.
        out[54] = 0xff;
        out[55] = 0xff;
    }
    return out;
}

std::vector<std::uint8_t> natPmpAddressRequest()
{
    return {kNatPmpVersion, kNatPmpAddress};
}

std::vector<std::uint8_t> natPmpMapRequest(const MapRequest& r)
{
    // There is no nonce in this message, so its answer can be matched only by internal port and
    // lifetime.
    std::vector<std::uint8_t> out(12, 0);
    out[0] = kNatPmpVersion;
    out[1] = kNatPmpTcp;
    put16(out, 4, r.internalPort);
    // A deletion names no outside port.
    put16(out, 6, r.lifetime == 0 ? 0 : r.externalPort);
    put32(out, 8, r.lifetime);
    return out;
}

RouterAnswer readPcpAnswer(std::span<const std::uint8_t> in, const MapRequest& asked)
{
    // Version and opcode must be readable first: version 0 is handled before the PCP size check,
    // which its short answers would fail.
    if (in.size() < 2)
        return invalid("an answer of " + std::to_string(in.size()) + " bytes");
    // A router that speaks only NAT-PMP says so in its own version.
    if (in[0] == kNatPmpVersion) {
        if (in.size() < 4)
            return invalid("a NAT-PMP answer of " + std::to_string(in.size()) + " bytes");
        // Only its answer "unsupported version" (result 1) says so; any other datagram in
        // version 0 is no reason to change protocols.
        if ((in[1] & kAnswerBit) == 0 || get16(in, 2) != 1)
            return invalid("a NAT-PMP answer that is not \"unsupported version\"");
        RouterAnswer a;
        a.kind = AnswerKind::OldVersion;
        a.resultCode = get16(in, 2);
        return a;
    }
    if (in[0] != kPcpVersion)
        return invalid("version " + std::to_string(in[0]));
    // From here on each fixed offset up to 59 can be read without another length check.
    if (in.size() < kPcpMapSize || in.size() > kPcpMaxSize || in.size() % 4 != 0)
        return invalid("an answer of " + std::to_string(in.size()) + " bytes");
    if (in[1] != (kAnswerBit | kPcpMap))
        return invalid("opcode " + std::to_string(in[1]));
    // Requests, renewals and deletions of one PortMapper share a nonce, so this rules out other
    // clients' answers but not an earlier answer to ourselves.
    if (!std::equal(asked.nonce.begin(), asked.nonce.end(), in.begin() + 24))
        return invalid("the nonce of another request");
    if (in[36] != kTcp || get16(in, 40) != asked.internalPort)
        return invalid("another mapping than the one asked for");
    RouterAnswer a;
    a.resultCode = in[3];
    a.lifetime = get32(in, 4);
    a.epoch = get32(in, 8);
    // A refusal leaves before the port, address and lifetime checks, which apply to a granted
    // mapping.
    if (a.resultCode != 0) {
        a.kind = AnswerKind::Refused;
        return a;
    }
    a.externalPort = get16(in, 42);
    std::copy(in.begin() + 44, in.begin() + 60, a.external.begin());
    if (asked.lifetime > 0) {
        if (a.lifetime == 0)
            return invalid("a mapping that lasts 0 s");
        if (a.externalPort == 0)
            return invalid("outside port 0");
        // Equal values mean a mismatch: an IPv4 address for an IPv6 request, or an IPv6 address
        // for an IPv4 one.
        if (isMappedIpv4(a.external) == asked.ipv6)
            return invalid("an outside address of the other family");
        // Two tests, because the mapped form of IPv4 zero still holds two 0xff bytes and is not
        // all zeros.
        if (std::all_of(a.external.begin(), a.external.end(), [](std::uint8_t b) { return b == 0; })
            || (!asked.ipv6 && ipv4Of(a.external) == 0))
            return invalid("no outside address");
    } else if (a.lifetime != 0) {
        // A deletion is answered with lifetime 0: a late answer to the request or a renewal
        // (same nonce) says the port is still open, not that it closed.
        return invalid("a mapping still held");
    }
    a.kind = AnswerKind::Mapped;
    return a;
}

RouterAnswer readNatPmpAnswer(std::span<const std::uint8_t> in, const MapRequest& asked)
{
    // Only the 8 bytes common to all answers are required here, as a refusal may be that short;
    // the exact size is checked once the result is known to be 0.
    if (in.size() < kNatPmpErrorSize)
        return invalid("an answer of " + std::to_string(in.size()) + " bytes");
    if (in[0] != kNatPmpVersion)
        return invalid("version " + std::to_string(in[0]));
    const bool address = in[1] == (kAnswerBit | kNatPmpAddress);
    if (!address && in[1] != (kAnswerBit | kNatPmpTcp))
        return invalid("opcode " + std::to_string(in[1]));
    RouterAnswer a;
    a.resultCode = get16(in, 2);
    a.epoch = get32(in, 4);
    if (a.resultCode != 0) {
        a.kind = AnswerKind::Refused;
        return a;
    }
    const std::size_t size = address ? kNatPmpAddressAnswerSize : kNatPmpMapAnswerSize;
    if (in.size() != size)
        return invalid("an answer of " + std::to_string(in.size()) + " bytes");
    if (address) {
        // Stored in mapped form, so that users of the address treat PCP and NAT-PMP alike.
        a.external = mappedIpv4(get32(in, 8));
        if (ipv4Of(a.external) == 0)
            return invalid("no outside address");
        a.kind = AnswerKind::PublicAddress;
        return a;
    }
    if (get16(in, 8) != asked.internalPort)
        return invalid("another mapping than the one asked for");
    a.externalPort = get16(in, 10);
    a.lifetime = get32(in, 12);
    if (asked.lifetime > 0) {
        if (a.lifetime == 0)
            return invalid("a mapping that lasts 0 s");
        if (a.externalPort == 0)
            return invalid("outside port 0");
    } else if (a.lifetime != 0) {
        return invalid("a mapping still held"); // a late answer to the request, not the deletion
    }
    a.kind = AnswerKind::Mapped;
    return a;
}

// The numbers differ between the protocols: 4 is a lack of room in NAT-PMP but no mapping service
// in PCP. RouterPort::text() uses these sentences as translation keys, so a changed wording must
// be changed in kRefusals too, or it appears untranslated.
std::string resultMeaning(RouterProtocol protocol, int code)
{
    if (protocol == RouterProtocol::NatPmp) {
        switch (code) {
        case 1: return "it does not speak this version of NAT-PMP";
        case 2: return "it does not let this computer open ports (or has that turned off)";
        case 3: return "it is not connected to the Internet just now";
        case 4: return "it has no room for another mapping";
        case 5: return "it does not offer port mappings";
        default: return "an unknown refusal";
        }
    }
    switch (code) {
    case 1: return "it does not speak this version of PCP";
    case 2: return "it does not let this computer open ports (or has that turned off)";
    case 3: return "it could not read the request";
    case 4: return "it does not offer port mappings";
    case 5: return "it does not know an option of the request";
    case 6: return "it could not read an option of the request";
    case 7: return "it is not connected to the Internet just now";
    case 8: return "it has no room for another mapping";
    case 9: return "it does not map TCP ports";
    case 10: return "this computer already holds all the mappings it may";
    case 11: return "it cannot give that port outside";
    case 12: return "it sees this computer under another address (there is another router between)";
    case 13: return "it allows no more peers";
    default: return "an unknown refusal";
    }
}

bool routerRestarted(std::uint32_t previousEpoch, std::uint32_t epoch, std::uint32_t elapsedSeconds)
{
    // One second backwards is tolerated for rounding. The 64-bit 1 keeps the sum from wrapping at
    // the largest epoch.
    if (epoch + 1ull < previousEpoch)
        return true;
    // Within that one second of tolerance the plain subtraction would wrap to a huge number, so it
    // counts as no progress.
    const std::uint64_t routerDelta = epoch < previousEpoch ? 0 : epoch - previousEpoch;
    const std::uint64_t ourDelta = elapsedSeconds;
    // Each clock may lag the other by a sixteenth plus 2 seconds. If 1600 s passed here, the limit
    // is 1500: a router that advanced 1498 s passes, one that advanced 1497 s counts as restarted.
    return ourDelta + 2 < routerDelta - routerDelta / 16 || routerDelta + 2 < ourDelta - ourDelta / 16;
}

} // namespace orvane
