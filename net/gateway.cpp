// The default gateways, from Linux's route tables under /proc (elsewhere: none found, and the
// player is told so).
#include "net/gateway.h"

#include <QFile>
#include <QRegularExpression>

#include <limits>

namespace orvane {

namespace {

// Picks a default gateway by scanning a route table's text line by line, keeping the usable
// default route with the lowest metric. The parsers work on text alone, and the two functions at
// the end feed them the live tables. Lines that don't parse are skipped, so a heading or a damaged
// line costs nothing but itself.
constexpr unsigned kRouteUp = 0x1;
constexpr unsigned kRouteGateway = 0x2;

QString readTable(const char* path)
{
    QFile file{QString::fromLatin1(path)};
    // An unreadable file gives empty text, which the parsers turn into a null address.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A route table is a few lines; a bound keeps a strange file from being read whole.
    return QString::fromLatin1(file.read(1 << 20));
}

bool hex(const QString& text, int digits, quint64& value)
{
    // The exact width rejects headings and shifted columns before any number is read.
    if (text.size() != digits)
        return false;
    bool ok = false;
    value = text.toULongLong(&ok, 16);
    return ok;
}

} // namespace

QHostAddress ipv4GatewayFrom(const QString& routeTable)
{
    QHostAddress best;
    quint64 bestMetric = std::numeric_limits<quint64>::max();
    const QStringList lines = routeTable.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (f.size() < 8)
            continue;
        quint64 destination = 0, gateway = 0, flags = 0, metric = 0, mask = 0;
        // Destination, gateway, flags and mask are hexadecimal, but the metric in column 6 is
        // decimal, hence its separate conversion.
        if (!hex(f[1], 8, destination) || !hex(f[2], 8, gateway) || !hex(f[3], 4, flags) || !hex(f[7], 8, mask))
            continue;
        bool metricOk = false;
        metric = f[6].toULongLong(&metricOk);
        if (!metricOk || destination != 0 || mask != 0 || gateway == 0 || (flags & (kRouteUp | kRouteGateway)) != (kRouteUp | kRouteGateway))
            continue;
        // Strictly lower, so the first of several routes with equal metrics stays.
        if (metric < bestMetric) {
            // The kernel writes the address in the machine's byte order, little-endian here.
            const quint32 g = static_cast<quint32>(gateway);
            // "0100A8C0" has C0 as its lowest byte, which moves to the top: C0, A8, 00, 01 gives
            // 192.168.0.1.
            best = QHostAddress((g & 0xff) << 24 | (g >> 8 & 0xff) << 16 | (g >> 16 & 0xff) << 8 | g >> 24);
            bestMetric = metric;
        }
    }
    return best;
}

QHostAddress ipv6GatewayFrom(const QString& routeTable)
{
    QHostAddress best;
    quint64 bestMetric = std::numeric_limits<quint64>::max();
    const QStringList lines = routeTable.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (f.size() < 10)
            continue;
        quint64 prefix = 0, metric = 0, flags = 0;
        // Unlike the IPv4 table, the metric here is hexadecimal. A route without a gateway shows
        // an all-zero next hop and is passed over.
        if (f[0] != QString(32, QLatin1Char('0')) || !hex(f[1], 2, prefix) || prefix != 0 || f[4].size() != 32
            || f[4] == QString(32, QLatin1Char('0')) || !hex(f[5], 8, metric) || !hex(f[8], 8, flags)
            || (flags & kRouteUp) == 0 || metric >= bestMetric)
            continue;
        Q_IPV6ADDR bytes;
        bool ok = true;
        // The digit pairs are already in address order, so no bytes are swapped; the loop stops at
        // the first bad pair.
        for (int i = 0; i < 16 && ok; ++i)
            bytes[i] = static_cast<quint8>(f[4].mid(2 * i, 2).toUInt(&ok, 16));
        if (!ok)
            continue;
        QHostAddress hop(bytes);
        // A link-local address is unique only on its own link, so it can't be reached without the
        // interface name.
        if (hop.isLinkLocal())
            hop.setScopeId(f[9]);
        best = hop;
        bestMetric = metric;
    }
    return best;
}

QHostAddress defaultIpv4Gateway()
{
    return ipv4GatewayFrom(readTable("/proc/net/route"));
}

QHostAddress defaultIpv6Gateway()
{
    return ipv6GatewayFrom(readTable("/proc/net/ipv6_route"));
}

} // namespace orvane
