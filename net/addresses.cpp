// This machine's addresses as a host shows them: from the interfaces that are up, filtered
// and ordered by a pure function the tests feed with made-up lists.
#include "net/addresses.h"

#include "net/routercodec.h"

#include <QCoreApplication>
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

Reach reachOf(const QHostAddress& a)
{
    bool v4 = false;
    const quint32 ipv4 = a.toIPv4Address(&v4);
    if (v4)
        return isHomeOnlyIpv4(ipv4) ? Reach::HomeOnly : Reach::Public;
    const Q_IPV6ADDR b = a.toIPv6Address();
    const bool uniqueLocal = (b[0] & 0xfe) == 0xfc;
    const bool linkOrSiteLocal = b[0] == 0xfe && (b[1] & 0x80) == 0x80;
    return uniqueLocal || linkOrSiteLocal || a.isLoopback() ? Reach::HomeOnly : Reach::Public;
}

QStringList describedAddresses(const QList<QHostAddress>& addresses)
{
    QStringList out;
    for (const QString& text : shareableAddresses(addresses)) {
        // The address comes first and stands alone before a blank: the dialog copies it so.
        if (text == kThisMachineOnly)
            out << QCoreApplication::translate("Addresses", "%1 (this machine only)").arg(QStringLiteral("127.0.0.1"));
        else if (reachOf(QHostAddress(text)) == Reach::HomeOnly)
            out << QCoreApplication::translate("Addresses", "%1 (home only)").arg(text);
        else
            out << QCoreApplication::translate("Addresses", "%1 (public)").arg(text);
    }
    return out;
}

namespace {

QList<QHostAddress> upAddresses()
{
    QList<QHostAddress> addresses;
    const auto up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if ((i.flags() & up) != up)
            continue;
        for (const QNetworkAddressEntry& entry : i.addressEntries())
            addresses.append(entry.ip());
    }
    return addresses;
}

} // namespace

QStringList thisMachineAddresses()
{
    return shareableAddresses(upAddresses());
}

QStringList describedAddresses()
{
    return describedAddresses(upAddresses());
}

} // namespace orvane
