// Ports for the network tests: always a free one from the system, never a fixed number.
#pragma once

#include <QHostAddress>
#include <QTcpServer>

namespace orvane::testing {

// A port on 127.0.0.1 where nobody listens.
inline quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace orvane::testing
