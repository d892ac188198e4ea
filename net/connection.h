// The one TCP connection to the other player: connect or host, then fixed-length messages.
// Every wait is a coroutine that returns to the event loop, so the window keeps repainting
// while the peer thinks.
#pragma once

#include "game/ports.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#ifndef Q_MOC_RUN
#include <coroutine>
#endif
#include <functional>
#include <string>

class QTcpServer;
class QTcpSocket;

namespace orvane {

constexpr quint16 kDefaultPort = 7335;
constexpr int kConnectTimeoutMs = 10'000;

class Connection : public QObject, public Peer {
    Q_OBJECT

public:
    // `port` is where a host listens and where connectTo() knocks; 0 lets a host pick a
    // free one (see listeningPort()).
    explicit Connection(quint16 port = kDefaultPort, QObject* parent = nullptr);
    ~Connection() override;

    // Connects to a dotted address or a host name, blanks around it ignored. Gives up after
    // kConnectTimeoutMs, or at once when close() is called meanwhile. False while a
    // connection is already open.
    Task<bool> connectTo(const QString& hostOrAddress);
    // The same on `port` rather than the connection's own.
    Task<bool> connectTo(const QString& hostOrAddress, quint16 port);
    // Where listen() listens from now on (and connectTo() knocks by default).
    void setPort(quint16 port) { m_port = port; }
    quint16 port() const { return m_port; }

    // Starts listening for one peer, on IPv4 and IPv6 where the system has both. False when
    // the port is taken in either family or a connection is open; listenError() says why.
    bool listen();
    // Why the last listen() failed, as the end of a sentence ("port 7335 is taken for IPv6.");
    // empty after one that succeeded.
    QString listenError() const { return m_listenError; }
    // The port being listened on, 0 when not listening.
    quint16 listeningPort() const;
    // Whether the listener takes IPv6 peers as well as IPv4 ones.
    bool listensOnIPv6() const;
    // Waits for the one peer, then stops listening. False when close() was called meanwhile,
    // `cancelled` (asked a few times a second) said so, or the program is quitting; the
    // listener is then closed too.
    Task<bool> waitForPeer(std::function<bool()> cancelled = {});

    // Peer: each read and write is exactly the length set. send() and receive() throw
    // PeerError when there is no connection, it breaks, or close() ends the wait.
    void setReceiveLength(int n) override;
    void setSendLength(int n) override;
    void send(const std::string& text) override;
    Task<std::string> receive() override;
    bool isOpen() const override;
    // Drops the connection or the listener; any wait in progress ends (from the event loop).
    void close() override;
    // A wait under way looks again now rather than from the event loop: for an owner that
    // is going away and must see its flow end first.
    void endWait();

    // The socket's descriptor, -1 without a connection: lets tests look at its options.
    qintptr descriptor() const;

signals:
    // The connection went away: close() was called or the peer is gone.
    void closed();
    // receive() starts or stops waiting for bytes that are not there yet.
    void waiting(bool on);
    // The peer sent something (read or not yet): it is still there and talking.
    void bytesArrived();

private:
    enum class WaitEnd { Ready, Closed, TimedOut };

    Task<WaitEnd> waitUntil(std::function<bool()> ready, int timeoutMs, std::function<bool()> cancelled = {});
    // The next piece of news from the socket, the listener, close() or a timer.
    struct News {
        Connection* connection;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) const;
        void await_resume() const noexcept {}
    };
    void wakeWaiter();
    void watch(QTcpSocket* socket);
    void adopt(QTcpSocket* socket);
    void dropSocket();
    void dropServer();
    [[noreturn]] void fail(const QString& why) const;
    QString lostMessage() const;

    quint16 m_port;
    QPointer<QTcpSocket> m_socket;
    QPointer<QTcpServer> m_server;
    int m_receiveLength = 3;
    int m_sendLength = 3;
    // Bumped by close(), so a wait knows it was called off.
    unsigned m_generation = 0;
    QString m_lastError;
    // The wait under way, resumed by the next piece of news.
    std::coroutine_handle<> m_waiter;
    bool m_wakePosted = false;
    QTimer m_limit;
    QTimer m_poll;
    QString m_listenError;
};

} // namespace orvane
