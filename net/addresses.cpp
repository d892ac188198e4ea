// This machine's addresses as a host shows them: from the interfaces that are up, filtered
// and ordered by a pure function the tests feed with made-up lists.
#include "net/addresses.h"

#include <QNetworkInterface>

namespace orvane {

namespace {

bool reachableFromElsewhere(const QHostAddress& a)
{
    return !a.isNull() && !a.isLoopback() && !a.isLinkLocal() && !a.isMulticast() && !a.isBroadcast()
        && a != QHostAddress::AnyIPv4 && a != QHostAddress::AnyIPv6;
}

} // namespace

QStringList shareableAddresses(const QList<QHostAddress>& addresses)
{
    QStringList v4;
    QStringList v6;
    for (QHostAddress a : addresses) {
        if (!reachableFromElsewhere(a))
            continue;
        // An IPv4 address the system lists in its IPv6 form is still the IPv4 one.
        bool mapped = false;
        const quint32 ipv4 = a.toIPv4Address(&mapped);
        if (mapped)
            a = QHostAddress(ipv4);
        if (!reachableFromElsewhere(a))
            continue;
        a.setScopeId(QString());
        QStringList& list = a.protocol() == QAbstractSocket::IPv4Protocol ? v4 : v6;
        const QString text = a.toString();
        if (!list.contains(text))
            list.append(text);
    }
    QStringList all = v4 + v6;
    if (all.isEmpty())
        all.append(kThisMachineOnly);
    return all;
}

QStringList thisMachineAddresses()
{
    QList<QHostAddress> addresses;
    const auto up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if ((i.flags() & up) != up)
            continue;
        for (const QNetworkAddressEntry& entry : i.addressEntries())
            addresses.append(entry.ip());
    }
    return shareableAddresses(addresses);
}

} // namespace orvane
