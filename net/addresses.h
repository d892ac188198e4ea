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

} // namespace orvane
