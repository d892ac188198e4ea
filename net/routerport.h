// Opens the hosting port on the home router while a match is hosted: an IPv4 mapping on the
// default gateway and, when this machine has a global IPv6 address, a PCP pinhole for it.
// Renews them while they are held and deletes them on close() or when it goes.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <memory>

namespace orvane {

class RouterPort : public QObject {
    Q_OBJECT

public:
    explicit RouterPort(QObject* parent = nullptr);
    // Deletes what is still held, without waiting for the router's word.
    ~RouterPort() override;

    // Asks for `port` (TCP) on the router(s); changed() tells each step.
    void open(quint16 port);
    // Deletes the mappings; changed() once the router agreed or gave no answer in time.
    void close();

    // Still asking or deleting.
    bool busy() const;
    // After close(): every mapping deleted was confirmed by the router.
    bool closedByRouter() const;
    // Something was asked since the last close().
    bool active() const { return m_port != 0; }
    // What the player reads: "Give your friend: ..." or what went wrong and what to do.
    QString text() const;
    // The addresses to give the friend ("11.22.33.1:7335", "[2001:db8::5]:7335"), empty when none.
    QStringList publicEndpoints() const;

signals:
    void changed();

private:
    class Family;
    std::unique_ptr<Family> m_ipv4;
    std::unique_ptr<Family> m_ipv6;
    quint16 m_port = 0;
    bool m_noGateway = false;
};

} // namespace orvane
