// The mapping's life: ask (PCP, or NAT-PMP after a version-0 answer), hold and renew, delete.
// An answer that fails a check is not used; the round then ends as it would without it.
#include "net/portmapper.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr std::uint32_t kShortestRenewal = 5;
constexpr std::uint32_t kLongestRenewal = 3600;

} // namespace

PortMapper::PortMapper(RouterLink& link, MapRequest wish) : m_link(link), m_wish(wish) {}

void PortMapper::start()
{
    m_protocol = RouterProtocol::Pcp;
    m_failure = MappingFailure::None;
    ask(m_wish.lifetime);
}

void PortMapper::ask(std::uint32_t lifetime)
{
    m_asked = m_wish;
    m_asked.lifetime = lifetime;
    // Renewing or deleting, the port we hold is the one we name.
    if (m_held)
        m_asked.externalPort = m_externalPort;
    m_haveAddress = false;
    m_havePort = false;
    m_lastInvalid.clear();
    if (lifetime == 0)
        m_state = MappingState::Removing;
    else if (!m_held)
        m_state = MappingState::Asking;
    sendRound();
    m_link.startClock();
}

void PortMapper::sendRound()
{
    if (m_protocol == RouterProtocol::Pcp) {
        m_link.send(pcpMapRequest(m_asked));
        return;
    }
    if (m_asked.lifetime > 0 && !m_haveAddress)
        m_link.send(natPmpAddressRequest());
    if (!m_havePort)
        m_link.send(natPmpMapRequest(m_asked));
}

void PortMapper::resend()
{
    if (m_state == MappingState::Asking || m_state == MappingState::Removing || m_renewing)
        sendRound();
}

void PortMapper::received(std::span<const std::uint8_t> bytes, std::uint32_t nowSeconds)
{
    const bool waiting = m_state == MappingState::Asking || m_state == MappingState::Removing || m_renewing;
    if (!waiting)
        return;
    const RouterAnswer answer = m_protocol == RouterProtocol::Pcp ? readPcpAnswer(bytes, m_asked)
                                                                    : readNatPmpAnswer(bytes, m_asked);
    switch (answer.kind) {
    case AnswerKind::Invalid:
        m_lastInvalid = answer.why;
        return;
    case AnswerKind::OldVersion:
        if (m_protocol == RouterProtocol::Pcp) {
            m_protocol = RouterProtocol::NatPmp;
            m_lastInvalid.clear();
            sendRound();
            m_link.startClock();
        }
        return;
    case AnswerKind::Refused:
        m_link.stopClock();
        m_resultCode = answer.resultCode;
        m_renewing = false;
        if (m_state == MappingState::Removing) {
            m_held = false;
            m_removalConfirmed = true;
            m_state = MappingState::Removed;
            return;
        }
        m_held = false;
        fail(MappingFailure::Refused);
        return;
    case AnswerKind::PublicAddress:
        m_external = answer.external;
        m_haveAddress = true;
        if (m_havePort)
            mapped(answer, nowSeconds);
        return;
    case AnswerKind::Mapped:
        if (m_state == MappingState::Removing) {
            m_link.stopClock();
            m_held = false;
            m_removalConfirmed = true;
            m_state = MappingState::Removed;
            return;
        }
        m_externalPort = answer.externalPort;
        m_lifetime = answer.lifetime;
        if (m_protocol == RouterProtocol::Pcp)
            m_external = answer.external;
        m_havePort = true;
        if (m_protocol == RouterProtocol::Pcp || m_haveAddress)
            mapped(answer, nowSeconds);
        return;
    }
}

void PortMapper::mapped(const RouterAnswer& answer, std::uint32_t nowSeconds)
{
    m_link.stopClock();
    m_restarted = m_haveEpoch && orvane::routerRestarted(m_epoch, answer.epoch, nowSeconds - m_epochAt);
    m_haveEpoch = true;
    m_epoch = answer.epoch;
    m_epochAt = nowSeconds;
    m_held = true;
    m_renewing = false;
    m_renewalMissed = false;
    m_state = MappingState::Mapped;
    // An outside address that is itself private: a carrier's NAT stands before the router,
    // and the mapping is of no use to anyone; it goes at once.
    if (!m_wish.ipv6 && isHomeOnlyIpv4(ipv4Of(m_external))) {
        MapRequest deletion = m_asked;
        deletion.lifetime = 0;
        deletion.externalPort = m_externalPort;
        m_link.send(m_protocol == RouterProtocol::Pcp ? pcpMapRequest(deletion) : natPmpMapRequest(deletion));
        m_held = false;
        fail(MappingFailure::CarrierNat);
    }
}

void PortMapper::fail(MappingFailure failure)
{
    m_failure = failure;
    m_state = MappingState::Failed;
}

void PortMapper::timeUp()
{
    m_link.stopClock();
    if (m_state == MappingState::Removing) {
        // Nothing more we can do: the lease runs out by itself.
        m_held = false;
        m_state = MappingState::Removed;
    } else if (m_renewing) {
        // The mapping holds until its lease ends; try again soon, well before it does.
        m_renewing = false;
        m_renewalMissed = true;
    } else if (m_state == MappingState::Asking) {
        fail(m_lastInvalid.empty() ? MappingFailure::NoAnswer : MappingFailure::BadAnswer);
    }
}

void PortMapper::renew()
{
    if (m_state != MappingState::Mapped || m_renewing)
        return;
    m_renewing = true;
    ask(m_wish.lifetime);
}

void PortMapper::remove()
{
    if (!m_held && m_state != MappingState::Asking)
        return;
    m_renewing = false;
    m_removalConfirmed = false;
    ask(0);
}

std::uint32_t PortMapper::renewAfterSeconds() const
{
    // After a renewal went unanswered, the next comes within a minute, not half a lease later
    // (which would be after the lease had run out).
    if (m_renewalMissed)
        return std::clamp(m_lifetime / 16, kShortestRenewal, std::uint32_t{60});
    return std::clamp(m_lifetime / 2, kShortestRenewal, kLongestRenewal);
}

} // namespace orvane
