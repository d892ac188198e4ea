// The connect box's text read strictly: a port of plain digits, a dotted address of four
// numbers up to 255, an IPv6 address in brackets when a port follows it, a name of letters,
// digits, dots and hyphens.
#include "net/endpoint.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace orvane {

namespace {

// Turns typed text into a host and port by trying the shapes in a fixed order: empty, bracketed
// IPv6, bare IPv6, then one host with or without a port. Each branch ends in either an endpoint or
// an error text, never both. The small predicates check the form only; no name is looked up here.
// Because toInt() would also take signs and blanks, plainDigits() stands guard before each
// conversion.
bool plainDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool dottedIpv4(const QString& text)
{
    // The split keeps empty parts, so "1..2.3" has four parts and fails on the empty one. Three
    // digits at most keep toInt() far from overflow; leading zeros pass, as in "001".
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& p : parts)
        if (!plainDigits(p) || p.size() > 3 || p.toInt() > 255)
            return false;
    return true;
}

bool ipv6(const QString& text)
{
    QHostAddress a;
    // The colon is required first because setAddress() also accepts IPv4 text.
    return text.contains(QLatin1Char(':')) && a.setAddress(text) && a.protocol() == QAbstractSocket::IPv6Protocol;
}

// Letters, digits and hyphens in dot-separated labels of 1 to 63, 253 in all.
bool hostName(const QString& text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    QString name = text;
    // One final dot, as in "example.", is allowed; a second leaves an empty label, which the loop
    // refuses.
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    for (const QString& label : name.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return false;
        for (QChar c : label)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-'))
                return false;
    }
    return true;
}

EndpointReading failure(const QString& why)
{
    return {std::nullopt, why};
}

EndpointReading checkedHost(const QString& host, quint16 port)
{
    // Text of digits and dots alone must be a full IPv4 address, so "192.168.1" is refused rather
    // than tried as a name. An empty host, from ":7335", goes to hostName() and fails there.
    bool numeric = !host.isEmpty();
    for (QChar c : host)
        numeric = numeric && (c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')));
    if (numeric) {
        if (!dottedIpv4(host))
            return failure(QCoreApplication::translate("Endpoint", "Not an IPv4 address: %1").arg(host));
    } else if (!hostName(host)) {
        return failure(QCoreApplication::translate("Endpoint", "Not a computer name: %1").arg(host));
    }
    return {Endpoint{host, port}, {}};
}

} // namespace

std::optional<quint16> readPort(const QString& text)
{
    const QString t = text.trimmed();
    // Five digits always fit an int, so the range check below sees the true value: "65536" is
    // refused, "00080" gives 80.
    if (!plainDigits(t) || t.size() > 5)
        return std::nullopt;
    const int port = t.toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

EndpointReading readEndpoint(const QString& text, quint16 defaultPort)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return failure(QCoreApplication::translate("Endpoint", "Type the host's address."));
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        if (close < 0)
            return failure(QStringLiteral("Missing ] after the IPv6 address."));
        // For "[::1]:7335" the bracket closes at index 4, so three characters, "::1", are taken
        // and ":7335" is left as the rest.
        const QString inside = t.mid(1, close - 1);
        if (!ipv6(inside))
            return failure(QCoreApplication::translate("Endpoint", "Not an IPv6 address: %1").arg(inside));
        const QString rest = t.mid(close + 1);
        if (rest.isEmpty())
            return {Endpoint{inside, defaultPort}, {}};
        if (!rest.startsWith(QLatin1Char(':')))
            return failure(QCoreApplication::translate("Endpoint", "Put a colon and the port after ]."));
        const std::optional<quint16> port = readPort(rest.mid(1));
        if (!port)
            return failure(kBadPort);
        return {Endpoint{inside, *port}, {}};
    }
    const qsizetype colons = t.count(QLatin1Char(':'));
    // Two or more colons can't be host:port. "fe80::1:7335" is therefore read whole as an address,
    // and the default port applies.
    if (colons > 1) {
        // An IPv6 address alone; with a port it must stand in brackets.
        if (ipv6(t))
            return {Endpoint{t, defaultPort}, {}};
        return failure(QCoreApplication::translate("Endpoint", "Not an address: write IPv6 as [2001:db8::1]:7335."));
    }
    if (colons == 1) {
        const qsizetype colon = t.indexOf(QLatin1Char(':'));
        const std::optional<quint16> port = readPort(t.mid(colon + 1));
        if (!port)
            return failure(kBadPort);
        // Only the port may have blanks beside the colon, since readPort() trims its text; "host
        // :7335" fails on the blank left in the host.
        return checkedHost(t.left(colon), *port);
    }
    return checkedHost(t, defaultPort);
}

} // namespace orvane
