// The review window: a hand's state at each trick, drawn from its record, with the review's
// line for the trick. Left and Right step through the tricks, Ctrl+O opens a file of hand records,
// Escape closes.
#include "app/reviewwindow.h"

#include "app/cardpicture.h"
#include "app/regularfile.h"
#include "game/handrecords.h"
#include "game/scoresheet.h"
#include "game/table.h"
#include "ui/messagetext.h"
#include "app/tablelayout.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orvane {

namespace {

// Shows played hands one at a time: the cards both sides held at a chosen trick, and a sentence on
// what that trick's cards cost. review() takes in the hands and picks one, showHand() fills what
// stays the same for the whole hand, and showStep() fills what changes from trick to trick. Both
// ask reviewOf() for the judgement, which is kept in m_reviews once worked out; with a Thinking it
// arrives later through the event loop and refills the texts that depend on it. m_hand and m_step
// hold the position that the buttons, the keys and those late results share. The free functions
// turn judgements into sentences and a record into the cards a seat had.
QLabel* label(QWidget* parent, const char* name, const QString& description)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText); // names are the players' own text
    l->setWordWrap(true);
    // A label keeps its text as its accessible name; the description says what it is.
    l->setAccessibleDescription(description);
    return l;
}

// "8 of diamonds", "the ace of spades", "the red joker": a card inside the review's sentences.
QString cardInLine(int card)
{
    const QString name = lowerCardText(card);
    // Only a leading digit spares a card the article. The empty test comes first because front()
    // needs at least one character.
    return !name.isEmpty() && name.front().isDigit() ? name : QCoreApplication::translate("orvane::ReviewWindow", "the %1", "a card that is no number card, inside a sentence").arg(name);
}

// "the ace of spades, 9 of hearts and the red joker".
QString cardsInLine(const std::vector<int>& cards)
{
    QStringList names;
    for (int c : cards)
        names << cardInLine(c);
    // No card gives an empty text and one card gives its own name. Past this point there are at
    // least two, so both sides of "and" have something to say.
    if (names.size() < 2)
        return names.join(QString());
    // With cards a, b and c, takeLast() leaves a and b, which join as "a, b", and the result reads
    // "a, b and c".
    const QString last = names.takeLast();
    return QCoreApplication::translate("orvane::ReviewWindow", "%1 and %2", "the last two of a list of cards").arg(names.join(QStringLiteral(", ")), last);
}

// "4 of spades cost 3 tricks", "the king of spades kept 3": one card of a trick's line.
QString cardPart(const CardReview& r)
{
    if (r.cost() == 1)
        return QCoreApplication::translate("orvane::ReviewWindow", "%1 cost 1 trick").arg(cardInLine(r.card));
    // A cost of 0 falls through to the last sentence, which tells what the card kept instead of
    // what it lost.
    if (r.cost() > 0)
        return QCoreApplication::translate("orvane::ReviewWindow", "%1 cost %2 tricks").arg(cardInLine(r.card)).arg(r.cost());
    //: %n: the tricks of the whole hand the card's side can still take with it.
    return QCoreApplication::translate("orvane::ReviewWindow", "%1 kept %n", nullptr, r.kept).arg(cardInLine(r.card));
}

// The review's line for trick `n` (1..10) from the two cards judged in it; empty when the
// review does not hold them.
QString trickLine(const HandReview& review, int n)
{
    // The judgements lie two to a trick: trick 1 has indexes 0 and 1, trick 3 has 4 and 5. For n
    // below 1 the cast wraps to a huge number, which is harmless because n is tested before the
    // index is used.
    const auto first = static_cast<std::size_t>(2 * (n - 1));
    if (n < 1 || first + 1 >= review.cards.size())
        return {};
    return QCoreApplication::translate("orvane::ReviewWindow", "Trick %1: %2; %3.").arg(n).arg(cardPart(review.cards[first]), cardPart(review.cards[first + 1]));
}

// What the claim of the rest was worth with every card known.
QString claimLine(int claimed, int best)
{
    // Taking more than was claimed also makes the claim hold: a claim of 4 holds with a best of 4
    // or 5, and fails with a best of 3. The single trick has sentences of its own because the
    // wording differs, not the rule.
    if (best >= claimed)
        return claimed == 1 ? QCoreApplication::translate("orvane::ReviewWindow", "The claim of the last trick holds against any defence.")
                            : QCoreApplication::translate("orvane::ReviewWindow", "The claim of the %1 tricks left holds against any defence.").arg(claimed);
    return claimed == 1
               ? QCoreApplication::translate("orvane::ReviewWindow", "The claim of the last trick does not hold: with best play by both the claimant takes %1 of them.").arg(best)
               : QCoreApplication::translate("orvane::ReviewWindow", "The claim of the %1 tricks left does not hold: with best play by both the claimant takes %2 of them.")
                     .arg(claimed)
                     .arg(best);
}

// The holder's discard against the best one with every card known.
QString discardLine(const DiscardJudgement& d)
{
    // Equal counts mean the discard lost nothing. With 6 made and a best of 8, the code goes on to
    // a cost of 2 and names the cards that should have been kept.
    if (d.best <= d.made)
        return d.made == 1 ? QCoreApplication::translate("orvane::ReviewWindow", "The discard kept 1 trick, as many as the best discard with every card known.")
                           : QCoreApplication::translate("orvane::ReviewWindow", "The discard kept %1 tricks, as many as the best discard with every card known.").arg(d.made);
    const int cost = d.best - d.made;
    // Here the cost is written into the sentence, so its placeholders start with the cards kept.
    // In the sentence for larger costs %1 is the cost and the rest move up by one; the order of
    // the arg() calls follows that.
    if (cost == 1)
        return QCoreApplication::translate("orvane::ReviewWindow", "The discard cost 1 trick: keeping %1 instead of %2, the ten would have made %3; the ten kept made %4.")
            .arg(cardsInLine(d.bestKept), cardsInLine(d.putAway))
            .arg(d.best)
            .arg(d.made);
    return QCoreApplication::translate("orvane::ReviewWindow", "The discard cost %1 tricks: keeping %2 instead of %3, the ten would have made %4; the ten kept made %5.")
        .arg(cost)
        .arg(cardsInLine(d.bestKept), cardsInLine(d.putAway))
        .arg(d.best)
        .arg(d.made);
}

// A row of cards, named for the screen reader as a whole.
QHBoxLayout* cardRow(QVBoxLayout* into, QWidget* parent, const char* name)
{
    // The layout is installed on a box of its own, so row->parentWidget() gives that box.
    // showHand() names it for the screen reader and fillRow() makes it the parent of the pictures.
    auto* box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->setAlignment(Qt::AlignLeft);
    box->setMinimumHeight(kCardHeight / kTwipsPerPixel); // an empty row keeps its place
    into->addWidget(box);
    return row;
}

QString contract(const HandRecord& h)
{
    return contractCaption(h.contract.level, h.contract.suit);
}

// The steps of a hand: before the first trick, each trick played, and a claim of the rest.
int lastStep(const HandRecord& h)
{
    // Ten tricks without a claim give 10. Six tricks and a claim give 7, where step 7 is the claim
    // itself; step 0 is the state before any card was played.
    return static_cast<int>(h.tricks.size()) + (h.claimant ? 1 : 0);
}

// The cards a seat had in play, in the order it received them: those it played, and those it
// still held when the rest was claimed.
std::vector<int> inPlay(const HandRecord& h, Seat s)
{
    // Collects which cards count, without regard to order: those left at a claim, then one from
    // each trick, the led card if this seat led it and the second card if not.
    std::vector<int> played = h.holding[at(s)];
    for (const Trick& t : h.tricks)
        played.push_back(t.leader == s ? t.led : t.second);
    // The kitty is appended for either seat, taken or not. That does no harm, since the loop below
    // keeps only cards found in `played`: a kitty card that was put away, or that the other side
    // had, drops out.
    std::vector<int> order = h.deal.hands[at(s)];
    order.insert(order.end(), h.deal.kitty.begin(), h.deal.kitty.end());
    std::vector<int> out;
    for (int c : order)
        if (std::find(played.begin(), played.end(), c) != played.end())
            out.push_back(c);
    // Such cards have no place in the known order, so they go to the end. Without this loop a seat
    // would show fewer cards than it played.
    for (int c : played) // a card of a deal this table did not see in full
        if (std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    return out;
}

} // namespace

// Creates the widgets once; later calls only change their texts and refill the rows. The order of
// the addWidget() and cardRow() calls is the order on the screen, from top to bottom. The card art
// and `thinking` are not owned and must outlive the window, whose destructor may still stop a job
// there.
ReviewWindow::ReviewWindow(CardArt& art, QWidget* parent, Thinking* thinking)
    : QWidget(parent, Qt::Window), m_art(art), m_thinking(thinking), m_choice(new QComboBox(this))
{
    setObjectName(QStringLiteral("reviewWindow"));
    setWindowTitle(tr("Orvane : Review"));
    auto* layout = new QVBoxLayout(this);
    m_choice->setObjectName(QStringLiteral("reviewHandChoice"));
    m_choice->setAccessibleName(tr("Hand"));
    layout->addWidget(m_choice);
    m_heading = label(this, "reviewHeading", tr("The hand"));
    m_bids = label(this, "reviewBids", tr("The bids"));
    layout->addWidget(m_heading);
    layout->addWidget(m_bids);
    m_opponentLabel = label(this, "reviewOpponentName", tr("The opponent's cards"));
    layout->addWidget(m_opponentLabel);
    // cardRow() puts its box into the layout itself, so a row needs no addWidget() here as the
    // labels do.
    m_opponentRow = cardRow(layout, this, "reviewOpponentCards");
    m_trickLabel = label(this, "reviewTrick", tr("The trick"));
    layout->addWidget(m_trickLabel);
    m_trickRow = cardRow(layout, this, "reviewTrickCards");
    m_line = label(this, "reviewLine", tr("What the trick's cards cost"));
    layout->addWidget(m_line);
    m_localLabel = label(this, "reviewLocalName", tr("Your cards"));
    layout->addWidget(m_localLabel);
    m_localRow = cardRow(layout, this, "reviewLocalCards");
    m_kittyLabel = label(this, "reviewKitty", tr("The kitty"));
    layout->addWidget(m_kittyLabel);
    m_kittyRow = cardRow(layout, this, "reviewKittyCards");
    m_discardLabel = label(this, "reviewDiscards", tr("The discards"));
    layout->addWidget(m_discardLabel);
    m_discardRow = cardRow(layout, this, "reviewDiscardCards");
    m_makings = label(this, "reviewMakings", tr("What your cards and the kitty could have made"));
    layout->addWidget(m_makings);

    auto* buttons = new QHBoxLayout;
    m_previous = new QPushButton(tr("< Previous trick"), this);
    m_previous->setObjectName(QStringLiteral("reviewPrevious"));
    m_previous->setAccessibleName(tr("Previous trick"));
    m_next = new QPushButton(tr("Next trick >"), this);
    m_next->setObjectName(QStringLiteral("reviewNext"));
    m_next->setAccessibleName(tr("Next trick"));
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("reviewClose"));
    auto* openButton = new QPushButton(tr("&Open records..."), this);
    openButton->setObjectName(QStringLiteral("reviewOpen"));
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addStretch();
    buttons->addWidget(openButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_previous, &QPushButton::clicked, this, [this] { showStep(m_step - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showStep(m_step + 1); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(openButton, &QPushButton::clicked, this, &ReviewWindow::chooseRecords);
    // activated comes only from a choice made by the user. The setCurrentIndex() in showHand()
    // therefore does not call back into showHand().
    connect(m_choice, &QComboBox::activated, this, [this](int index) { showHand(index); });
    // Window-wide keys: whatever has the focus, the arrows step through the tricks.
    const auto key = [this](QKeySequence k, auto slot) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    // The shortcuts stay enabled at both ends, where the buttons are greyed. showStep() clamps
    // instead: Left at step 0 asks for -1 and shows step 0 again.
    key(QKeySequence(Qt::Key_Left), [this] { showStep(m_step - 1); });
    key(QKeySequence(Qt::Key_Right), [this] { showStep(m_step + 1); });
    key(QKeySequence(Qt::Key_Escape), [this] { close(); });
    key(QKeySequence(QKeySequence::Open), [this] { chooseRecords(); });
}

void ReviewWindow::chooseRecords()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Orvane : Open hand records"), QString(),
                                                      tr("Hand records (*.txt);;All files (*)"));
    // An empty name means that the dialog was cancelled; the hands on show stay.
    if (file.isEmpty())
        return;
    const QString why = openRecords(file);
    // An empty reason is success. Path and reason go into one arg() call, so a file name that
    // contains "%2" is not mistaken for the place of the reason.
    if (!why.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Orvane"),
                             tr("%1 cannot be read as hand records: %2.").arg(QDir::toNativeSeparators(file), why));
}

bool ReviewWindow::reviewable(const HandRecord& hand)
{
    // A claim ends a hand early, so the number of tricks does not matter here, only that it is
    // known who scored.
    if (hand.claimant && hand.scorer)
        return true;
    // The size is compared first, so back() is not called on an empty list. The last trick must
    // also hold both its cards: a tenth trick that was only led does not count.
    return hand.tricks.size() == kTricks && hand.tricks.back().complete();
}

void ReviewWindow::review(std::vector<HandRecord> hands, const QString& localName, const QString& opponentName,
                          bool network, int current)
{
    // Filtering comes before anything is stored, so the rows of the chooser, the keys of m_reviews
    // and m_hand all count the same, shorter list.
    std::erase_if(hands, [](const HandRecord& h) { return !reviewable(h); });
    // The running job belongs to an index of the old list. It has to be over and its token
    // outdated before m_hands changes, or its result would be filed under a different hand.
    dropReview();
    m_hands = std::move(hands);
    m_reviews.clear();
    m_localName = localName;
    m_opponentName = opponentName;
    m_network = network;
    m_choice->clear();
    int match = 1;
    for (std::size_t i = 0; i < m_hands.size(); ++i) {
        // A hand numbered 1 anywhere but at the start opens another match. Numbers 1, 2, 3, 1, 2
        // give "Hand 1" to "Hand 3", then "Match 2, hand 1" and "Match 2, hand 2".
        if (i > 0 && m_hands[i].number == 1)
            ++match;
        m_choice->addItem(match == 1 ? tr("Hand %1").arg(m_hands[i].number)
                                     : tr("Match %1, hand %2").arg(match).arg(m_hands[i].number));
    }
    m_choice->setVisible(m_hands.size() > 1);
    // The default of -1, or an index past the end, becomes the last hand. With no hands at all the
    // last index is -1 too, which showHand() answers with its notice.
    showHand(current >= 0 && current < handCount() ? current : handCount() - 1);
}

QString ReviewWindow::openRecords(const QString& file)
{
    // 100,000 hands take some 70 MB; a pipe or a device is never read.
    constexpr qint64 kLargestRecords = 256 * 1024 * 1024;
    const RegularFileRead in = readRegularFile(file, kLargestRecords);
    if (!in.error.isEmpty())
        return in.error;
    const QByteArray& text = in.bytes;
    // The view points into in.bytes without copying, so `in` has to stay alive until the reading
    // is done.
    const HandRecordsRead read = readHandRecords(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!read.records)
        return QString::fromStdString(read.error);
    // Each refusal returns before review() is called, so a file that cannot be used leaves the
    // hands on show untouched.
    if (read.records->hands.empty())
        return tr("the file holds no hand");
    // Starts at the first hand of the file, index 0, where the default of review() would be the
    // last.
    review(read.records->hands, QString::fromStdString(read.records->localName),
           QString::fromStdString(read.records->opponentName), false, 0);
    return {};
}

ReviewWindow::~ReviewWindow()
{
    // The job's callback holds `this`, so the job has to be over before the members go. Calls it
    // has already queued are discarded by Qt together with their receiver.
    dropReview();
}

// Gives the judgement from m_reviews, or works it out in place when there is no Thinking, or
// starts a job and returns null. Callers must take null as "not known yet". A returned pointer
// stays good while other hands are added, because std::map does not move its entries; review()
// ends that by clearing the map.
const HandReview* ReviewWindow::reviewOf(int index)
{
    if (const auto found = m_reviews.find(index); found != m_reviews.end())
        return &found->second;
    const HandRecord& h = m_hands[static_cast<std::size_t>(index)];
    if (!m_thinking)
        return &m_reviews.emplace(index, reviewHand(h, sightOf(h, m_network))).first->second;
    // showHand() asks once for the makings and again through showStep(), and each later step asks
    // too. The job for this hand must go on then, not start afresh.
    if (m_pending != 0 && m_pendingHand == index)
        return nullptr;
    // Another hand is shown now: the one still being worked out gives way.
    dropReview();
    // The job writes the result and the callback reads it, both after this function has returned,
    // so the two lambdas share its ownership.
    auto out = std::make_shared<HandReview>();
    const std::uint64_t token = ++m_pendingToken;
    m_pendingHand = index;
    // The job gets its own copies of the record and of the sight, which is worked out here and not
    // in the job. It touches neither m_hands nor m_network, which may change while it runs.
    m_pending = m_thinking->start(
        [out, h, sight = sightOf(h, m_network)](const ThinkLimits& limits) { *out = reviewHand(h, sight, &limits); }, 0,
        [this, out, index, token] {
            // Queued onto the window's thread, so the map and the widgets are used from there
            // alone. It also means that m_pending has received its id from start() before the
            // lambda sets it back to 0, however quickly the job ends.
            QMetaObject::invokeMethod(this, [this, out, index, token] {
                // With the counter at 4, dropReview() makes it 5 and this job takes 6. Asking for
                // another hand makes it 7 and then 8, so news that still carries 6 is ignored.
                if (token != m_pendingToken)
                    return; // stopped, or of hands no longer under review
                m_pending = 0;
                m_pendingHand = -1;
                const HandReview& review = m_reviews.emplace(index, std::move(*out)).first->second;
                // Going back to a hand already in m_reviews does not stop the job of another one.
                // Its result is then stored for later, and the texts on show stay. Otherwise the
                // line is filled for the step shown now, which may not be the one shown when the
                // job began.
                if (index == m_hand) {
                    showMakings(&review);
                    showLine(&review);
                }
            }, Qt::QueuedConnection);
        });
    return nullptr;
}

void ReviewWindow::dropReview()
{
    // Raised before the stop, so that news already queued, or sent while waiting, finds its token
    // outdated. This is done even when nothing is running.
    ++m_pendingToken;
    if (m_pending != 0 && m_thinking) {
        m_thinking->stop(m_pending);
        // Blocks until the job has ended; stop() alone would let the caller go on while the job
        // still ran.
        m_thinking->wait(m_pending);
    }
    m_pending = 0;
    m_pendingHand = -1;
}

void ReviewWindow::showHand(int index)
{
    // Out of range, including the -1 of an empty list, only the heading and the two buttons
    // change; m_hand keeps its value.
    if (index < 0 || index >= handCount()) {
        m_heading->setText(tr("No hand has been played to its end yet."));
        m_previous->setEnabled(false);
        m_next->setEnabled(false);
        return;
    }
    // Set before reviewOf() and showStep() are called below, since showStep() and the late result
    // both go by m_hand.
    m_hand = index;
    m_choice->setCurrentIndex(index);
    const HandRecord& h = m_hands[static_cast<std::size_t>(index)];
    const auto name = [this](Seat s) { return s == Seat::Local ? m_localName : m_opponentName; };
    // tricksWon[0] is the local side's count and tricksWon[1] the opponent's, the same order as
    // the seats elsewhere in the record.
    m_heading->setText(tr("Hand %1: %2 by %3. %4 took %5 tricks, %6 %7; %8 scored %9.")
                           .arg(h.number)
                           .arg(contract(h), name(*h.holder), m_localName)
                           .arg(h.tricksWon[0])
                           .arg(m_opponentName)
                           .arg(h.tricksWon[1])
                           .arg(name(*h.scorer))
                           .arg(h.points));
    QStringList words;
    // Goes through the seats in bidding order. A seat without recorded words is left out of the
    // list, while one with level 0 spoke and is shown as a pass.
    for (const Seat s : {h.firstBidder, other(h.firstBidder)})
        if (const auto& w = h.words[at(s)])
            words << name(s) + QLatin1Char(' ')
                         + (w->level == 0 ? tr("pass") : contractCaption(w->level, w->suit));
    m_bids->setText(tr("Bids: %1.").arg(words.join(QStringLiteral(", "))));
    m_opponentLabel->setText(m_opponentName);
    m_localLabel->setText(m_localName);
    m_opponentRow->parentWidget()->setAccessibleName(tr("Cards of %1").arg(m_opponentName));
    m_localRow->parentWidget()->setAccessibleName(tr("Cards of %1").arg(m_localName));
    m_trickRow->parentWidget()->setAccessibleName(tr("The trick"));
    m_kittyRow->parentWidget()->setAccessibleName(tr("The kitty"));
    m_discardRow->parentWidget()->setAccessibleName(tr("The discards"));

    // What may be shown of the kitty follows the sight the review is judged from, so the row and
    // the review's texts rest on the same knowledge.
    const ReviewSight sight = sightOf(h, m_network);
    if (sight.kitty) {
        m_kittyLabel->setText(h.kittyTaken ? tr("Kitty, taken by %1:").arg(name(*h.holder))
                                           : tr("Kitty, left by %1:").arg(name(*h.holder)));
        fillRow(m_kittyRow, h.deal.kitty);
    } else {
        m_kittyLabel->setText(tr("Kitty: not seen."));
        fillRow(m_kittyRow, {});
    }
    // Cards are shown only if the kitty was taken and the discards were seen. Failing that, the
    // label tells the two cases apart, and the row is emptied so that the cards of the hand shown
    // before do not linger.
    if (h.kittyTaken && h.discardSeen) {
        m_discardLabel->setText(tr("Put away by %1:").arg(name(*h.holder)));
        fillRow(m_discardRow, h.discards);
    } else {
        m_discardLabel->setText(h.kittyTaken ? tr("Put away by %1: not seen.").arg(name(*h.holder))
                                             : tr("Nothing was put away."));
        fillRow(m_discardRow, {});
    }

    // This call starts the job if one is needed; the one made inside showStep() then finds it
    // running, or finds the result.
    showMakings(reviewOf(index));
    showStep(0);
}

void ReviewWindow::showMakings(const HandReview* review)
{
    if (!review) {
        m_makings->clear(); // until it is known
        return;
    }
    // A review that is there but holds no makings is an answer in itself and gets a sentence; a
    // missing review leaves the text blank.
    if (review->makings.empty()) {
        m_makings->setText(tr("What your ten cards and the kitty could have made is not known from what you saw."));
        return;
    }
    QStringList made;
    for (const SuitMaking& m : review->makings)
        made << QStringLiteral("%1 %2").arg(suitText(m.suit)).arg(m.tricks);
    m_makings->setText(tr("Your ten cards and the kitty, with every card known, could have made "
                          "(tricks as the holder): %1.")
                           .arg(made.join(QStringLiteral(", "))));
}

// The review's line for the step shown: the discard's before the first trick, else the trick's.
void ReviewWindow::showLine(const HandReview* review)
{
    // Step 0 has a text even while the review is being worked out: the hint about the arrow key
    // stands alone until a discard judgement can go before it.
    if (m_step == 0) {
        m_line->setText(review && review->discard ? discardLine(*review->discard) + tr(" Right arrow: the next trick.")
                                                  : tr("Right arrow: the next trick."));
        return;
    }
    // Needed for the number of tricks played, which splits the steps: after six tricks and a
    // claim, steps 1 to 6 are tricks and step 7 is the claim.
    const HandRecord& h = m_hands[static_cast<std::size_t>(m_hand)];
    // After the tricks played, a claim's line closes the review.
    if (!review)
        m_line->clear();
    else if (m_step <= static_cast<int>(h.tricks.size()))
        m_line->setText(trickLine(*review, m_step));
    else
        m_line->setText(review->claimBest ? claimLine(h.claimedTricks, *review->claimBest) : QString());
}

// Works out the position from the record on each call instead of changing the previous one, so a
// jump in either direction gives the same picture.
void ReviewWindow::showStep(int step)
{
    if (m_hands.empty())
        return;
    const HandRecord& h = m_hands[static_cast<std::size_t>(m_hand)];
    m_step = std::clamp(step, 0, lastStep(h));
    const int played = static_cast<int>(h.tricks.size());
    std::array<std::vector<int>, 2> held{inPlay(h, Seat::Local), inPlay(h, Seat::Opponent)};
    // Trick m_step itself is removed from the hands too, because its cards lie in the trick row.
    // The second bound is for the claim: after six tricks it is step 7, but there are only six
    // tricks to remove.
    for (int t = 0; t < m_step && t < played; ++t) {
        const Trick& trick = h.tricks[static_cast<std::size_t>(t)];
        std::erase(held[at(trick.leader)], trick.led);
        std::erase(held[at(other(trick.leader))], trick.second);
    }
    // In the order the table shows a hand.
    for (std::vector<int>& cards : held)
        std::sort(cards.begin(), cards.end());
    fillRow(m_opponentRow, held[1]);
    fillRow(m_localRow, held[0]);
    const auto name = [this](Seat s) { return s == Seat::Local ? m_localName : m_opponentName; };
    if (m_step == 0) {
        // "You lead.", "Computer leads.": the local player's default name takes the plural verb.
        // A claim before the first trick leaves no trick: the holder was to lead it.
        const QString leader = name(h.tricks.empty() ? *h.holder : h.tricks.front().leader);
        // The name is compared with the plain word and with its translation, so either form gets
        // the sentence with the plural verb.
        m_trickLabel->setText(leader == QStringLiteral("You") || leader == tr("You") ? tr("Before the first trick: You lead.")
                                                              : tr("Before the first trick: %1 leads.").arg(leader));
        fillRow(m_trickRow, {});
    } else if (m_step > played) {
        // The claim: the cards each side held then, and whether the claim was sound.
        m_trickLabel->setText(played + 1 == kTricks ? tr("Trick 10: %1 claimed it.").arg(name(*h.claimant))
                                                    : tr("Tricks %1 to 10: %2 claimed the rest.").arg(played + 1).arg(name(*h.claimant)));
        fillRow(m_trickRow, {});
    } else {
        // Steps count from 1 and tricks from 0, so step 3 reads h.tricks[2].
        const Trick& trick = h.tricks[static_cast<std::size_t>(m_step - 1)];
        m_trickLabel->setText(tr("Trick %1 of 10: %2 led, %3 took it.").arg(m_step).arg(name(trick.leader), name(trick.winner)));
        fillRow(m_trickRow, {trick.led, trick.second});
    }
    // Asked anew at each step, since the result may have come in meanwhile; null leaves a trick's
    // line blank until it does.
    showLine(reviewOf(m_hand));
    m_previous->setEnabled(m_step > 0);
    m_next->setEnabled(m_step < lastStep(h));
}

void ReviewWindow::fillRow(QHBoxLayout* row, const std::vector<int>& cards)
{
    // takeAt() only takes the item out of the layout. The picture would stay a visible child of
    // the box, so widget and item are both deleted, always at index 0, until the row is empty.
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int c : cards) {
        auto* picture = new CardPicture(m_art, c, row->parentWidget());
        row->addWidget(picture);
        picture->show(); // at once, not at the layout's next turn: a screen reader finds it now
    }
}

} // namespace orvane
