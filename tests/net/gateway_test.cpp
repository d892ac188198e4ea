// The default gateway from made-up route tables in the kernel's text, and each address's reach.
#include "net/addresses.h"
#include "net/gateway.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Feeds hand-written route tables to the gateway parsers and fixed addresses to the reach labels,
// so the results do not depend on the machine's own network. The IPv4 tables begin with this
// heading line, which the parser has to pass over, while the IPv6 table has none. A table without
// a usable default route must give a null address, not an error.
const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(Gateway, Ipv4DefaultRoute)
{
    struct Case {
        const char* what;
        QString table;
        const char* gateway; // "" when none
    };
    // IPv4 addresses here are hex with the bytes reversed: 014DA8C0 reads from the end as C0 A8 4D
    // 01, or 192.168.77.1. In the flags, 1 means up and 2 means through a gateway, so 0003 is
    // usable and 0002 is down. The route with metric 100 is listed after the one with 600, so
    // taking the first match would fail.
    const Case cases[] = {
        {"one default route", QString(kHeader) + "eth0\t00000000\t014DA8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                                                 "eth0\t004DA8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         "192.168.77.1"},
        {"the lowest metric wins", QString(kHeader) + "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                                                      "eth0\t00000000\t0100000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
         "10.0.0.1"},
        {"no default route", QString(kHeader) + "eth0\t004DA8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", ""},
        {"a default route that is down", QString(kHeader) + "eth0\t00000000\t014DA8C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", ""},
        {"garbage", QStringLiteral("eth0 zz 014DA8C0 0003\n\n\t\t\n"), ""},
        {"empty", QString(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ipv4GatewayFrom(c.table).toString().toStdString(), c.gateway) << c.what;
}

TEST(Gateway, Ipv6DefaultRoute)
{
    // The first row is a /64 network (hex 40), not a default route. The last has an all-zero
    // destination, but no gateway and no up flag, so only the middle row counts.
    const QString table = QStringLiteral(
        "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n");
    const QHostAddress g = ipv6GatewayFrom(table);
    // IPv6 bytes stand in reading order, unlike the IPv4 ones. A link-local gateway means nothing
    // without its interface, hence the %eth0.
    EXPECT_EQ(g.toString().toStdString(), "fe80::1%eth0");
    EXPECT_TRUE(ipv6GatewayFrom(QStringLiteral("nonsense\n")).isNull());
}

TEST(HostAddresses, EachSaysWhoCanReachIt)
{
    QList<QHostAddress> given;
    for (const char* a : {"192.168.1.20", "100.64.7.8", "11.22.33.4", "fd00::5", "2001:db8::7", "fec0::1"})
        given.append(QHostAddress(QString::fromLatin1(a)));
    const QStringList expected{"192.168.1.20 (home only)", "100.64.7.8 (home only)",
                               "11.22.33.4 (public)", "fd00::5 (home only)", "2001:db8::7 (public)",
                               "fec0::1 (home only)"};
    EXPECT_EQ(describedAddresses(given), expected);
    // An empty list still yields one line of text.
    EXPECT_EQ(describedAddresses({}), QStringList{kThisMachineOnly});
    EXPECT_EQ(reachOf(QHostAddress(QStringLiteral("fe80::1"))), Reach::HomeOnly);
    EXPECT_EQ(reachOf(QHostAddress(QStringLiteral("169.254.3.4"))), Reach::HomeOnly);
    EXPECT_EQ(reachOf(QHostAddress(QStringLiteral("172.20.0.1"))), Reach::HomeOnly);
    EXPECT_EQ(reachOf(QHostAddress(QStringLiteral("172.32.0.1"))), Reach::Public);
}

} // namespace
} // namespace orvane
