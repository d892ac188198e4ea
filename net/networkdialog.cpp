// The network dialog: its controls laid out in twips, and the Connect, Host, Cancel, name box and target
// spinner handlers.
#include "net/networkdialog.h"

#include "net/addresses.h"
#include "net/connection.h"
#include "net/endpoint.h"
#include "net/routerport.h"
#include "rules/numbers.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace orvane {

namespace {

constexpr int kSpinnerMiddle = 2;
constexpr int kFallbackTarget = 500;
constexpr int kFontPixels = 11;
constexpr int kDialogWidth = 2970;
constexpr int kDialogHeight = 5565;
// The addresses' label and list, below Cancel while Host waits; above them what the router
// said, when it was asked.
constexpr int kAddressesTop = 5580;
constexpr int kAddressesHeight = 1500;
constexpr int kRouterGap = 60;

const char* const kConnectionError = QT_TRANSLATE_NOOP("orvane::NetworkDialog", "Connection error !");
const char* const kConnected = QT_TRANSLATE_NOOP("orvane::NetworkDialog", "Connecté!");
const char* const kWaiting = QT_TRANSLATE_NOOP("orvane::NetworkDialog", "Waiting for a connection...");
const char* const kCannotHost = QT_TRANSLATE_NOOP("orvane::NetworkDialog", "Can't create a game !");

QRect twips(int left, int top, int width, int height)
{
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

template <typename W>
W* place(W* widget, const char* name, const QRect& where)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(where);
    return widget;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, const QRect& where)
{
    return place(new QGroupBox(caption, parent), name, where);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& where)
{
    auto* l = place(new QLabel(text, parent), name, where);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A label whose translation is longer than the room drawn for the English takes what it needs
// from the box beside it on the right, whose right edge stays.
void fitBeside(QLabel* label, QWidget* field)
{
    constexpr int kGap = 3;
    const int need = label->sizeHint().width();
    if (need <= label->width())
        return;
    label->resize(need, label->height());
    const int left = label->x() + need + kGap;
    if (left > field->x())
        field->setGeometry(left, field->y(), std::max(0, field->x() + field->width() - left), field->height());
}

QLineEdit* box(QWidget* parent, const char* name, const QString& text, const QString& accessible, const QRect& where)
{
    auto* b = place(new QLineEdit(text, parent), name, where);
    b->setAccessibleName(accessible);
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& where)
{
    auto* b = place(new QPushButton(text, parent), name, where);
    // No default button: Enter in the name box must not start a connection.
    b->setAutoDefault(false);
    return b;
}

// The value of the box's leading digits, blanks skipped.
int leadingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && end < 9 && trimmed.at(end).isDigit())
        ++end;
    return end == 0 ? kFallbackTarget : trimmed.left(end).toInt();
}

} // namespace

NetworkDialog::NetworkDialog(Connection& connection, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_connection(connection)
    , m_knockPort(connection.port() ? connection.port() : kDefaultPort)
{
    setObjectName(QStringLiteral("networkDialog"));
    setWindowTitle(tr("Orvane : Play in network"));
    setFixedSize(kDialogWidth / kTwipsPerPixel, kDialogHeight / kTwipsPerPixel);
    // The layout is in twips for a small dialog font; a larger desktop font would clip the
    // captions, so the dialog keeps that size.
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);

    auto* nameFrame = frame(this, "nameFrame", tr("Your name"), twips(45, 0, 2895, 645));
    m_name = box(nameFrame, "nameEdit", QString(), tr("Your name"), twips(90, 255, 2685, 285));

    auto* connectFrame = frame(this, "connectFrame", tr("Connect to another computer"), twips(45, 750, 2895, 1470));
    // The address label and the first table button reach to their neighbours, so that their captions are not clipped.
    auto* addressLabel = label(connectFrame, "addressLabel", tr("IP Address:"), twips(120, 360, 900, 255));
    m_address = box(connectFrame, "addressEdit", QStringLiteral("127.0.0.1"), tr("IP Address"), twips(1020, 300, 1785, 315));
    fitBeside(addressLabel, m_address);
    m_connect = button(connectFrame, "connectButton", tr("&Connect"), twips(90, 660, 2715, 315));
    m_connectStatus = box(connectFrame, "connectStatus", QString(), tr("Connection status"), twips(90, 1050, 2715, 285));
    m_connectStatus->setReadOnly(true);
    m_connectStatus->setEnabled(false);

    auto* hostFrame = frame(this, "hostFrame", tr("Host a game"), twips(15, 2355, 2925, 2850));
    m_host = button(hostFrame, "hostButton", tr("&Host"), twips(105, 270, 1635, 315));
    auto* portLabel = label(hostFrame, "hostPortLabel", tr("Port:"), twips(1800, 315, 390, 255));
    m_hostPort = box(hostFrame, "hostPortEdit", QString::number(connection.port() ? connection.port() : kDefaultPort),
                     tr("Port to host on"), twips(2190, 270, 630, 315));
    fitBeside(portLabel, m_hostPort);
    m_hostStatus = box(hostFrame, "hostStatus", QString(), tr("Hosting status"), twips(120, 660, 2715, 315));
    m_hostStatus->setReadOnly(true);
    m_hostStatus->setEnabled(false);
    m_openRouter = place(new QCheckBox(tr("Open the port on my &router"), hostFrame), "openRouterCheck",
                         twips(120, 1005, 2715, 255));

    // Drawn over the hosting frame, as a sibling made after it.
    auto* tableFrame = frame(this, "scoreTableFrame", tr("Score table"), twips(120, 3675, 2715, 1425));
    m_tables[0] = place(new QRadioButton(tr("Traditional table"), tableFrame), "traditionalTable", twips(120, 240, 1695, 275));
    m_tables[1] = place(new QRadioButton(tr("Original table"), tableFrame), "originalTable", twips(120, 510, 1695, 275));
    m_tables[2] = place(new QRadioButton(tr("Reversed table"), tableFrame), "reversedTable", twips(120, 780, 1695, 275));
    // A longer translation takes the room up to the target's box below.
    for (QRadioButton* button : m_tables)
        if (button->sizeHint().width() > button->width())
            button->resize(std::min(button->sizeHint().width(), twips(0, 0, 2535, 0).width()), button->height());
    m_tables[0]->setChecked(true);
    label(tableFrame, "targetLabel", tr("Points to reach:"), twips(135, 1110, 1590, 255));
    m_target = box(tableFrame, "targetEdit", QStringLiteral("500"), tr("Points to reach"), twips(1710, 1065, 750, 300));
    m_target->setReadOnly(true);
    m_spinner = place(new QScrollBar(Qt::Vertical, tableFrame), "targetSpinner", twips(2490, 1065, 165, 300));
    m_spinner->setRange(1, 3);
    m_spinner->setValue(kSpinnerMiddle);
    m_spinner->setAccessibleName(tr("Change the points to reach"));
    // Reached with Tab: Up raises the target, Down lowers it. Alt+C connects, Alt+H hosts.
    m_spinner->setFocusPolicy(Qt::StrongFocus);

    m_cancel = button(this, "cancelButton", tr("Cancel"), twips(45, 5235, 2895, 285));

    m_routerStatus = label(this, "routerStatus", QString(), twips(45, kAddressesTop, 2895, 255));
    m_routerStatus->setWordWrap(true);
    m_routerStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_routerStatus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_routerStatus->setAccessibleDescription(tr("What the router said"));
    m_routerStatus->setVisible(false);
    m_router = new RouterPort(this);
    connect(m_router, &RouterPort::changed, this, &NetworkDialog::showRouter);
    m_addressesLabel = label(this, "addressesLabel", tr("Give the other player one of these addresses:"), twips(45, kAddressesTop, 2895, 255));
    m_addressesLabel->setWordWrap(true);
    m_addresses = place(new QListWidget(this), "addressesList", twips(45, kAddressesTop + 255, 2895, 1140));
    m_addresses->setAccessibleName(tr("Addresses of this computer"));
    m_addresses->setSelectionMode(QAbstractItemView::SingleSelection);
    m_addresses->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(tr("Copy"), m_addresses);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &NetworkDialog::copyAddress);
    m_addresses->addAction(copy);
    m_addressesLabel->setVisible(false);
    m_addresses->setVisible(false);

    m_name->installEventFilter(this);
    connect(m_name, &QLineEdit::textEdited, this, [this] { m_nameVisited = true; });
    connect(m_connect, &QPushButton::clicked, this, [this] { onConnect(); });
    connect(m_host, &QPushButton::clicked, this, [this] { onHost(); });
    connect(m_cancel, &QPushButton::clicked, this, &NetworkDialog::onCancel);
    connect(m_spinner, &QScrollBar::valueChanged, this, &NetworkDialog::onSpin);
    connect(&m_connection, &Connection::closed, this, &NetworkDialog::onConnectionClosed);
}

GameMode NetworkDialog::run(MatchSettings& settings)
{
    m_settings = &settings;
    m_mode = GameMode::Cancelled;
    m_finished = false;
    m_nameVisited = false;
    if (!m_connection.isOpen())
        rearm();
    // Not the name box: a visit there is what copies the name, so it must be the user's.
    if (m_connect->isEnabled())
        m_connect->setFocus();
    else
        m_cancel->setFocus();
    exec();
    m_settings = nullptr;
    return m_mode;
}

void NetworkDialog::reject()
{
    onCancel();
}

bool NetworkDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_name) {
        // Focus the window system hands back on activation is not a visit by the user.
        if (event->type() == QEvent::FocusIn
            && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            m_nameVisited = true;
        else if (event->type() == QEvent::FocusOut && m_nameVisited)
            copyName();
    }
    return QDialog::eventFilter(watched, event);
}

Detached NetworkDialog::onConnect()
{
    m_connectStatus->clear();
    const EndpointReading reading = readEndpoint(m_address->text(), m_knockPort);
    if (!reading.endpoint) {
        m_connectStatus->setText(reading.error);
        m_connectStatus->setToolTip(reading.error);
        co_return;
    }
    m_connectStatus->setToolTip(QString());
    // The dialog answers while the attempt waits: no second attempt or hosting meanwhile.
    const bool hostWasEnabled = m_host->isEnabled();
    m_connect->setEnabled(false);
    m_host->setEnabled(false);
    m_busy = true;
    const bool connected = co_await m_connection.connectTo(reading.endpoint->host, reading.endpoint->port);
    m_busy = false;
    if (m_finished)
        co_return; // Cancel was pressed during the attempt
    if (!connected) {
        m_connectStatus->setText(tr(kConnectionError));
        m_connect->setEnabled(true);
        m_host->setEnabled(hostWasEnabled);
        co_return;
    }
    m_connectStatus->setText(tr(kConnected));
    finish(GameMode::Remote);
}

Detached NetworkDialog::onHost()
{
    const std::optional<quint16> port = readPort(m_hostPort->text());
    if (!port) {
        m_hostStatus->setText(kBadPort);
        co_return;
    }
    // A connection made for any free port (the tests' 0) keeps it while the box shows the default.
    if (m_connection.port() != 0 || *port != kDefaultPort)
        m_connection.setPort(*port);
    for (auto* option : m_tables)
        option->setEnabled(false);
    const auto chosen = std::find_if(m_tables.begin(), m_tables.end(), [](auto* o) { return o->isChecked(); });
    const auto table = chosen == m_tables.end() ? 1 : static_cast<int>(chosen - m_tables.begin()) + 1;
    if (m_settings)
        m_settings->scoreTable = std::to_string(table);
    m_host->setEnabled(false);
    m_address->setEnabled(false);
    m_connect->setEnabled(false);
    m_hostPort->setEnabled(false);
    m_openRouter->setEnabled(false);
    m_hostStatus->setText(tr(kWaiting));

    if (!m_connection.listen()) {
        m_hostStatus->setText(tr(kCannotHost));
        co_return;
    }
    if (m_openRouter->isChecked())
        m_router->open(m_connection.listeningPort());
    showAddresses(true);
    m_busy = true;
    const bool joined = co_await m_connection.waitForPeer([this] { return m_finished; });
    m_busy = false;
    showAddresses(false);
    if (!joined || m_finished)
        co_return; // Cancel ended the wait and closed the listener
    m_hostStatus->setText(tr(kConnected));
    m_connectStatus->setVisible(false);
    finish(GameMode::Host);
}

void NetworkDialog::onCancel()
{
    // The dialog takes its small size back while it still shows: the window system hears of
    // a shown window's sizes in order, and one still on its way would otherwise come after a
    // hidden dialog's resize and leave it large.
    showAddresses(false);
    // Finish before the wait ends, so a handler whose wait this ends sees that it was called
    // off; the wait ends now, while the dialog it would go back to still stands.
    finish(GameMode::Cancelled);
    m_router->close();
    m_connection.close();
    m_connection.endWait();
}

NetworkDialog::~NetworkDialog()
{
    // An attempt or a wait still under way ends before the dialog goes.
    m_finished = true;
    if (m_busy) {
        m_connection.close();
        m_connection.endWait();
    }
}

void NetworkDialog::onSpin(int value)
{
    // Putting the bar back in the middle lands here again; that changes nothing.
    if (value == kSpinnerMiddle)
        return;
    int target = leadingNumber(m_target->text());
    target += value < kSpinnerMiddle ? kTargetStep : -kTargetStep;
    target = std::clamp(target, kLowestTarget, kHighestTarget);
    m_target->setText(QString::number(target));
    if (m_settings)
        m_settings->networkTarget = m_target->text().toStdString();
    m_spinner->setValue(kSpinnerMiddle);
}

void NetworkDialog::onConnectionClosed()
{
    // The match is over or was never played: the router's port closes with it.
    if (m_router->active())
        m_router->close();
    if (isVisible() && !m_busy && !m_finished)
        rearm();
}

void NetworkDialog::rearm()
{
    m_connect->setEnabled(true);
    m_host->setEnabled(true);
    m_address->setEnabled(true);
    m_hostPort->setEnabled(true);
    m_openRouter->setEnabled(true);
    for (auto* option : m_tables)
        option->setEnabled(true);
    m_connectStatus->setVisible(true);
    if (m_connectStatus->text() == tr(kConnected))
        m_connectStatus->clear();
    m_hostStatus->clear();
}

void NetworkDialog::setRemembered(const QString& address, const QString& name)
{
    if (!address.isEmpty())
        m_address->setText(address);
    if (!name.isEmpty())
        m_name->setText(name);
}

void NetworkDialog::setRememberedHosting(quint16 port, bool openRouter)
{
    if (port != 0)
        m_hostPort->setText(QString::number(port));
    m_openRouter->setChecked(openRouter);
}

quint16 NetworkDialog::hostPort() const
{
    return readPort(m_hostPort->text()).value_or(0);
}

bool NetworkDialog::openRouter() const
{
    return m_openRouter->isChecked();
}

QString NetworkDialog::address() const
{
    return m_address->text();
}

QString NetworkDialog::name() const
{
    return m_name->text();
}

void NetworkDialog::showAddresses(bool on)
{
    if (on) {
        m_addresses->clear();
        m_addresses->addItems(describedAddresses());
        m_addresses->setCurrentRow(0);
    }
    m_hosting = on;
    layOutHosting();
}

// What the router said takes the lines it needs above the addresses.
void NetworkDialog::layOutHosting()
{
    const bool on = m_hosting;
    const bool router = on && m_router->active() && !m_routerStatus->text().isEmpty();
    int shift = 0;
    if (router) {
        const int width = 2895 / kTwipsPerPixel;
        const int height = m_routerStatus->heightForWidth(width);
        m_routerStatus->setGeometry(45 / kTwipsPerPixel, kAddressesTop / kTwipsPerPixel, width, height);
        shift = height * kTwipsPerPixel + kRouterGap;
    }
    m_routerStatus->setVisible(router);
    // A translation too long for the line drawn for the English takes a second line, and the
    // list and the dialog move down by it.
    const int labelWidth = 2895 / kTwipsPerPixel;
    const int labelHeight = std::max(255 / kTwipsPerPixel, m_addressesLabel->heightForWidth(labelWidth));
    const int wrapped = labelHeight * kTwipsPerPixel - 255 / kTwipsPerPixel * kTwipsPerPixel;
    m_addressesLabel->setGeometry(45 / kTwipsPerPixel, (kAddressesTop + shift) / kTwipsPerPixel, labelWidth, labelHeight);
    m_addresses->setGeometry(twips(45, kAddressesTop + 255 + shift + wrapped, 2895, 1140));
    m_addressesLabel->setVisible(on);
    m_addresses->setVisible(on);
    setFixedSize(kDialogWidth / kTwipsPerPixel,
                 (kDialogHeight + (on ? kAddressesHeight + shift + wrapped : 0)) / kTwipsPerPixel);
}

void NetworkDialog::showRouter()
{
    m_routerStatus->setText(m_router->text());
    layOutHosting();
}

void NetworkDialog::copyAddress()
{
    if (const QListWidgetItem* item = m_addresses->currentItem())
        QApplication::clipboard()->setText(item->text().section(QLatin1Char(' '), 0, 0));
}

void NetworkDialog::copyName()
{
    if (m_settings)
        m_settings->localName = m_name->text().toStdString();
}

void NetworkDialog::finish(GameMode mode)
{
    if (m_finished)
        return;
    m_finished = true;
    m_mode = mode;
    if (m_nameVisited)
        copyName();
    if (m_settings)
        m_settings->networkTarget = m_target->text().toStdString();
    done(mode == GameMode::Cancelled ? QDialog::Rejected : QDialog::Accepted);
}

} // namespace orvane
