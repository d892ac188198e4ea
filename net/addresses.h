// The addresses a host gives the other player: this machine's own, without those another
// machine cannot reach.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QStringList>

namespace orvane {

// What a host shows when it has no address but the loopback one.
inline const QString kThisMachineOnly = QStringLiteral("127.0.0.1 (this machine only)");

// The IPv4 addresses, then the IPv6 ones, each once and in the order given; no loopback,
// link-local, multicast or unspecified address, no IPv6 scope. kThisMachineOnly when none is left.
QStringList shareableAddresses(const QList<QHostAddress>& addresses);

// shareableAddresses() of the interfaces that are up.
QStringList thisMachineAddresses();

// Who can reach an address: anyone on the Internet, or only the machines at home (private,
// a carrier's shared range, link-local, IPv6 unique-local or site-local).
enum class Reach { HomeOnly, Public };
Reach reachOf(const QHostAddress& address);

// shareableAddresses() with the reach of each: "192.168.1.20 (home only)",
// "2001:db8::7 (public)"; the first word of each line is the address.
QStringList describedAddresses(const QList<QHostAddress>& addresses);
// ... of the interfaces that are up.
QStringList describedAddresses();

} // namespace orvane
