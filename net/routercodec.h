// What we say to the home router to open the hosting port (PCP, and NAT-PMP for older
// routers), and how its answers are read. Pure functions over fixed-size UDP messages, with
// no sockets and no Qt, so they can be tested and fuzzed on their own: an answer is hostile
// input until every field of it has been checked.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvane {

// The router listens for both protocols on this UDP port.
inline constexpr std::uint16_t kRouterPort = 5351;
inline constexpr std::size_t kPcpMapSize = 60;      // header 24 + MAP 36
inline constexpr std::size_t kPcpMaxSize = 1100;    // the largest message a router may send
inline constexpr std::size_t kNatPmpAddressAnswerSize = 12;
inline constexpr std::size_t kNatPmpMapAnswerSize = 16;
inline constexpr std::size_t kNatPmpErrorSize = 8;  // version, opcode, result, epoch

enum class RouterProtocol { Pcp, NatPmp };

using Ip6Bytes = std::array<std::uint8_t, 16>; // an IPv4 address travels as ::ffff:a.b.c.d
using Nonce = std::array<std::uint8_t, 12>;

// One TCP mapping we ask for (or delete, with lifetime 0).
struct MapRequest {
    Ip6Bytes client{};             // our own address as the router sees it
    bool ipv6 = false;             // a pinhole for an IPv6 address rather than an IPv4 mapping
    std::uint16_t internalPort = 0;
    std::uint16_t externalPort = 0; // the port we would like outside (PCP, NAT-PMP alike)
    std::uint32_t lifetime = 0;     // seconds; 0 deletes
    Nonce nonce{};                  // PCP: the router echoes it, so a stray answer is told apart
};

std::vector<std::uint8_t> pcpMapRequest(const MapRequest& request);
std::vector<std::uint8_t> natPmpAddressRequest();
std::vector<std::uint8_t> natPmpMapRequest(const MapRequest& request);

enum class AnswerKind {
    Invalid,      // not an answer to what we asked: ignored, `why` says what was wrong
    OldVersion,   // a NAT-PMP router answering PCP (version 0): ask again in NAT-PMP
    Refused,      // the router said no: `resultCode`
    Mapped,       // PCP, or NAT-PMP's mapping answer: port, lifetime (and PCP's address)
    PublicAddress // NAT-PMP's address answer: `external`
};

struct RouterAnswer {
    AnswerKind kind = AnswerKind::Invalid;
    std::string why;
    int resultCode = 0;
    std::uint32_t epoch = 0;
    std::uint32_t lifetime = 0;
    std::uint16_t externalPort = 0;
    Ip6Bytes external{};
};

// A PCP router's answer to `asked` (size, version, opcode, result, nonce, protocol, port,
// lifetime and address all checked).
RouterAnswer readPcpAnswer(std::span<const std::uint8_t> bytes, const MapRequest& asked);
// A NAT-PMP router's answer: to the address request, or to the mapping `asked`.
RouterAnswer readNatPmpAnswer(std::span<const std::uint8_t> bytes, const MapRequest& asked);

// What a refusal's result code means, in the player's words.
std::string resultMeaning(RouterProtocol protocol, int code);

// Whether a router's epoch (seconds since it last lost its mappings) says it restarted
// between two answers `elapsedSeconds` apart: it may not run backwards, nor much slower
// than our clock.
bool routerRestarted(std::uint32_t previousEpoch, std::uint32_t epoch, std::uint32_t elapsedSeconds);

// Whether an IPv4 address is one nobody on the Internet can reach: private, shared by a
// carrier's NAT (100.64/10), link-local, loopback or unspecified.
bool isHomeOnlyIpv4(std::uint32_t ipv4);

// An IPv4 address in its mapped IPv6 form, and back; whether bytes hold one.
Ip6Bytes mappedIpv4(std::uint32_t ipv4);
bool isMappedIpv4(const Ip6Bytes& bytes);
std::uint32_t ipv4Of(const Ip6Bytes& bytes);

} // namespace orvane
