// Where the home router is: the default gateway of the system's routing tables, read from
// their text so that tests can hand in made-up tables.
#pragma once

#include <QHostAddress>
#include <QString>

namespace orvane {

// The next hop of the IPv4 default route with the lowest metric, from the text of
// /proc/net/route; a null address when there is none.
QHostAddress ipv4GatewayFrom(const QString& routeTable);
// The same for IPv6 from /proc/net/ipv6_route; a link-local next hop carries its interface
// as its scope.
QHostAddress ipv6GatewayFrom(const QString& routeTable);

// The system's own, read now.
QHostAddress defaultIpv4Gateway();
QHostAddress defaultIpv6Gateway();

} // namespace orvane
