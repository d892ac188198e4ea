// The peer connection over Qt Network: connect, host one peer, and fixed-length reads and
// writes. A wait suspends its coroutine and returns to the event loop, which resumes it on
// the socket's news, the listener's, a close or a time limit.
#include "net/connection.h"

#include "net/codec.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace orvane {

namespace {

// A few times a second is quick enough for a Cancel button and costs nothing.
constexpr int kCancelPollMs = 50;
// Plenty for messages of at most 100 bytes, and a flooding peer cannot fill our memory:
// past this Qt leaves the bytes in the kernel and TCP holds the sender back.
constexpr qint64 kReadBufferBytes = 4096;

// Keep-alive probes after 30 s of silence, every 10 s, three missed ones end it; unacknowledged
// data gives up after a minute. A vanished peer is noticed within about a minute, instead of the
// system's two hours, while a player may still think for as long as they like.
void tuneKeepAlive([[maybe_unused]] qintptr descriptor)
{
#ifdef Q_OS_LINUX
    const int fd = static_cast<int>(descriptor);
    const int idle = 30;
    const int interval = 10;
    const int count = 3;
    const unsigned int userTimeoutMs = 60'000;
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
    setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &userTimeoutMs, sizeof userTimeoutMs);
#endif
}

} // namespace

Connection::Connection(quint16 port, QObject* parent)
    : QObject(parent)
    , m_port(port)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &Connection::wakeWaiter);
    m_poll.setInterval(kCancelPollMs);
    connect(&m_poll, &QTimer::timeout, this, &Connection::wakeWaiter);
    connect(this, &Connection::closed, this, &Connection::wakeWaiter);
}

Connection::~Connection()
{
    dropSocket();
    dropServer();
}

Task<bool> Connection::connectTo(const QString& hostOrAddress)
{
    return connectTo(hostOrAddress, m_port);
}

Task<bool> Connection::connectTo(const QString& hostOrAddress, quint16 port)
{
    if (isOpen())
        co_return false;
    dropServer();
    dropSocket();
    const QString host = hostOrAddress.trimmed();
    if (host.isEmpty())
        co_return false;

    QPointer<QTcpSocket> socket = new QTcpSocket(this);
    m_socket = socket;
    watch(socket);
    socket->connectToHost(host, port);
    const auto settled = [socket] {
        return !socket || socket->state() == QAbstractSocket::ConnectedState
            || socket->state() == QAbstractSocket::UnconnectedState;
    };
    const WaitEnd end = co_await waitUntil(settled, kConnectTimeoutMs);
    if (end != WaitEnd::Ready || m_socket != socket
        || socket->state() != QAbstractSocket::ConnectedState) {
        if (m_socket == socket)
            dropSocket();
        co_return false;
    }
    adopt(socket);
    co_return true;
}

bool Connection::listen()
{
    m_listenError.clear();
    if (isOpen()) {
        m_listenError = QStringLiteral("a match is already under way.");
        return false;
    }
    dropSocket();
    dropServer();
    auto server = std::make_unique<QTcpServer>(this);
    server->setMaxPendingConnections(1);
    // Both address families where the system has them, so a host name that resolves to an
    // IPv6 address reaches us too (Qt itself takes IPv4 alone where there is no IPv6).
    if (server->listen(QHostAddress::Any, m_port)) {
        m_server = server.release();
        connect(m_server, &QTcpServer::newConnection, this, &Connection::wakeWaiter);
        return true;
    }
    const QString port = QString::number(m_port);
    if (server->serverError() == QAbstractSocket::AddressInUseError) {
        // Taken in one family at least: never host on the other alone without a word, since a
        // player whose address for us is of the taken family would reach someone else.
        QTcpServer ipv4;
        const bool ipv4Free = ipv4.listen(QHostAddress::AnyIPv4, m_port);
        m_listenError = ipv4Free ? QStringLiteral("port %1 is taken for IPv6.").arg(port)
                                 : QStringLiteral("port %1 is taken.").arg(port);
        return false;
    }
    // IPv6 there but not usable for listening: IPv4 alone, as on a system without it.
    if (server->listen(QHostAddress::AnyIPv4, m_port)) {
        m_server = server.release();
        connect(m_server, &QTcpServer::newConnection, this, &Connection::wakeWaiter);
        return true;
    }
    m_listenError = server->serverError() == QAbstractSocket::AddressInUseError
                        ? QStringLiteral("port %1 is taken.").arg(port)
                        : QStringLiteral("port %1 cannot be listened on (%2).").arg(port, server->errorString());
    return false;
}

quint16 Connection::listeningPort() const
{
    return m_server && m_server->isListening() ? m_server->serverPort() : 0;
}

bool Connection::listensOnIPv6() const
{
    return m_server && m_server->isListening()
        && m_server->serverAddress().protocol() != QAbstractSocket::IPv4Protocol;
}

Task<bool> Connection::waitForPeer(std::function<bool()> cancelled)
{
    if (!m_server)
        co_return false;
    const auto arrived = [this] { return !m_server || m_server->hasPendingConnections(); };
    const WaitEnd end = co_await waitUntil(arrived, 0, cancelled);
    if (end != WaitEnd::Ready || !m_server || !m_server->hasPendingConnections()) {
        dropServer();
        co_return false;
    }
    QTcpSocket* socket = m_server->nextPendingConnection();
    socket->setParent(this);
    // One peer only: from here on a second knock is refused.
    dropServer();
    m_socket = socket;
    watch(socket);
    adopt(socket);
    co_return true;
}

void Connection::setReceiveLength(int n)
{
    m_receiveLength = std::max(n, 1);
}

void Connection::setSendLength(int n)
{
    m_sendLength = std::max(n, 1);
}

void Connection::send(const std::string& text)
{
    if (!isOpen())
        fail(m_socket ? lostMessage() : tr("There is no connection to the other player."));
    const std::string bytes = encodeMessage(text, m_sendLength);
    const auto size = static_cast<qint64>(bytes.size());
    if (m_socket->write(bytes.data(), size) != size)
        fail(lostMessage());
    // Into the system's buffer now; a peer that has gone is noticed at the next read.
    m_socket->flush();
}

Task<std::string> Connection::receive()
{
    if (!m_socket)
        fail(tr("There is no connection to the other player."));
    const qint64 length = m_receiveLength;
    const auto arrived = [this, length] {
        return !m_socket || m_socket->bytesAvailable() >= length
            || m_socket->state() != QAbstractSocket::ConnectedState;
    };
    const bool mustWait = !arrived();
    if (mustWait)
        emit waiting(true);
    co_await waitUntil(arrived, 0);
    if (mustWait)
        emit waiting(false);
    // Bytes that came before the peer left are still a message.
    if (m_socket && m_socket->bytesAvailable() >= length) {
        const QByteArray bytes = m_socket->read(length);
        co_return decodeMessage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    fail(lostMessage());
}

bool Connection::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void Connection::close()
{
    ++m_generation;
    dropSocket();
    dropServer();
    emit closed();
}

qintptr Connection::descriptor() const
{
    return isOpen() ? m_socket->socketDescriptor() : -1;
}

// Looks again at every piece of news until `ready` holds, close() calls the wait off, the
// time runs out or `cancelled` says so.
Task<Connection::WaitEnd> Connection::waitUntil(std::function<bool()> ready, int timeoutMs,
                                                std::function<bool()> cancelled)
{
    const unsigned generation = m_generation;
    const QDeadlineTimer deadline = timeoutMs > 0 ? QDeadlineTimer(timeoutMs) : QDeadlineTimer(QDeadlineTimer::Forever);
    for (;;) {
        if (m_generation != generation)
            co_return WaitEnd::Closed;
        if (ready())
            co_return WaitEnd::Ready;
        if (cancelled && cancelled())
            co_return WaitEnd::Closed;
        if (deadline.hasExpired())
            co_return WaitEnd::TimedOut;
        if (!deadline.isForever())
            m_limit.start(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
        if (cancelled)
            m_poll.start();
        co_await News{this};
        m_limit.stop();
        m_poll.stop();
    }
}

void Connection::News::await_suspend(std::coroutine_handle<> waiter) const
{
    // One wait at a time: the table's flow and the network dialog never wait together.
    connection->m_waiter = waiter;
}

// Some news came: the wait looks again, from the event loop rather than from inside the
// signal, so whatever it goes on to do runs outside the socket's handlers.
void Connection::wakeWaiter()
{
    const std::coroutine_handle<> waiter = m_waiter;
    if (!waiter || m_wakePosted)
        return;
    m_wakePosted = true;
    QMetaObject::invokeMethod(this, [this, waiter] {
        m_wakePosted = false;
        if (m_waiter == waiter) {
            m_waiter = {};
            waiter.resume();
        }
    }, Qt::QueuedConnection);
}

void Connection::endWait()
{
    if (const std::coroutine_handle<> waiter = std::exchange(m_waiter, {}))
        waiter.resume();
}

void Connection::watch(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::readyRead, this, &Connection::wakeWaiter);
    connect(socket, &QTcpSocket::stateChanged, this, &Connection::wakeWaiter);
    connect(socket, &QTcpSocket::errorOccurred, this, &Connection::wakeWaiter);
}

void Connection::adopt(QTcpSocket* socket)
{
    m_lastError.clear();
    socket->setReadBufferSize(kReadBufferBytes);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    tuneKeepAlive(socket->socketDescriptor());
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { m_lastError = socket->errorString(); });
    connect(socket, &QTcpSocket::disconnected, this, &Connection::closed);
    connect(socket, &QTcpSocket::readyRead, this, &Connection::bytesArrived);
}

void Connection::dropSocket()
{
    if (!m_socket)
        return;
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->flush();
    socket->abort();
    // Not deleted at once: this may run from a handler its own signals started.
    socket->deleteLater();
}

void Connection::dropServer()
{
    if (!m_server)
        return;
    QTcpServer* server = m_server;
    m_server = nullptr;
    server->disconnect(this);
    server->close();
    server->deleteLater();
}

void Connection::fail(const QString& why) const
{
    throw PeerError(why.toStdString());
}

QString Connection::lostMessage() const
{
    QString text = tr("The connection to the other player was lost.");
    if (!m_lastError.isEmpty())
        text += QStringLiteral(" (%1)").arg(m_lastError);
    return text;
}

} // namespace orvane
