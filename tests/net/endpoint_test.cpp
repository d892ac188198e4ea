// What the connect box makes of an address with or without a port, and the hosting port box.
#include "net/endpoint.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Checks how typed text becomes a host and port, or a refusal with the exact words the player
// sees. A table of inputs goes through readEndpoint with 7335 as the port to use when none is
// typed, and readPort is tried on its own with good and bad numbers.
TEST(Endpoint, ConnectBoxTexts)
{
    struct Case {
        const char* typed;
        const char* host; // nullptr: refused
        quint16 port;
        const char* error;
    };
    // A single colon sets off a port, but a bare IPv6 address is full of colons: "2001:db8::1" is
    // all host and gets 7335, while "[2001:db8::1]:7400" gives port 7400. Brackets and outer
    // spaces are not part of the host.
    const Case cases[] = {
        {"127.0.0.1", "127.0.0.1", 7335, ""},
        {"  127.0.0.1:47335 ", "127.0.0.1", 47335, ""},
        {"example.org", "example.org", 7335, ""},
        {"my-box.local:8000", "my-box.local", 8000, ""},
        {"[2001:db8::1]:7400", "2001:db8::1", 7400, ""},
        {"[::1]", "::1", 7335, ""},
        {"2001:db8::1", "2001:db8::1", 7335, ""},
        {"", nullptr, 0, "Type the host's address."},
        {"127.0.0.1:", nullptr, 0, "Bad port: use 1 to 65535."},
        {"127.0.0.1:0", nullptr, 0, "Bad port: use 1 to 65535."},
        {"127.0.0.1:65536", nullptr, 0, "Bad port: use 1 to 65535."},
        {"127.0.0.1:0x11", nullptr, 0, "Bad port: use 1 to 65535."},
        {"300.1.1.1", nullptr, 0, "Not an IPv4 address: 300.1.1.1"},
        {"10.1.1:7335", nullptr, 0, "Not an IPv4 address: 10.1.1"},
        {"my box", nullptr, 0, "Not a computer name: my box"},
        {"[2001:db8::g]:7335", nullptr, 0, "Not an IPv6 address: 2001:db8::g"},
        {"[2001:db8::1", nullptr, 0, "Missing ] after the IPv6 address."},
        {"[2001:db8::1]7335", nullptr, 0, "Put a colon and the port after ]."},
        {"2001:db8::1:7335:x", nullptr, 0, "Not an address: write IPv6 as [2001:db8::1]:7335."},
    };
    for (const Case& c : cases) {
        const EndpointReading r = readEndpoint(QString::fromUtf8(c.typed), 7335);
        if (!c.host) {
            EXPECT_FALSE(r.endpoint) << c.typed;
            EXPECT_EQ(r.error.toStdString(), c.error) << c.typed;
            // A refused text has no endpoint, so the checks below must not run for it.
            continue;
        }
        // Has to be an ASSERT, since the next lines dereference the endpoint.
        ASSERT_TRUE(r.endpoint) << c.typed << ": " << r.error.toStdString();
        EXPECT_EQ(r.endpoint->host.toStdString(), c.host) << c.typed;
        EXPECT_EQ(r.endpoint->port, c.port) << c.typed;
    }
}

TEST(Endpoint, HostingPortBox)
{
    EXPECT_EQ(readPort("7335"), 7335);
    EXPECT_EQ(readPort("65535"), 65535);
    // Beyond the range limits, these catch lenient parsing: a sign, an exponent, a space inside
    // and a hex prefix are all refused.
    for (const char* bad : {"", "0", "65536", "-1", "+7", "7e3", "73 35", "0x1f", "999999"})
        EXPECT_FALSE(readPort(QString::fromLatin1(bad))) << bad;
}

} // namespace
} // namespace orvane
