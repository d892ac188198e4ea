// The addresses a host shows, from made-up interface lists: IPv4 first, then IPv6, nothing
// another machine cannot reach, and the loopback note when nothing else is left.
#include "net/addresses.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Feeds hand-written address lists to shareableAddresses and compares the complete result, so
// order, duplicates and spelling all count. The helper turns literals into QHostAddress values for
// the table of cases. A second test asks the real machine through thisMachineAddresses; its answer
// varies from one machine to another, so only properties that hold anywhere are checked there.
QList<QHostAddress> addresses(std::initializer_list<const char*> texts)
{
    QList<QHostAddress> list;
    for (const char* t : texts)
        list.append(QHostAddress(QString::fromLatin1(t)));
    return list;
}

TEST(HostAddresses, FilteredAndOrderedForAnotherMachine)
{
    struct Case {
        const char* what;
        QList<QHostAddress> given;
        QStringList shown;
    };
    const Case cases[] = {
        {"nothing at all", {}, {kThisMachineOnly}},
        {"loopback only", addresses({"127.0.0.1", "::1"}), {kThisMachineOnly}},
        {"link-local only", addresses({"169.254.10.20", "fe80::1%eth0", "127.0.0.1"}), {kThisMachineOnly}},
        {"IPv4 before IPv6, each in its order",
         addresses({"fd00::5", "192.168.1.20", "2001:db8::7", "10.0.0.3"}),
         {"192.168.1.20", "10.0.0.3", "fd00::5", "2001:db8::7"}},
        {"loopback and link-local dropped among the rest",
         addresses({"127.0.0.1", "192.168.1.20", "fe80::1c2b:3ff:fe4d:5e6f%wlan0", "::1", "169.254.1.1", "2001:db8::7"}),
         {"192.168.1.20", "2001:db8::7"}},
        {"an address on two interfaces once", addresses({"10.0.0.3", "10.0.0.3"}), {"10.0.0.3"}},
        {"an IPv4 address in its IPv6 form", addresses({"::ffff:192.168.1.20"}), {"192.168.1.20"}},
        {"unspecified and multicast", addresses({"0.0.0.0", "::", "224.0.0.1", "ff02::1"}), {kThisMachineOnly}},
        {"an IPv6 scope is not shown", addresses({"fd00::5%eth0"}), {"fd00::5"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shareableAddresses(c.given), c.shown) << c.what;
}

TEST(HostAddresses, ThisMachineHasSomethingToShow)
{
    const QStringList shown = thisMachineAddresses();
    ASSERT_FALSE(shown.isEmpty());
    // The note itself is exempt, so a machine with no other address passes while a bare loopback
    // address beside real ones fails.
    for (const QString& a : shown)
        EXPECT_FALSE(a.startsWith("127.") && a != kThisMachineOnly) << a.toStdString();
}

} // namespace
} // namespace orvane
