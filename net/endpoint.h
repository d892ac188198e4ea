// What the player types to reach a host: "host", "host:port", "IPv4:port" or "[IPv6]:port",
// read into a host and a port, or a short word on what is wrong with it.
#pragma once

#include <QString>

#include <optional>

namespace orvane {

struct Endpoint {
    QString host; // a name, a dotted IPv4 address or an IPv6 address without brackets
    quint16 port = 0;
};

struct EndpointReading {
    std::optional<Endpoint> endpoint;
    QString error; // set when endpoint is not
};

// Blanks around the text are ignored; `defaultPort` serves when no port is given.
EndpointReading readEndpoint(const QString& text, quint16 defaultPort);

// A port typed alone: plain digits, 1 to 65535.
std::optional<quint16> readPort(const QString& text);

inline const QString kBadPort = QStringLiteral("Bad port: use 1 to 65535.");

} // namespace orvane
