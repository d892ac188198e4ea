// The router client against a scripted UDP link: each case answers our requests (or not) and
// says what must come of it. The clock is the script's too: "no answer" is a call, not a wait.
#include "net/portmapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Used for both the inside and the outside port in wish(), and as the default in the answers, so
// an answer left unchanged matches its request.
constexpr std::uint16_t kPort = 7335;
constexpr std::uint32_t kOutside = 0x0B162101; // 11.22.33.1

// Records what the mapper sends and whether it wants its clock running, and does nothing by
// itself. Answers and the end of a round come from the test, through received() and timeUp(). The
// mapper is built on a link, so the link is declared first and outlives it.
class ScriptedLink : public RouterLink {
public:
    void send(const Bytes& bytes) override { sent.push_back(bytes); }
    void startClock() override { clockRunning = true; }
    void stopClock() override { clockRunning = false; }
    std::vector<Bytes> sent;
    bool clockRunning = false;
};

// Writes the high byte first, the network's order: 7335 is 0x1CA7 and becomes 1C A7.
void put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}

// The upper half goes first, so 3600 becomes 00 00 0E 10.
void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v >> 16);
    put16(b, at + 2, v & 0xffff);
}

// An answer made from the request it answers (the last one sent).
using Answer = std::function<Bytes(const Bytes& request)>;

// Builds a PCP answer of 60 bytes, a header of 24 and a mapping part of 36. The values are
// captured by copy because the Answer is called long after this function has returned.
Answer pcp(int result, std::uint32_t lifetime, std::uint32_t outside = kOutside, std::uint16_t port = kPort)
{
    return [=](const Bytes& request) {
        Bytes b(60, 0);
        b[0] = 2;
        // 0x80 marks an answer and 1 is the mapping operation.
        b[1] = 0x81;
        b[3] = static_cast<std::uint8_t>(result);
        put32(b, 4, lifetime);
        // The router's epoch, its own count of seconds. It is fixed at 1000, which the restart
        // check in the renewal test builds on.
        put32(b, 8, 1000);
        // Echoing these bytes is what makes the answer belong to its request. The outside port
        // comes along at 42 and is overwritten on the next line, so a case can grant another one.
        std::copy(request.begin() + 24, request.begin() + 44, b.begin() + 24); // nonce, protocol, ports
        put16(b, 42, port);
        // The outside address fills bytes 44 to 59. An IPv4 address is written there as ten zero
        // bytes, FF FF, and then its own four bytes.
        b[54] = b[55] = 0xff;
        put32(b, 56, outside);
        return b;
    };
}

// Lets a case damage one detail of an otherwise correct answer, so that a rejection can have only
// that cause. The change runs last, after the base has copied the request.
Answer changed(Answer base, std::function<void(Bytes&)> change)
{
    return [=](const Bytes& request) {
        Bytes b = base(request);
        change(b);
        return b;
    };
}

// The NAT-PMP answer to the question for the outside address: operation 0 plus 128. It carries no
// port and no nonce, so the request is not needed to build it.
Answer natPmpAddress(int result, std::uint32_t outside = kOutside)
{
    return [=](const Bytes&) {
        Bytes b(12, 0);
        b[1] = 128;
        put16(b, 2, static_cast<std::uint32_t>(result));
        put32(b, 4, 1000);
        put32(b, 8, outside);
        return b;
    };
}

// Operation 2, a TCP mapping, plus 128. NAT-PMP has no nonce, so the inside port is what ties this
// answer to its request, and a case can pass another one to break that tie.
Answer natPmpMap(int result, std::uint32_t lifetime, std::uint16_t internal = kPort)
{
    return [=](const Bytes&) {
        Bytes b(16, 0);
        b[1] = 130;
        put16(b, 2, static_cast<std::uint32_t>(result));
        put32(b, 4, 1000);
        put16(b, 8, internal);
        put16(b, 10, kPort);
        put32(b, 12, lifetime);
        return b;
    };
}

// What a NAT-PMP router says to a request of another version.
Answer versionZero()
{
    // Result 1 in bytes 2 and 3 refuses the version. The last four bytes are the epoch: 3 * 256 +
    // 232 = 1000, as in the other answers.
    return [](const Bytes&) { return Bytes{0, 128, 0, 1, 0, 0, 3, 232}; };
}

MapRequest wish()
{
    MapRequest w;
    w.client = mappedIpv4(0xC0A84D02); // 192.168.77.2
    w.internalPort = kPort;
    w.externalPort = kPort;
    w.lifetime = kMappingLifetime;
    // A fixed nonce with twelve different bytes keeps the script repeatable. The answer that flips
    // a bit at offset 30 turns its seventh byte from 7 into 6.
    w.nonce = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return w;
}

struct Case {
    std::string name;
    // Given in order, each built from the newest request at that moment. An empty list is a silent
    // router.
    std::vector<Answer> answers;
    bool timeUp; // the round's time runs out after the answers
    MappingState state;
    MappingFailure failure;
    RouterProtocol protocol;
    // Compared only when the expected failure is Refused.
    int resultCode = 0;
};

std::vector<Case> cases()
{
    using S = MappingState;
    using F = MappingFailure;
    using P = RouterProtocol;
    // A packet that cannot be accepted does not end the round, since the right answer may still
    // follow, as in WrongNonceThenTheRightAnswer. Those rows therefore need timeUp, and only then
    // become BadAnswer. A success, a refusal or a useless outside address settles the round at
    // once. NAT-PMP needs both the address and the mapping, in either order.
    std::vector<Case> all{
        {"PcpSuccess", {pcp(0, 3600)}, false, S::Mapped, F::None, P::Pcp},
        {"NoAnswer", {}, true, S::Failed, F::NoAnswer, P::Pcp},
        {"ShortPacket", {changed(pcp(0, 3600), [](Bytes& b) { b.resize(40); })}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"OversizedPacket", {changed(pcp(0, 3600), [](Bytes& b) { b.resize(1104); })}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"WrongNonce", {changed(pcp(0, 3600), [](Bytes& b) { b[30] ^= 1; })}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"WrongNonceThenTheRightAnswer", {changed(pcp(0, 3600), [](Bytes& b) { b[24] ^= 1; }), pcp(0, 3600)}, false,
         S::Mapped, F::None, P::Pcp},
        {"UnknownVersion", {changed(pcp(0, 3600), [](Bytes& b) { b[0] = 1; })}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"NotAnAnswer", {changed(pcp(0, 3600), [](Bytes& b) { b[1] = 0x01; })}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"AnotherInternalPort", {changed(pcp(0, 3600), [](Bytes& b) { b[41] ^= 1; })}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"ZeroLifetime", {pcp(0, 0)}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"OutsidePortZero", {pcp(0, 3600, kOutside, 0)}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"IPv6AddressForIPv4", {changed(pcp(0, 3600), [](Bytes& b) { b[54] = 0x20; })}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"CarrierNat", {pcp(0, 3600, 0x64400102)}, false, S::Failed, F::CarrierNat, P::Pcp}, // 100.64.1.2
        {"PrivateOutsideAddress", {pcp(0, 3600, 0x0A000001)}, false, S::Failed, F::CarrierNat, P::Pcp},
        {"VersionZeroAnswersPcp", {versionZero(), natPmpAddress(0), natPmpMap(0, 3600)}, false, S::Mapped, F::None, P::NatPmp},
        {"NatPmpMappingBeforeAddress", {versionZero(), natPmpMap(0, 3600), natPmpAddress(0)}, false, S::Mapped, F::None, P::NatPmp},
        {"NatPmpNoAnswer", {versionZero()}, true, S::Failed, F::NoAnswer, P::NatPmp},
        {"VersionZeroThatIsNoRefusal", {changed(versionZero(), [](Bytes& b) { b[3] = 0; })}, true, S::Failed, F::BadAnswer, P::Pcp},
        {"NatPmpZeroLifetime", {versionZero(), natPmpAddress(0), natPmpMap(0, 0)}, true, S::Failed, F::BadAnswer, P::NatPmp},
        {"NatPmpShortPacket", {versionZero(), natPmpAddress(0), changed(natPmpMap(0, 3600), [](Bytes& b) { b.resize(12); })},
         true, S::Failed, F::BadAnswer, P::NatPmp},
        {"NatPmpAnotherInternalPort", {versionZero(), natPmpAddress(0), natPmpMap(0, 3600, 80)}, true, S::Failed,
         F::BadAnswer, P::NatPmp},
        {"NatPmpCarrierNat", {versionZero(), natPmpAddress(0, 0x64400102), natPmpMap(0, 3600)}, false, S::Failed,
         F::CarrierNat, P::NatPmp},
    };
    // Code 1 is included although it refuses the version: the answer itself is of version 2, so
    // this is a plain refusal. Only an answer of version 0 makes the mapper turn to NAT-PMP.
    for (int code = 1; code <= 13; ++code)
        all.push_back({"PcpRefused" + std::to_string(code), {pcp(code, 30)}, false, S::Failed, F::Refused, P::Pcp, code});
    // The refusal ends the round even though the question for the outside address is still
    // unanswered.
    for (int code = 1; code <= 5; ++code)
        all.push_back({"NatPmpRefused" + std::to_string(code), {versionZero(), natPmpMap(code, 0)}, false, S::Failed,
                       F::Refused, P::NatPmp, code});
    return all;
}

TEST(PortMapper, ScriptedRouterAnswers)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ScriptedLink link;
        PortMapper mapper(link, wish());
        mapper.start();
        // Stops here on a mismatch, because the answers below read the last request sent. The
        // first request is a PCP one in all the cases.
        ASSERT_EQ(link.sent.size(), 1u);
        EXPECT_EQ(link.sent[0].size(), kPcpMapSize);
        EXPECT_TRUE(link.clockRunning);
        for (const Answer& answer : c.answers) {
            // Taken from the newest request, as the mapper may have changed protocol since the
            // last answer. The result is a separate copy, so it stays valid when received() sends
            // more and link.sent grows.
            const Bytes bytes = answer(link.sent.back());
            mapper.received(bytes, 0);
        }
        if (c.timeUp)
            mapper.timeUp();
        EXPECT_EQ(mapper.state(), c.state);
        EXPECT_EQ(mapper.failure(), c.failure);
        EXPECT_EQ(mapper.protocol(), c.protocol);
        EXPECT_FALSE(link.clockRunning) << "the round is over";
        if (c.failure == MappingFailure::Refused) {
            EXPECT_EQ(mapper.resultCode(), c.resultCode);
        }
        if (c.failure == MappingFailure::BadAnswer) {
            EXPECT_FALSE(mapper.lastInvalid().empty());
        }
        if (c.state == MappingState::Mapped) {
            EXPECT_EQ(ipv4Of(mapper.externalAddress()), kOutside);
            EXPECT_EQ(mapper.externalPort(), kPort);
            // Half of the 3600 seconds the router granted.
            EXPECT_EQ(mapper.renewAfterSeconds(), 1800u);
        }
        if (c.failure == MappingFailure::CarrierNat) {
            // The useless mapping is deleted at once.
            const Bytes& last = link.sent.back();
            // The two protocols are told apart by size, 60 bytes against 12. In a PCP request the
            // lifetime sits in bytes 4 to 7, in a NAT-PMP one in bytes 8 to 11, and zero there
            // asks for deletion.
            const bool pcpDeletion = last.size() == kPcpMapSize && last[4] == 0 && last[5] == 0 && last[6] == 0 && last[7] == 0;
            const bool natPmpDeletion = last.size() == 12 && last[1] == 2 && last[8] == 0 && last[11] == 0;
            EXPECT_TRUE(pcpDeletion || natPmpDeletion);
        }
    }
}

// A mapping held is renewed with the same nonce and port, and deleted with lifetime 0.
TEST(PortMapper, RenewsThenDeletes)
{
    ScriptedLink link;
    PortMapper mapper(link, wish());
    mapper.start();
    mapper.received(pcp(0, 600)(link.sent.back()), 0);
    ASSERT_EQ(mapper.state(), MappingState::Mapped);
    // Half of the 600 seconds granted, not of the lifetime that wish() asked for.
    EXPECT_EQ(mapper.renewAfterSeconds(), 300u);

    mapper.renew();
    ASSERT_EQ(link.sent.size(), 2u);
    // Bytes 24 to 35 hold the nonce. It shows the router that the renewal comes from the owner of
    // the mapping.
    EXPECT_EQ(Bytes(link.sent[1].begin() + 24, link.sent[1].begin() + 36), Bytes(link.sent[0].begin() + 24, link.sent[0].begin() + 36));
    EXPECT_EQ(mapper.state(), MappingState::Mapped) << "the mapping holds while it is renewed";
    // A renewal with no answer keeps the mapping until its lease ends, and the next comes
    // soon rather than half a lease later.
    mapper.timeUp();
    EXPECT_EQ(mapper.state(), MappingState::Mapped);
    // With half of the 600 seconds gone, 300 are left, and 37 fits into that eight times, so there
    // is room for more tries before the lease ends.
    EXPECT_EQ(mapper.renewAfterSeconds(), 37u);
    mapper.renew();
    // The router's epoch ran backwards: it had restarted, and our renewal made the mapping again.
    mapper.received(changed(pcp(0, 600), [](Bytes& b) { put32(b, 8, 5); })(link.sent.back()), 300);
    EXPECT_EQ(mapper.state(), MappingState::Mapped);
    // After 300 seconds the epoch should have gone from 1000 to about 1300, but the answer said 5.
    EXPECT_TRUE(mapper.routerRestarted());

    EXPECT_EQ(mapper.renewAfterSeconds(), 300u) << "answered: half the lease again";

    mapper.remove();
    EXPECT_EQ(mapper.state(), MappingState::Removing);
    // Refers into link.sent, so it holds only while nothing more is sent. The answers below are
    // built from it.
    const Bytes& deletion = link.sent.back();
    // The four lifetime bytes combined give 0 only if all of them are 0.
    EXPECT_EQ(deletion[4] | deletion[5] | deletion[6] | deletion[7], 0);
    // A late answer to the renewal (same nonce, a lease still running) is no proof of deletion.
    mapper.received(pcp(0, 600)(deletion), 301);
    EXPECT_EQ(mapper.state(), MappingState::Removing);
    // A lifetime of 0 is a bad answer while a mapping is being asked for, but during a removal it
    // is the confirmation.
    mapper.received(pcp(0, 0)(deletion), 301);
    EXPECT_EQ(mapper.state(), MappingState::Removed);
    EXPECT_TRUE(mapper.removalConfirmed());
    mapper.remove();
    EXPECT_EQ(link.sent.back(), deletion) << "nothing more to delete";

    // A router silent to the deletion: given up after the round's time, and not confirmed.
    ScriptedLink silent;
    PortMapper other(silent, wish());
    other.start();
    other.received(pcp(0, 600)(silent.sent.back()), 0);
    other.remove();
    // Silence still ends in Removed, so the caller is not held up. Only removalConfirmed() tells
    // this from a deletion the router answered.
    other.timeUp();
    EXPECT_EQ(other.state(), MappingState::Removed);
    EXPECT_FALSE(other.removalConfirmed());
}

TEST(PortMapper, RouterRestartIsReadFromItsEpoch)
{
    struct Row {
        std::uint32_t previous, epoch, elapsed;
        bool restarted;
    };
    // The epoch should advance about as much as our own time. 1000 to 1300 in 300 seconds fits,
    // and one second backwards is tolerated. Only 10 in 300 seconds is too slow, and 4000 is too
    // fast. In the last row the largest 32-bit value must count as a huge jump, not as a step back
    // by one.
    const Row rows[] = {
        {1000, 1300, 300, false}, {1000, 1000, 0, false}, {1000, 999, 0, false}, {1000, 5, 300, true},
        {1000, 1010, 300, true},  {1000, 5000, 300, true}, {0, 0xffffffff, 10, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(routerRestarted(r.previous, r.epoch, r.elapsed), r.restarted) << r.previous << " " << r.epoch << " " << r.elapsed;
}

TEST(PortMapper, RequestsAreFixedSize)
{
    MapRequest r = wish();
    const Bytes pcpBytes = pcpMapRequest(r);
    ASSERT_EQ(pcpBytes.size(), 60u);
    EXPECT_EQ(pcpBytes[0], 2);
    EXPECT_EQ(pcpBytes[1], 1);
    // Byte 36 is the protocol number that an answer must echo, together with the nonce and the
    // inside port.
    EXPECT_EQ(pcpBytes[36], 6); // TCP
    // The shift binds tighter than the or: 0x1C moved up by eight bits, joined with 0xA7, gives
    // 7335.
    EXPECT_EQ(pcpBytes[40] << 8 | pcpBytes[41], kPort);
    EXPECT_EQ(natPmpMapRequest(r).size(), 12u);
    EXPECT_EQ(natPmpAddressRequest(), (Bytes{0, 0}));
    r.ipv6 = true;
    const Bytes pinhole = pcpMapRequest(r);
    // Bytes 44 to 59 hold the outside address suggested to the router. For IPv6 they must be all
    // zero, without the FF FF mark of an IPv4 address.
    EXPECT_TRUE(std::all_of(pinhole.begin() + 44, pinhole.end(), [](std::uint8_t b) { return b == 0; }));
}

} // namespace
} // namespace orvane
