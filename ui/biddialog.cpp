// The bid dialog: lays out the 25 contracts in three columns and keeps "I bid" from sending a
// bid that the narrowing has ruled out.
#include "ui/biddialog.h"

#include "rules/cards.h"
#include "game/table.h"
#include "ui/messagetext.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QShortcut>
#include <QStyle>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <memory>

namespace orvane {

namespace {

QRect twips(int left, int top, int width, int height)
{
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

// A pixel or two smaller than the dialog's type reads as well; no smaller than this.
constexpr int kSmallestType = 9;

QFont dialogFont()
{
    QFont font;
    // Arial, or a face with the same metrics where Arial is not installed.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11); // 8.25 points at 96 dots per inch
    return font;
}

// Left of each level's column and the top of its block: 10 and 7 on the left, 9 and 6 in the
// middle, 8 on the right.
struct Block {
    int left;
    int top;
    int width;
};
constexpr std::array<Block, 5> kBlocks{{{120, 240, 1500}, {1680, 240, 1380}, {3120, 240, 1200},
                                        {120, 1800, 1500}, {1680, 1800, 1380}}};
constexpr int kOptionHeight = 255;
constexpr int kOptionPitch = 240;

} // namespace

BidDialog::BidDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("bidDialog"));
    setWindowTitle(tr("Orvane : Bid"));
    setFont(dialogFont());
    setFixedSize(4530 / kTwipsPerPixel, 3735 / kTwipsPerPixel);

    auto* frame = new QGroupBox(tr("Bid"), this);
    frame->setObjectName(QStringLiteral("bidFrame"));
    frame->setGeometry(twips(45, 30, 4365, 3285));
    auto* group = new QButtonGroup(this);
    for (int n = 1; n <= kOptions; ++n) {
        const Block& block = kBlocks[static_cast<std::size_t>((n - 1) / 5)];
        const QString caption = contractCaption(levelOf(n), suitOf(n));
        auto* option = new QRadioButton(caption, frame);
        option->setObjectName(QStringLiteral("bidOption%1").arg(n));
        option->setGeometry(twips(block.left, block.top + kOptionPitch * suitOf(n), block.width, kOptionHeight));
        group->addButton(option, n);
        m_option[static_cast<std::size_t>(n - 1)] = option;
    }
    m_option[0]->setChecked(true);
    // A translation's contracts may be longer than the columns drawn for the English ones:
    // then the three columns of the top row share the frame by what they need, in a smaller
    // type if need be. The dialog keeps the English size, which leaves the captions of the table
    // beside it uncovered; it grows to the right only when even the smallest type is too long.
    {
        const auto neededWidths = [this](const QFont& font) {
            std::array<int, 3> needed{};
            for (int n = 1; n <= 15; ++n) {
                const int column = (n - 1) / 5;
                // Measured in the options' font: the buttons are not polished yet.
                const int need = QFontMetrics(font).horizontalAdvance(m_option[static_cast<std::size_t>(n - 1)]->text()) +
                                 style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                 style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
                needed[static_cast<std::size_t>(column)] = std::max(needed[static_cast<std::size_t>(column)], need);
            }
            return needed;
        };
        const int left = kBlocks[0].left / kTwipsPerPixel;
        int room = (kBlocks[2].left + kBlocks[2].width) / kTwipsPerPixel - left;
        const auto columnsWidth = [](const std::array<int, 3>& needed) { return needed[0] + needed[1] + needed[2]; };
        std::array<int, 3> needed = neededWidths(dialogFont());
        bool overflows = false;
        for (int n = 1; n <= 15; ++n)
            overflows = overflows || needed[static_cast<std::size_t>((n - 1) / 5)] > m_option[static_cast<std::size_t>(n - 1)]->width();
        if (overflows) {
            constexpr int kLeastGap = 6;
            // A pixel or two smaller keeps the dialog its size.
            QFont font = dialogFont();
            while (columnsWidth(needed) + 2 * kLeastGap > room && font.pixelSize() > kSmallestType) {
                font.setPixelSize(font.pixelSize() - 1);
                needed = neededWidths(font);
            }
            if (font.pixelSize() != dialogFont().pixelSize())
                for (QRadioButton* option : m_option)
                    option->setFont(font);
            // Too long for the frame even so: the dialog grows to the right.
            if (const int deficit = columnsWidth(needed) + 2 * kLeastGap - room; deficit > 0) {
                setFixedSize(width() + deficit, height());
                frame->resize(frame->width() + deficit, frame->height());
                room += deficit;
            }
            const int gap = std::max(0, (room - columnsWidth(needed)) / 2);
            int x = left;
            for (int column = 0; column < 3; ++column) {
                const int width = std::min(needed[static_cast<std::size_t>(column)], left + room - x);
                for (int n = column * 5 + 1; n <= column * 5 + 5; ++n) {
                    QRadioButton* option = m_option[static_cast<std::size_t>(n - 1)];
                    option->setGeometry(x, option->y(), width, option->height());
                }
                x += width + gap;
            }
        }
    }

    // Alt+P passes; the arrow keys move over the options, Enter bids.
    m_pass = new QPushButton(tr("I &pass"), this);
    m_pass->setObjectName(QStringLiteral("passButton"));
    m_pass->setGeometry(twips(90, 3390, 1125, 285));
    m_pass->setAutoDefault(false);
    connect(m_pass, &QPushButton::clicked, this, [this] { answer(BidAnswer::Pass); });

    m_bid = new QPushButton(tr("I bid"), this);
    m_bid->setObjectName(QStringLiteral("bidButton"));
    m_bid->setGeometry(twips(3360, 2400, 825, 615));
    m_bid->setDefault(true);
    connect(m_bid, &QPushButton::clicked, this, [this] { answer(BidAnswer::Bid); });

    // H asks the Expert what it would bid in the player's place; the answer shows here.
    m_hintLabel = new QLabel(frame);
    m_hintLabel->setObjectName(QStringLiteral("hintLabel"));
    m_hintLabel->setGeometry(twips(3120, 1560, 1200, 780));
    m_hintLabel->setWordWrap(true);
    m_hintLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_hintLabel->setAccessibleDescription(tr("Hint"));
    m_hintLabel->hide();
    auto* hint = new QShortcut(QKeySequence(Qt::Key_H), this);
    connect(hint, &QShortcut::activated, this, &BidDialog::showHint);
}

void BidDialog::showHint()
{
    // The Expert thinks while the dialog keeps answering: a second H meanwhile waits its turn.
    if (!m_hint || m_hinting)
        return;
    m_hinting = true;
    if (!m_thinking) {
        BidHint hint;
        try {
            const ThinkLimits limits(m_hintBudgetMs);
            hint = m_hint(limits);
        } catch (...) {
            // No hint, then; the dialog goes on.
        }
        m_hinting = false;
        applyHint(hint);
        return;
    }
    // On the thinking worker: the answer comes back through the event loop, and only to the
    // dialog it was asked in.
    auto hint = std::make_shared<BidHint>();
    const unsigned run = m_runs;
    m_hintThought = m_thinking->start(
        [work = m_hint, hint](const ThinkLimits& limits) {
            try {
                *hint = work(limits);
            } catch (...) {
                *hint = {};
            }
        },
        m_hintBudgetMs,
        [this, hint, run] {
            QMetaObject::invokeMethod(this, [this, hint, run] {
                if (run != m_runs)
                    return; // asked in an earlier showing, which dropped it
                m_hintThought = 0;
                m_hinting = false;
                applyHint(*hint);
            }, Qt::QueuedConnection);
        });
}

void BidDialog::dropHint()
{
    m_hinting = false;
    if (!m_thinking || m_hintThought == 0)
        return;
    m_thinking->stop(m_hintThought);
    m_thinking->wait(m_hintThought);
    m_hintThought = 0;
}

BidDialog::~BidDialog()
{
    dropHint();
}

void BidDialog::applyHint(const BidHint& hint)
{
    // Answered while the Expert thought: the player's own choice stands.
    if (hint.text.empty() || !isVisible())
        return;
    if (hint.answer == BidAnswer::Bid && hint.option >= 1 && hint.option <= kOptions &&
        m_option[static_cast<std::size_t>(hint.option - 1)]->isEnabled()) {
        m_option[static_cast<std::size_t>(hint.option - 1)]->setChecked(true);
        m_option[static_cast<std::size_t>(hint.option - 1)]->setFocus();
    } else if (hint.answer == BidAnswer::Pass && m_pass->isEnabled()) {
        m_pass->setFocus();
    }
    m_hintLabel->setText(hint.message.what == Say::Nothing ? QString::fromStdString(hint.text) : messageText(hint.message));
    // A long hint keeps to its corner above "I bid", set a pixel or two smaller until it fits.
    QFont font = dialogFont();
    m_hintLabel->setFont(font);
    while (m_hintLabel->heightForWidth(m_hintLabel->width()) > m_hintLabel->height() && font.pixelSize() > kSmallestType) {
        font.setPixelSize(font.pixelSize() - 1);
        m_hintLabel->setFont(font);
    }
    m_hintLabel->show();
}

void BidDialog::load(const BidDialogState& bid)
{
    int lowestEnabled = 0;
    for (int n = 1; n <= kOptions; ++n) {
        const bool enabled = bid.enabled[static_cast<std::size_t>(n - 1)];
        m_option[static_cast<std::size_t>(n - 1)]->setEnabled(enabled);
        if (enabled)
            lowestEnabled = n; // options run from the highest bid down to the lowest
    }
    int selected = bid.selected >= 1 && bid.selected <= kOptions ? bid.selected : 1;
    // The narrowing may have disabled the option left selected from the last hand; "I bid"
    // would then send a bid no higher than the opponent's. Offer the lowest bid still allowed.
    if (!bid.enabled[static_cast<std::size_t>(selected - 1)] && lowestEnabled != 0)
        selected = lowestEnabled;
    m_option[static_cast<std::size_t>(selected - 1)]->setChecked(true);
    m_bid->setEnabled(lowestEnabled != 0);
    // With nothing to bid the player must be able to pass, or the dialog could never close.
    m_pass->setEnabled(bid.passEnabled || lowestEnabled == 0);
    // The keyboard starts on the selected contract, so the arrows move over the options at
    // once; Enter still presses "I bid", the default button.
    QWidget* start = m_option[static_cast<std::size_t>(selected - 1)];
    if (!start->isEnabled())
        start = m_bid->isEnabled() ? static_cast<QWidget*>(m_bid) : m_pass;
    start->setFocus();
}

int BidDialog::selected() const
{
    for (int n = 1; n <= kOptions; ++n)
        if (m_option[static_cast<std::size_t>(n - 1)]->isChecked())
            return n;
    return 1;
}

void BidDialog::answer(BidAnswer answer)
{
    m_answer = answer;
    accept();
}

void BidDialog::run(BidDialogState& bid)
{
    begin(bid);
    exec();
    collect(bid);
}

void BidDialog::begin(const BidDialogState& bid)
{
    load(bid);
    dropHint();
    ++m_runs;
    m_hint = bid.hint;
    m_hintBudgetMs = bid.hintBudgetMs;
    m_thinking = bid.thinking;
    m_hintLabel->clear();
    m_hintLabel->hide();
    m_answer.reset();
}

void BidDialog::collect(BidDialogState& bid)
{
    // Closed from outside (the program is ending): leave an answer the buttons allowed.
    bid.answer = m_answer.value_or(m_pass->isEnabled() ? BidAnswer::Pass : BidAnswer::Bid);
    bid.selected = selected();
    m_hint = nullptr;
    // Answered while the Expert thought: its hint would come too late to matter.
    ++m_runs;
    dropHint();
}

void BidDialog::cut()
{
    if (isVisible())
        done(QDialog::Rejected);
}

} // namespace orvane
