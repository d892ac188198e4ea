// Asks the home router for one TCP mapping and keeps it: PCP first, NAT-PMP when the router
// answers in NAT-PMP's version. It sends through a link and hears of time only from it, so
// tests script both the router's answers and the clock.
#pragma once

#include "net/routercodec.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvane {

// Seconds the router has to answer a round of requests.
inline constexpr int kRouterAnswerSeconds = 3;
// What we ask for: two hours, renewed at half of what the router grants.
inline constexpr std::uint32_t kMappingLifetime = 7200;

class RouterLink {
public:
    virtual ~RouterLink() = default;
    virtual void send(const std::vector<std::uint8_t>& bytes) = 0;
    // A round of asking begins: its answer is due within kRouterAnswerSeconds, after which the
    // link calls timeUp(); meanwhile it may call resend() now and then.
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
};

enum class MappingState { Idle, Asking, Mapped, Failed, Removing, Removed };
enum class MappingFailure { None, NoAnswer, Refused, BadAnswer, CarrierNat };

class PortMapper {
public:
    // `wish` holds our address, the ports and the lifetime wished for.
    PortMapper(RouterLink& link, MapRequest wish);

    void start();
    void resend();
    // A datagram from the router; `nowSeconds` is any steady clock, for the epoch check.
    void received(std::span<const std::uint8_t> bytes, std::uint32_t nowSeconds);
    void timeUp();
    // Asks again for the mapping held (the lease runs out otherwise).
    void renew();
    // Deletes the mapping held; nothing when there is none.
    void remove();

    MappingState state() const { return m_state; }
    MappingFailure failure() const { return m_failure; }
    RouterProtocol protocol() const { return m_protocol; }
    int resultCode() const { return m_resultCode; }
    // What was wrong with the last answer that was not used.
    const std::string& lastInvalid() const { return m_lastInvalid; }
    const Ip6Bytes& externalAddress() const { return m_external; }
    std::uint16_t externalPort() const { return m_externalPort; }
    std::uint32_t lifetime() const { return m_lifetime; }
    // When to renew, in seconds from the last answer: half the lease, within sane bounds
    // whatever the router says.
    std::uint32_t renewAfterSeconds() const;
    // The last answer's epoch said the router had lost its mappings (and ours was made again).
    bool routerRestarted() const { return m_restarted; }
    // The router answered our deletion (rather than staying silent until its time ran out).
    bool removalConfirmed() const { return m_removalConfirmed; }

private:
    void ask(std::uint32_t lifetime);
    void sendRound();
    void mapped(const RouterAnswer& answer, std::uint32_t nowSeconds);
    void fail(MappingFailure failure);

    RouterLink& m_link;
    MapRequest m_wish;
    MapRequest m_asked;
    MappingState m_state = MappingState::Idle;
    MappingFailure m_failure = MappingFailure::None;
    RouterProtocol m_protocol = RouterProtocol::Pcp;
    // NAT-PMP gives the outside address and the mapping in two answers.
    bool m_haveAddress = false;
    bool m_havePort = false;
    bool m_held = false;
    bool m_renewing = false;
    int m_resultCode = 0;
    std::string m_lastInvalid;
    Ip6Bytes m_external{};
    std::uint16_t m_externalPort = 0;
    std::uint32_t m_lifetime = 0;
    bool m_renewalMissed = false; // the last renewal went unanswered
    bool m_haveEpoch = false;
    std::uint32_t m_epoch = 0;
    std::uint32_t m_epochAt = 0;
    bool m_restarted = false;
    bool m_removalConfirmed = false;
};

} // namespace orvane
