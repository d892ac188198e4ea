// The router's UDP socket and clocks around a PortMapper, one per address family, and the
// player's words for what came of it.
#include "net/routerport.h"

#include "net/gateway.h"
#include "net/portmapper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

namespace orvane {

namespace {

// Runs up to two PortMappers, one for IPv4 and one for IPv6, each over its own UDP socket to the
// gateway. Deadlines, renewals and datagrams go through event(), which lets the mapper act, sets
// the renewal timer from the resulting state and emits changed(); the mapper calls back through
// send(), startClock() and stopClock(). open() builds both families before it starts them, and
// close() asks for deletion but keeps them alive to hear the answer. text() and publicEndpoints()
// work from the mappers' current state. A family whose socket failed has no mapper, so its readers
// test for null.
constexpr int kFirstResendMs = 250;

// Takes the first address that passes; a null result makes open() leave IPv6 out.
QHostAddress globalIpv6Address()
{
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv6Protocol || a.isLoopback() || a.isLinkLocal() || a.isSiteLocal()
            || a.isUniqueLocalUnicast() || a.isMulticast())
            continue;
        bool mapped = false;
        a.toIPv4Address(&mapped);
        if (!mapped && a.isGlobal())
            return a;
    }
    return {};
}

// IPv4, whether plain or already mapped, ends up in the mapped form, which is what the codec
// expects in MapRequest::client.
Ip6Bytes bytesOf(const QHostAddress& a)
{
    bool v4 = false;
    const quint32 ipv4 = a.toIPv4Address(&v4);
    if (v4)
        return mappedIpv4(ipv4);
    const Q_IPV6ADDR b = a.toIPv6Address();
    Ip6Bytes out{};
    for (int i = 0; i < 16; ++i)
        out[static_cast<std::size_t>(i)] = b[i];
    return out;
}

QString addressText(const Ip6Bytes& b)
{
    if (isMappedIpv4(b))
        return QHostAddress(ipv4Of(b)).toString();
    Q_IPV6ADDR a;
    for (int i = 0; i < 16; ++i)
        a[i] = b[static_cast<std::size_t>(i)];
    return QHostAddress(a).toString();
}

} // namespace

// Not a QObject itself, so its connections use the owner as context. The timers and the socket are
// members and go with the family, which ends their connections when open() replaces it.
class RouterPort::Family : public RouterLink {
public:
    Family(RouterPort& owner, const QHostAddress& gateway, const QHostAddress& bindTo, bool ipv6, quint16 port)
        : m_owner(owner), m_gateway(gateway)
    {
        m_deadline.setSingleShot(true);
        m_resend.setSingleShot(true);
        m_renewal.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_owner, [this] { event([this] { m_mapper->timeUp(); }); });
        // Goes round event(), since a repeat changes no state worth announcing. The wait doubles:
        // repeats go out 250, 750 and 1750 ms after the round began, and the next, at 3750 ms,
        // falls after the 3 s deadline.
        QObject::connect(&m_resend, &QTimer::timeout, &m_owner, [this] {
            m_mapper->resend();
            m_resendMs *= 2;
            m_resend.start(m_resendMs);
        });
        QObject::connect(&m_renewal, &QTimer::timeout, &m_owner, [this] { event([this] { m_mapper->renew(); }); });
        QObject::connect(&m_socket, &QUdpSocket::readyRead, &m_owner, [this] { read(); });
        m_clock.start();

        MapRequest wish;
        wish.ipv6 = ipv6;
        wish.internalPort = port;
        wish.externalPort = port;
        wish.lifetime = kMappingLifetime;
        // Drawn once per family. The mapper copies it into each request, so a renewal or deletion
        // names the same mapping as the first request.
        QRandomGenerator::system()->generate(wish.nonce.begin(), wish.nonce.end());
        // Our address as the router sees it: the one the system sends to it from.
        if (!m_socket.bind(bindTo, 0)) {
            m_broken = true;
            return;
        }
        // Connecting a UDP socket sends nothing, but it makes the system choose the local address,
        // which is read below. It must therefore come before wish.client is set.
        m_socket.connectToHost(gateway, kRouterPort);
        if (m_socket.state() != QAbstractSocket::ConnectedState) {
            m_broken = true;
            return;
        }
        wish.client = bytesOf(m_socket.localAddress());
        m_mapper = std::make_unique<PortMapper>(*this, wish);
    }

    // Apart from the constructor, so that the owner holds this family when it hears of it.
    void start()
    {
        if (m_mapper)
            event([this] { m_mapper->start(); });
    }

    // Deletes a mapping still held without waiting for the answer. It calls the mapper directly
    // rather than through event(), so changed() is not emitted from a family being destroyed. It
    // has to happen in this destructor, while the socket and this class's send() still exist.
    ~Family() override
    {
        if (m_mapper)
            m_mapper->remove();
        m_mapper.reset();
    }

    void send(const std::vector<std::uint8_t>& bytes) override
    {
        m_socket.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    // Restarts both timers if they are running, so the switch to NAT-PMP gets a full deadline and
    // quick repeats again.
    void startClock() override
    {
        m_deadline.start(kRouterAnswerSeconds * 1000);
        m_resendMs = kFirstResendMs;
        m_resend.start(m_resendMs);
    }
    void stopClock() override
    {
        m_deadline.stop();
        m_resend.stop();
    }

    void close()
    {
        // Stopped first, so that no renewal can ask for the mapping again while it is being
        // deleted.
        m_renewal.stop();
        if (m_mapper)
            event([this] { m_mapper->remove(); });
    }

    const PortMapper* mapper() const { return m_mapper.get(); }
    bool broken() const { return m_broken; }
    const QHostAddress& gateway() const { return m_gateway; }
    // A renewal does not count: the mapper stays Mapped during it, and the port remains usable.
    bool busy() const
    {
        return m_mapper && (m_mapper->state() == MappingState::Asking || m_mapper->state() == MappingState::Removing);
    }

private:
    // Needs a mapper; callers either check for one or run from a timer that only a mapper starts.
    template <typename F>
    void event(F f)
    {
        f();
        // An active deadline means a renewal is still waiting for its answer, and an active
        // renewal timer must not be pushed back by stray datagrams. With neither, a round has just
        // ended: a lease of 7200 s sets the timer to 3600 s.
        if (m_mapper->state() == MappingState::Mapped && !m_deadline.isActive() && !m_renewal.isActive())
            m_renewal.start(static_cast<int>(m_mapper->renewAfterSeconds()) * 1000);
        if (m_mapper->state() != MappingState::Mapped)
            m_renewal.stop();
        emit m_owner.changed();
    }

    void read()
    {
        // Empties the queue, including datagrams that are then ignored, because readyRead is not
        // emitted again while one is left unread.
        while (m_socket.hasPendingDatagrams()) {
            // A datagram longer than any answer is cut here, and then refused for its size.
            const QNetworkDatagram d = m_socket.receiveDatagram(static_cast<qint64>(kPcpMaxSize) + 4);
            if (!m_mapper || d.senderPort() != kRouterPort)
                continue;
            // The span handed to the mapper points into this array, which must live until
            // received() returns.
            const QByteArray data = d.data();
            // Whole seconds since the family was made, from a clock that does not follow changes
            // of the system time; the epoch check compares differences only.
            const auto seconds = static_cast<std::uint32_t>(m_clock.elapsed() / 1000);
            event([&] {
                m_mapper->received(std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                             static_cast<std::size_t>(data.size())),
                                   seconds);
            });
        }
    }

    RouterPort& m_owner;
    QHostAddress m_gateway;
    QUdpSocket m_socket;
    QTimer m_deadline;
    QTimer m_resend;
    QTimer m_renewal;
    QElapsedTimer m_clock;
    int m_resendMs = kFirstResendMs;
    bool m_broken = false;
    // Declared last and so destroyed first, as it holds a reference to this family as its link.
    std::unique_ptr<PortMapper> m_mapper;
};

RouterPort::RouterPort(QObject* parent) : QObject(parent) {}

// Defined here, where Family is complete, since destroying the families needs their full type.
// Their destructors send the deletions.
RouterPort::~RouterPort() = default;

void RouterPort::open(quint16 port)
{
    // Dropping the old families first sends the deletions for their mappings before anything new
    // is asked for.
    m_ipv4.reset();
    m_ipv6.reset();
    m_port = port;
    const QHostAddress gateway = defaultIpv4Gateway();
    m_noGateway = gateway.isNull();
    if (!m_noGateway)
        m_ipv4 = std::make_unique<Family>(*this, gateway, QHostAddress(QHostAddress::AnyIPv4), false, port);
    const QHostAddress global = globalIpv6Address();
    const QHostAddress gateway6 = defaultIpv6Gateway();
    if (!global.isNull() && !gateway6.isNull())
        m_ipv6 = std::make_unique<Family>(*this, gateway6, global, true, port);
    // Started only once both exist, because start() emits changed() and a listener may then ask
    // for the state of either.
    for (Family* f : {m_ipv4.get(), m_ipv6.get()})
        if (f)
            f->start();
    // Also covers the case where no family could start and nothing else has emitted.
    emit changed();
}

void RouterPort::close()
{
    if (m_ipv4)
        m_ipv4->close();
    if (m_ipv6)
        m_ipv6->close();
    // Makes text() empty from here on, while the families stay until the next open() or
    // destruction so that busy() can follow the deletion.
    m_port = 0;
    emit changed();
}

bool RouterPort::busy() const
{
    return (m_ipv4 && m_ipv4->busy()) || (m_ipv6 && m_ipv6->busy());
}

// Worth asking once busy() is false, since a deletion still under way does not count against it. A
// family that held nothing does not count either; only a removal that ended in silence gives
// false.
bool RouterPort::closedByRouter() const
{
    for (const Family* f : {m_ipv4.get(), m_ipv6.get()}) {
        const PortMapper* m = f ? f->mapper() : nullptr;
        if (m && m->state() == MappingState::Removed && !m->removalConfirmed())
            return false;
    }
    return true;
}

QStringList RouterPort::publicEndpoints() const
{
    QStringList out;
    for (const Family* f : {m_ipv4.get(), m_ipv6.get()}) {
        const PortMapper* m = f ? f->mapper() : nullptr;
        if (!m || m->state() != MappingState::Mapped)
            continue;
        const QString address = addressText(m->externalAddress());
        const QString port = QString::number(m->externalPort());
        // IPv6 addresses contain colons themselves, so brackets keep the port apart.
        out << (isMappedIpv4(m->externalAddress()) ? address + QLatin1Char(':') + port
                                                   : QLatin1Char('[') + address + QStringLiteral("]:") + port);
    }
    return out;
}

namespace {

// What a router's refusal means, as resultMeaning() words it: found here by that English to be
// said in the player's language.
[[maybe_unused]] const char* const kRefusals[] = {
    QT_TRANSLATE_NOOP("RouterPort", "it does not speak this version of NAT-PMP"),
    QT_TRANSLATE_NOOP("RouterPort", "it does not speak this version of PCP"),
    QT_TRANSLATE_NOOP("RouterPort", "it does not let this computer open ports (or has that turned off)"),
    QT_TRANSLATE_NOOP("RouterPort", "it is not connected to the Internet just now"),
    QT_TRANSLATE_NOOP("RouterPort", "it has no room for another mapping"),
    QT_TRANSLATE_NOOP("RouterPort", "it does not offer port mappings"),
    QT_TRANSLATE_NOOP("RouterPort", "an unknown refusal"),
    QT_TRANSLATE_NOOP("RouterPort", "it could not read the request"),
    QT_TRANSLATE_NOOP("RouterPort", "it does not know an option of the request"),
    QT_TRANSLATE_NOOP("RouterPort", "it could not read an option of the request"),
    QT_TRANSLATE_NOOP("RouterPort", "it does not map TCP ports"),
    QT_TRANSLATE_NOOP("RouterPort", "this computer already holds all the mappings it may"),
    QT_TRANSLATE_NOOP("RouterPort", "it cannot give that port outside"),
    QT_TRANSLATE_NOOP("RouterPort", "it sees this computer under another address (there is another router between)"),
    QT_TRANSLATE_NOOP("RouterPort", "it allows no more peers"),
};

} // namespace

// The first case that applies wins: a usable endpoint of either family hides the other's failure,
// then comes a missing gateway, then the state of a single family. It is empty before open(),
// after close(), and when there is nothing to report.
QString RouterPort::text() const
{
    if (m_port == 0)
        return {};
    const QString port = QString::number(m_port);
    const QString instead = QCoreApplication::translate("RouterPort", "Forward port %1 to this computer on your router by hand, or let your friend host.").arg(port);
    if (const QStringList endpoints = publicEndpoints(); !endpoints.isEmpty()) {
        QString text = QCoreApplication::translate("RouterPort", "Give your friend: ") +
                       endpoints.join(QCoreApplication::translate("RouterPort", " or ", "between two addresses"));
        if (const PortMapper* m = m_ipv4 ? m_ipv4->mapper() : nullptr; m && m->routerRestarted())
            text += QCoreApplication::translate("RouterPort", " (your router had restarted; the port is open again)");
        return text;
    }
    if (m_noGateway && !m_ipv6)
        return QCoreApplication::translate("RouterPort", "No router found: this computer has no default gateway. ") + instead;
    // Failures are told for IPv4 when it exists, and for IPv6 only in its absence.
    const Family* f = m_ipv4 ? m_ipv4.get() : m_ipv6.get();
    if (!f)
        return {};
    const QString router = f->gateway().toString();
    if (f->broken() || !f->mapper())
        return QCoreApplication::translate("RouterPort", "Cannot talk to your router (%1) from this computer. ").arg(router) + instead;
    const PortMapper& m = *f->mapper();
    if (m.state() == MappingState::Asking)
        return QCoreApplication::translate("RouterPort", "Asking your router (%1) to open port %2...").arg(router, port);
    // What remains here besides Failed is a mapping not yet started, being removed or already
    // removed.
    if (m.state() != MappingState::Failed)
        return {};
    const QString protocol = m.protocol() == RouterProtocol::Pcp ? QStringLiteral("PCP") : QStringLiteral("NAT-PMP");
    switch (m.failure()) {
    case MappingFailure::NoAnswer:
        return QCoreApplication::translate("RouterPort", "Your router (%1) did not answer in %2 s (PCP, NAT-PMP). ")
                   .arg(router).arg(kRouterAnswerSeconds) + instead;
    case MappingFailure::Refused:
        // The first arg() call fills %1 to %4 in one pass, so a percent sign inside an inserted
        // text is not taken for a placeholder; the second fills %5. The refusal is looked up by
        // its English wording.
        return QCoreApplication::translate("RouterPort", "Your router (%1) refused to open port %2: %3 (%4 result %5). ")
                   .arg(router, port, QCoreApplication::translate("RouterPort", resultMeaning(m.protocol(), m.resultCode()).c_str()), protocol)
                   .arg(m.resultCode()) + instead;
    case MappingFailure::BadAnswer:
        return QCoreApplication::translate("RouterPort", "Your router (%1) answered with something Orvane cannot use (%2). ")
                   .arg(router, QString::fromStdString(m.lastInvalid())) + instead;
    case MappingFailure::CarrierNat:
        // The advice to forward a port by hand is left out, since it would not help behind a
        // carrier's NAT.
        return QCoreApplication::translate("RouterPort",
                                           "Your router opened the port, but its outside address %1 is itself private: your provider "
                                           "shares one address among its customers (a carrier's NAT), so nobody outside can reach it. "
                                           "Let your friend host, or ask your provider for a public address.")
            .arg(addressText(m.externalAddress()));
    case MappingFailure::None:
        break;
    }
    return {};
}

} // namespace orvane
