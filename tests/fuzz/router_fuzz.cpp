// Fuzz target: what a router (or anyone on the home network posing as one) sends back to our
// port requests. The first byte says how the datagrams are cut; the rest are the datagrams,
// fed to both answer readers and to a mapping under way. Nothing may crash or hang, and no
// answer that is used may break the promises of the readers.
#include "net/portmapper.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <algorithm>
#include <span>

namespace {

using namespace orvane;

class NullLink : public RouterLink {
public:
    void send(const std::vector<std::uint8_t>&) override {}
    void startClock() override {}
    void stopClock() override {}
};

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

void check(const RouterAnswer& a, const MapRequest& asked)
{
    if (a.kind == AnswerKind::Mapped && asked.lifetime > 0) {
        require(a.lifetime > 0, "a mapping that lasts 0 s was taken");
        require(a.externalPort != 0, "outside port 0 was taken");
    }
    if (a.kind == AnswerKind::Refused)
        require(a.resultCode != 0, "a refusal with result 0");
    if (a.kind == AnswerKind::Invalid)
        require(!a.why.empty(), "an answer refused without a reason");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    MapRequest asked;
    asked.client = mappedIpv4(0xC0A84D02);
    asked.internalPort = 7335;
    asked.externalPort = 7335;
    asked.lifetime = kMappingLifetime;
    asked.nonce = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    asked.ipv6 = (data[0] & 0x80) != 0;

    NullLink link;
    PortMapper mapper(link, asked);
    mapper.start();
    // Each datagram is a length byte and that many bytes; 255 takes all the rest, so that
    // datagrams too long for any answer come too.
    std::size_t at = 1;
    int round = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t n = length == 255 ? size - at : std::min(length, size - at);
        const std::span<const std::uint8_t> datagram(data + at, n);
        at += n;
        check(readPcpAnswer(datagram, asked), asked);
        check(readNatPmpAnswer(datagram, asked), asked);
        mapper.received(datagram, static_cast<std::uint32_t>(round * 100));
        // Now and then the time runs out, a renewal or a deletion begins.
        switch ((data[0] >> 1 & 3) + round++ % 4) {
        case 3: mapper.timeUp(); break;
        case 5: mapper.renew(); break;
        case 6: mapper.remove(); break;
        default: break;
        }
        if (mapper.state() == MappingState::Mapped && mapper.failure() == MappingFailure::None) {
            require(mapper.lifetime() > 0, "a mapping held for 0 s");
            require(mapper.renewAfterSeconds() >= 5 && mapper.renewAfterSeconds() <= 3600, "a renewal out of bounds");
        }
    }
    return 0;
}
