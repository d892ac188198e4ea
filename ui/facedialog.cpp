// The faces' dialog: one button per complete deck with its sample and name, OK and Cancel.
#include "ui/facedialog.h"

#include "ui/cardart.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

// Builds the dialog in which a deck is picked: a checkable button for each deck, with a sample
// drawn from the deck's own SVG file. A button's id in the group is its deck's index in m_decks,
// and chosen() relies on that to get back to the folder. choose() makes the whole trip: it gathers
// the decks under a wait cursor, runs the dialog and passes on a folder only when it differs from
// the one in use.
constexpr QSize kSample{71, 96}; // a card as the table shows it at its default size
constexpr int kColumns = 4;

} // namespace

QPixmap deckSample(const FaceDeck& deck, QSize size, qreal dpr)
{
    QSvgRenderer svg(deck.file);
    // The image is measured in device pixels: 71 by 96 at a ratio of 1.5 gives 107 by 144. The
    // ratio is set only after painting; set earlier, it would make the painter scale the card a
    // second time.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. The fill clears them, and leaves an empty picture when
    // the SVG can't be loaded.
    image.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter painter(&image);
        paintDeckCard(painter, svg, QStringLiteral("queen_heart"), QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// Keeps its own copy of the decks, so the caller's vector needn't outlive the call. The button
// group is exclusive by default: checking one deck unchecks the other.
FaceDeckDialog::FaceDeckDialog(const std::vector<FaceDeck>& decks, const QString& current, QWidget* parent)
    : QDialog(parent), m_decks(decks), m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("faceDeckDialog"));
    setWindowTitle(tr("Orvane : Card faces"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(m_decks.empty() ? tr("No card deck installed holds every card of Orvane.")
                                               : tr("Choose the faces of the cards"),
                               this);
    heading->setObjectName(QStringLiteral("heading"));
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    const qreal dpr = devicePixelRatioF();
    for (std::size_t i = 0; i < m_decks.size(); ++i) {
        const FaceDeck& deck = m_decks[i];
        auto* button = new QToolButton(this);
        // Object names count from 1 and group ids from 0: "deck1" is the button with id 0.
        button->setObjectName(QStringLiteral("deck%1").arg(i + 1));
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(deckSample(deck, kSample, dpr)));
        button->setIconSize(kSample);
        // A deck without jokers says whose it shows.
        const QString jokers = deck.jokersName.isEmpty() ? QString() : tr("jokers from %1").arg(deck.jokersName);
        button->setText(jokers.isEmpty() ? deck.name : deck.name + QLatin1Char('\n') + jokers);
        button->setAccessibleName(jokers.isEmpty() ? deck.name : deck.name + QStringLiteral(", ") + jokers);
        button->setToolTip(QDir::toNativeSeparators(deck.folder));
        // The folders are compared as plain text. When none equals `current`, no button starts
        // checked and chosen() is empty until a click.
        button->setChecked(deck.folder == current);
        // The id must be given here: left to itself the group hands out negative ids, which
        // chosen() takes for no choice.
        m_group->addButton(button, static_cast<int>(i));
        grid->addWidget(button, static_cast<int>(i) / kColumns, static_cast<int>(i) % kColumns);
    }
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Once a deck is picked, Enter takes it.
    connect(m_group, &QButtonGroup::idClicked, this, [buttons] { buttons->button(QDialogButtonBox::Ok)->setFocus(); });
}

QString FaceDeckDialog::chosen() const
{
    // checkedId() is -1 when nothing is checked.
    const int id = m_group->checkedId();
    return id >= 0 ? m_decks[static_cast<std::size_t>(id)].folder : QString();
}

QAbstractButton* FaceDeckDialog::deckButton(int index) const
{
    return m_group->button(index);
}

QString FaceDeckDialog::choose(CardArt& art, QWidget* parent)
{
    // Reading every deck takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<FaceDeck> decks = completeFaceDecks(systemDeckRoots());
    QApplication::restoreOverrideCursor();
    const QString current = art.faceDeck();
    FaceDeckDialog dialog(decks, current, parent);
    // OK with the same deck ends like Cancel, so an empty answer tells the caller to change
    // nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.chosen() == current)
        return {};
    return dialog.chosen();
}

} // namespace orvane
