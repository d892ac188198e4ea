// The table window's cloth: lays out the controls in twips and mirrors the model onto them.
#include "app/tableview.h"

#include "app/cardpicture.h"
#include "app/handfocus.h"
#include "app/twips.h"
#include "rules/cards.h"
#include "game/table.h"
#include "ui/backs.h"
#include "ui/messagetext.h"

#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QSvgRenderer>

#include <algorithm>
#include <numeric>

namespace orvane {

namespace {

const QColor kCloth(0, 128, 0);

// A turn marker: our own picture when the resources hold it, else a drawn arrow pointing to
// the player whose turn it is.
class TurnMarker : public QWidget {
public:
    // The marker's parent owns it, and it owns its renderer. m_renderer stays null when the
    // resource does not exist; paintEvent() also asks isValid(), since a file may exist and still
    // not be readable as SVG.
    TurnMarker(const char* resource, bool pointsDown, QWidget* parent)
        : QWidget(parent), m_resource(QString::fromLatin1(resource)), m_pointsDown(pointsDown)
    {
        if (QFile::exists(m_resource))
            m_renderer = new QSvgRenderer(m_resource, this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_renderer && m_renderer->isValid()) {
            m_renderer->render(&painter, QRectF(rect()));
            return;
        }
        const qreal w = width();
        const qreal h = height();
        QPainterPath arrow;
        // Tip and tail stay one pixel inside the widget so the outline is not cut off. At a height
        // of 35, an arrow pointing down has its tip at 34, the base of its head at 15.75 and its
        // tail at 1; pointing up, these are 1, 19.25 and 34.
        const qreal tip = m_pointsDown ? h - 1 : 1;
        const qreal base = m_pointsDown ? h * 0.45 : h * 0.55;
        const qreal tail = m_pointsDown ? 1 : h - 1;
        // The outline runs from the tip to the right corner of the head, round the shaft, which
        // takes the middle 36 per cent of the width, and back by the left corner.
        arrow.moveTo(w / 2, tip);
        arrow.lineTo(w - 1, base);
        arrow.lineTo(w * 0.68, base);
        arrow.lineTo(w * 0.68, tail);
        arrow.lineTo(w * 0.32, tail);
        arrow.lineTo(w * 0.32, base);
        arrow.lineTo(1, base);
        arrow.closeSubpath();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(255, 215, 0));
        painter.drawPath(arrow);
    }

private:
    QString m_resource;
    bool m_pointsDown;
    QSvgRenderer* m_renderer = nullptr;
};

// One debug list. The description is only marked for translation, because this table is built
// before main() can install a translator; the constructor passes it to tr().
struct ListPlace {
    const char* name;
    const char* description;
    QRect place;
};

// The order is shared with the array of card lists in sync(), which matches them by index. A list
// moved here alone would show another list's cards under its name.
const std::array<ListPlace, 6> kLists{{
    {"localHand", QT_TRANSLATE_NOOP("orvane::TableView", "Your cards"), twipRect(510, 1830, 615, 2625)},
    {"opponentHand", QT_TRANSLATE_NOOP("orvane::TableView", "Opponent's cards"), twipRect(1110, 1830, 615, 2625)},
    {"trick", QT_TRANSLATE_NOOP("orvane::TableView", "Cards of the trick"), twipRect(1710, 1830, 495, 2625)},
    {"computerGaps", QT_TRANSLATE_NOOP("orvane::TableView", "Computer's working values"), twipRect(2190, 1830, 495, 2625)},
    {"discardMarks", QT_TRANSLATE_NOOP("orvane::TableView", "Cards marked for discard"), twipRect(4020, 1830, 900, 2625)},
    {"legalCards", QT_TRANSLATE_NOOP("orvane::TableView", "Cards you may play"), twipRect(4935, 1830, 735, 2625)},
}};

} // namespace

// Siblings made later lie over earlier ones, so the order of creation is the stacking order until
// something is raised. The controls made through makeLabel(), makeBox() and keepScaled() are also
// registered in m_scaled, from which relayout() places them again at each size. Each control
// starts hidden except the status line and the debug corner; sync() shows the rest as the state
// asks.
TableView::TableView(CardArt& art, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tableCloth"));
    resize(kDefaultCloth);
    // A child widget does not paint its own background unless told to, so without this the green
    // set below would not show.
    setAutoFillBackground(true);
    QPalette cloth = palette();
    cloth.setColor(QPalette::Window, kCloth);
    cloth.setColor(QPalette::WindowText, Qt::black);
    setPalette(cloth);

    // Created back to front: labels and boxes lie under the cards, the debug lists over them.
    const QFont plain = tableFont(kDialogPoints);
    // From the left edge of the column to the first back of the opponent's row: room for
    // "Computer - 6 no trumps" on one line.
    m_opponentName = makeLabel("opponentName", twipRect(30, 45, 1710, 1425), plain, QT_TR_NOOP("Opponent's name and contract"));
    m_opponentToPlay = new TurnMarker(kOpponentTurnResource, false, this);
    m_opponentToPlay->setObjectName(QStringLiteral("opponentTurnMarker"));
    keepScaled(m_opponentToPlay, twipRect(30, 1455, 405, 525));
    m_opponentToPlay->setAccessibleName(tr("Opponent's turn"));
    m_opponentToPlay->hide();
    // The box fills its background, so it has to be made before the count that lies on it.
    m_opponentTricksBox = makeBox("opponentTricksBox", twipRect(30, 2025, 405, 345));
    m_opponentTricks = makeLabel("opponentTricks", twipRect(60, 2025, 375, 345), tableFont(15.75, true), QT_TR_NOOP("Opponent's tricks"));
    m_opponentScore = makeLabel("opponentScore", twipRect(30, 2355, 405, 195), tableFont(6.75), QT_TR_NOOP("Opponent's score"));
    m_localScore = makeLabel("localScore", twipRect(30, 3810, 405, 195), tableFont(6.75), QT_TR_NOOP("Your score"));
    m_localTricksBox = makeBox("localTricksBox", twipRect(30, 3990, 405, 345));
    m_localTricks = makeLabel("localTricks", twipRect(60, 3990, 375, 345), tableFont(15.75, true), QT_TR_NOOP("Your tricks"));
    m_localToPlay = new TurnMarker(kLocalTurnResource, true, this);
    m_localToPlay->setObjectName(QStringLiteral("localTurnMarker"));
    keepScaled(m_localToPlay, twipRect(30, 4395, 405, 525));
    m_localToPlay->setAccessibleName(tr("Your turn"));
    m_localToPlay->hide();
    m_localName = makeLabel("localName", twipRect(30, 4995, 1515, 1695), plain, QT_TR_NOOP("Your name and contract"));
    // Beside them, in room the old table left: a second line under each name, captions right
    // of the counts and scores, the last hand's result down the right edge.
    m_opponentWord = makeLabel("opponentWord", twipRect(30, 300, 1650, 240), plain, QT_TR_NOOP("Opponent's word in the bidding"));
    m_opponentTricksCaption = makeLabel("opponentTricksCaption", twipRect(480, 2100, 1050, 195), plain, QT_TR_NOOP("Caption of the opponent's tricks"));
    m_opponentScoreCaption = makeLabel("opponentScoreCaption", twipRect(480, 2355, 1050, 195), plain, QT_TR_NOOP("Caption of the opponent's score"));
    m_localScoreCaption = makeLabel("localScoreCaption", twipRect(480, 3810, 1050, 195), plain, QT_TR_NOOP("Caption of your score"));
    m_localTricksCaption = makeLabel("localTricksCaption", twipRect(480, 4065, 1050, 195), plain, QT_TR_NOOP("Caption of your tricks"));
    // As wide as the cloth allows up to the trick's cards: a translation says it in more words.
    m_tricksToTake = makeLabel("tricksToTake", twipRect(480, 4260, 2160, 195), tableFont(kDialogPoints, true),
                               QT_TR_NOOP("Tricks you need to make or defeat the contract"));
    m_localWord = makeLabel("localWord", twipRect(30, 5250, 1500, 240), plain, QT_TR_NOOP("Your word in the bidding"));
    // Right of where the bid dialog comes up over the table, so the dialog never hides it.
    m_lastHand = makeLabel("lastHand", twipRect(5640, 60, 1200, 2400), plain, QT_TR_NOOP("Result of the last hand"));
    m_lastHand->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lastHand->setWordWrap(true);
    // The captions' words are fixed here; sync() only shows or hides them along with the figures
    // they belong to.
    for (QLabel* caption : {m_opponentTricksCaption, m_localTricksCaption})
        caption->setText(tr("Tricks"));
    for (QLabel* caption : {m_opponentScoreCaption, m_localScoreCaption})
        caption->setText(tr("Score"));
    m_status = makeLabel("status", twipRect(0, 6675, 6885, 285), tableFont(9.75, true), QT_TR_NOOP("Status line"), Anchor::BottomBar);
    m_debugCorner = makeLabel("debugCorner", twipRect(6825, 6660, 135, 150), plain, QT_TR_NOOP("Double-click opens the debug view"),
                              Anchor::BottomRight);
    m_debugCorner->setAccessibleName(tr("Debug view"));
    // A QLabel has no signal for a double click, so the cloth watches the label's events in
    // eventFilter().
    m_debugCorner->installEventFilter(this);

    for (QLabel* label : {m_localName, m_opponentName})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* label : {m_localTricks, m_opponentTricks, m_status})
        label->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {m_localName, m_opponentName})
        label->setWordWrap(true);
    for (QLabel* label : {m_localScore, m_opponentScore, m_status})
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (QLabel* label : {m_localScore, m_opponentScore, m_status}) {
        QPalette palette = label->palette();
        const bool window = label != m_status; // the scores wear the window colours
        palette.setColor(QPalette::Window, window ? palette.color(QPalette::Base) : palette.color(QPalette::Button));
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        // The palette's Window colour is painted only when the label fills its own background.
        label->setAutoFillBackground(true);
    }
    m_localTricks->setText(QStringLiteral("0"));
    m_opponentTricks->setText(QStringLiteral("0"));
    m_localScore->setText(QStringLiteral(" 0"));
    m_opponentScore->setText(QStringLiteral(" 0"));
    // makeLabel() hides what it makes, so these two are shown again here. sync() never changes the
    // debug corner's visibility.
    m_status->show();
    m_debugCorner->show();

    // Backs are numbered from 1 and stored from 0. Numbers 11 to 16 are the kitty's six, with a
    // tool tip and description of their own.
    for (int k = 1; k <= 16; ++k) {
        auto* back = new CardPicture(art, 0, this);
        back->setObjectName(QStringLiteral("back%1").arg(k));
        if (k > 10) {
            back->setToolTip(tr("Mise")); // its tool tip has always said so; a screen reader hears "Kitty"
            back->setAccessibleDescription(tr("Kitty"));
        }
        back->hide();
        m_backs[static_cast<std::size_t>(k - 1)] = back;
    }
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        auto* face = new CardPicture(art, code, this);
        face->setObjectName(QStringLiteral("face%1").arg(code));
        face->hide();
        // The code is captured by value, as the loop variable is gone by the time a card is
        // clicked.
        connect(face, &QAbstractButton::clicked, this, [this, code] { emit cardClicked(code); });
        m_faces[static_cast<std::size_t>(code - kFirstCode)] = face;
    }
    // Made only after the loop above has filled m_faces, because it is handed the whole array.
    m_handFocus = new HandFocus(this, m_faces);
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        auto* list = new QListWidget(this);
        list->setObjectName(QString::fromLatin1(kLists[i].name));
        list->setAccessibleName(QString::fromLatin1(kLists[i].name));
        list->setAccessibleDescription(tr(kLists[i].description));
        list->setFont(plain);
        keepScaled(list, kLists[i].place);
        list->hide();
        m_lists[i] = list;
    }
    // The resize event for a widget not yet shown is held back until it is shown, so the first
    // layout is done by hand. It also reaches the frames and fonts set after the labels were first
    // placed.
    relayout();
    // The lists were made after these two and would otherwise lie over them.
    m_status->raise();
    m_debugCorner->raise();
}

QFrame* TableView::makeBox(const char* name, QRect place)
{
    auto* box = new QFrame(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
    keepScaled(box, place);
    box->hide();
    return box;
}

// Records the place and letter size at scale 1, so each later size is worked out from the design
// and rounding does not add up over many resizes. The widget's font must be set before this call.
// A font given in points has a pixel size of -1, which is kept as 0 and tells placeScaled() to
// leave the font alone.
void TableView::keepScaled(QWidget* widget, QRect place, Anchor anchor)
{
    const QFont font = widget->font();
    m_scaled.push_back({widget, place, anchor, font.pixelSize() > 0 ? font.pixelSize() : 0});
    placeScaled(m_scaled.back());
}

// Safe to repeat at any scale, since it reads only the recorded design. A frame's line width is
// the factor cut to a whole number and never below 1: 0.6 and 1.9 give 1, 2.3 gives 2.
void TableView::placeScaled(const Scaled& item) const
{
    const QRect& r = item.design;
    QRect place;
    switch (item.anchor) {
    case Anchor::Table:
        place = m_scale.rect(r);
        break;
    case Anchor::BottomBar:
    case Anchor::BottomRight: {
        // Anchored items keep their scaled distance from the window's edge, not from the centred
        // table, which may end above it. The status line starts 19 pixels above the bottom at
        // scale 1; on a cloth 918 by 1000 the factor is 2, so it starts at 1000 - 38 = 962.
        const int top = height() - m_scale.length(kDefaultCloth.height() - r.top());
        // The bar runs the whole width of the window, while the corner item keeps its scaled
        // distance from the right edge.
        const int left = item.anchor == Anchor::BottomBar ? 0 : width() - m_scale.length(kDefaultCloth.width() - r.left());
        const int right = item.anchor == Anchor::BottomBar ? width() : left + m_scale.length(r.width());
        place = QRect(left, top, right - left, m_scale.length(r.height()));
        break;
    }
    }
    if (item.widget->geometry() != place)
        item.widget->setGeometry(place);
    if (item.fontPixels > 0) {
        QFont font = item.widget->font();
        const int pixelSize = m_scale.length(item.fontPixels);
        if (font.pixelSize() != pixelSize) {
            font.setPixelSize(pixelSize);
            item.widget->setFont(font);
        }
    }
    // Frame lines thicken with the table, so a box keeps its look.
    if (auto* frame = qobject_cast<QFrame*>(item.widget); frame && frame->frameShape() != QFrame::NoFrame)
        frame->setLineWidth(std::max(1, static_cast<int>(m_scale.factor)));
}

// Only moves the card; its size is set in relayout(), the one place where the scale changes.
void TableView::placeCard(QWidget* card, QPoint twips) const
{
    const QPoint at = m_scale.card(twips.x(), twips.y());
    if (card->pos() != at)
        card->move(at);
}

// The scale comes first because all the placing below reads it. The cards go back to the twips
// kept in m_cardPlaces, so a resize in the middle of a slide leaves them where they were on the
// table, without needing the game's state.
void TableView::relayout()
{
    m_scale = TableScale::fit(size());
    for (const Scaled& item : m_scaled)
        placeScaled(item);
    const QSize card = m_scale.cardSize();
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        m_faces[i]->resize(card);
        placeCard(m_faces[i], m_cardPlaces[i]);
    }
    // m_cardPlaces holds the faces first and then the backs, hence the offset. sync() fills it in
    // the same order.
    for (std::size_t i = 0; i < m_backs.size(); ++i) {
        m_backs[i]->resize(card);
        placeCard(m_backs[i], m_cardPlaces[m_faces.size() + i]);
    }
    if (m_handFocus)
        m_handFocus->updateStrips();
    // Last, because the fit depends on the label's new width and letter size, both set by
    // placeScaled() above.
    for (QLabel* label : {m_localName, m_opponentName, m_localTricks, m_opponentTricks})
        fitOnOneLine(label);
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

// The font is set before keepScaled(), which records its size as the one to scale from. The
// description arrives as a marked literal and is translated here.
QLabel* TableView::makeLabel(const char* name, QRect place, const QFont& font, const char* description, Anchor anchor)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    // Names come from the other player over the network: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAccessibleDescription(tr(description));
    keepScaled(label, place, anchor);
    label->hide();
    return label;
}

void TableView::redrawFaces()
{
    for (CardPicture* face : m_faces)
        face->redraw();
}

// Null for a code that is not a card, so a caller with an unchecked code must test the result.
CardPicture* TableView::face(int code) const
{
    return isCard(code) ? m_faces[static_cast<std::size_t>(code - kFirstCode)] : nullptr;
}

// Counts from 1 to 16, as the object names do; null outside that range.
CardPicture* TableView::back(int k) const
{
    return k >= 1 && k <= 16 ? m_backs[static_cast<std::size_t>(k - 1)] : nullptr;
}

bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_debugCorner && event->type() == QEvent::MouseButtonDblClick) {
        emit debugRequested();
        // The double click is used up here and does not reach the label. Other events go on as
        // usual.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TableView::syncLabel(QLabel* label, const Label& model)
{
    const QString text = labelText(model);
    // setText tells the accessibility tree that the name changed (a label's text is its
    // name), so a screen reader hears the status line, the trick counts and the scores.
    if (label->text() != text) {
        label->setText(text);
        // The same four labels that relayout() fits; a label added to one list belongs in the
        // other, or its fit is lost at the next resize or the next change of text.
        if (label == m_localName || label == m_opponentName || label == m_localTricks || label == m_opponentTricks)
            fitOnOneLine(label);
    }
    label->setVisible(model.visible);
}

// A name and its contract stay on one line where slightly narrower letters let them: a long
// contract is a few pixels wider than the corner it sits in. A longer name still wraps. A
// count of 10 tricks fits its box the same way.
void TableView::fitOnOneLine(QLabel* label)
{
    // Below this the letters are not squeezed further.
    constexpr int kNarrowest = 85; // per cent of the letters' own width
    QFont font = label->font();
    const int room = label->contentsRect().width();
    // Starts from the full width each time, so a label narrowed for a long text gets its normal
    // letters back when a shorter one follows.
    int stretch = 100;
    font.setStretch(stretch);
    // Takes off one per cent at a time and stops at the first width that fits. A text of 105
    // pixels in a room of 100 ends at about 95 per cent; one of 130 reaches 85 and is still too
    // wide.
    while (stretch > kNarrowest && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setStretch(--stretch);
    // Narrow letters that do not fit anyway gain nothing, so the text goes back to its normal
    // width; the two name labels then wrap.
    if (QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setStretch(QFont::Unstretched);
    if (font != label->font())
        label->setFont(font);
}

// A hidden list is not kept up to date: its items are compared and refreshed at the next sync that
// shows it. An unchanged list is left alone, because clearing it would lose the selection and the
// scroll position.
void TableView::syncList(int index, const CardList& list, bool visible)
{
    const auto i = static_cast<std::size_t>(index);
    if (visible) {
        QStringList items;
        for (const std::string& item : list.items())
            items << QString::fromStdString(item);
        if (items != m_listItems[i]) {
            m_lists[i]->clear();
            m_lists[i]->addItems(items);
            m_listItems[i] = items;
        }
    }
    m_lists[i]->setVisible(visible);
}

// Hands over a picture that is already loaded. When the state then names the same file,
// syncBacks() finds no difference and does not load it again.
void TableView::setImportedBack(const std::string& file, const QPixmap& picture)
{
    m_backFile = file;
    m_backPicture = picture;
}

void TableView::syncBacks(const TableState& state)
{
    // The picture is loaded only when the path changes, not at each sync. An empty path means no
    // imported back and gives a null pixmap.
    if (state.backFile != m_backFile) {
        m_backFile = state.backFile;
        m_backPicture = m_backFile.empty() ? QPixmap() : loadBackPicture(QString::fromStdString(m_backFile));
    }
    for (CardPicture* back : m_backs)
        back->setBack(state.backDesign, m_backPicture);
}

// Brings the card pictures to the front in ascending order of their stacking number.
void TableView::restack(const TableState& state)
{
    // Stacking numbers are gathered faces first, then backs, so a position in `z` names the same
    // picture as in m_cardPlaces.
    std::vector<int> z;
    z.reserve(m_faces.size() + m_backs.size());
    for (const Picture& p : state.faces)
        z.push_back(p.z);
    for (const Picture& p : state.backs)
        z.push_back(p.z);
    // Nothing is raised when the numbers are those of the last call, which spares the window the
    // work on most syncs that only change a text or a place.
    if (z == m_stack)
        return;
    m_stack = z;
    std::vector<std::size_t> order(z.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts positions rather than pictures. Equal numbers keep their order, so a back lies over a
    // face with the same number: numbers 5, 2, 5 give the order 1, 0, 2, and the last one raised
    // ends on top.
    std::stable_sort(order.begin(), order.end(), [&z](std::size_t a, std::size_t b) { return z[a] < z[b]; });
    for (std::size_t i : order) {
        if (i < m_faces.size())
            m_faces[i]->raise();
        else
            m_backs[i - m_faces.size()]->raise();
    }
    // Raising a card puts it above all its siblings, the debug lists included, so these have to be
    // brought up again afterwards.
    for (QListWidget* list : m_lists)
        list->raise();
    // A card sliding off the bottom of the table passes under the status line, never over it.
    m_status->raise();
    m_debugCorner->raise();
}

// Brings the controls into line with the state and may be called as often as wanted. `sliding`
// gives the twips of pictures on the move, keyed by the index used in m_cardPlaces; these override
// the place the state names, so a sync during a slide does not make a card jump to its end.
void TableView::sync(const TableState& state, const Match& match, bool idle, const std::map<int, QPoint>& sliding)
{
    const auto place = [this, &sliding](QWidget* w, std::size_t index, const Picture& p, QPoint at) {
        const auto moving = sliding.find(static_cast<int>(index));
        // The twips are remembered before the card is moved, for relayout() to use at the next
        // resize.
        m_cardPlaces[index] = moving != sliding.end() ? moving->second : at;
        placeCard(w, m_cardPlaces[index]);
        w->setVisible(p.visible);
    };
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        const Picture& p = state.faces[i];
        // A hinted card is lifted only while it lies in the hand row: 5235 becomes 5160, which is
        // 5 pixels at scale 1. One already marked stays at its higher place, 5100.
        QPoint at = placeOf(p.at);
        // The card a hint suggests stands a little above the hand row, below a discard mark.
        if (state.hintCard == kFirstCode + static_cast<int>(i) && p.at.place == Place::Hand)
            at.setY(kHintTop);
        place(m_faces[i], i, p, at);
    }
    for (std::size_t i = 0; i < m_backs.size(); ++i)
        place(m_backs[i], m_faces.size() + i, state.backs[i], placeOf(state.backs[i].at));
    syncBacks(state);
    restack(state);

    syncLabel(m_localName, state.localName);
    syncLabel(m_opponentName, state.opponentName);
    syncLabel(m_localTricks, state.localTricks);
    syncLabel(m_opponentTricks, state.opponentTricks);
    syncLabel(m_localScore, state.localScore);
    syncLabel(m_opponentScore, state.opponentScore);
    syncLabel(m_status, state.status);
    m_status->show(); // the status line is always there, empty or not
    // A screen reader gets the spoken form when the state carries a description, else the plain
    // name of the line. It is set only on a difference, since each change is reported to assistive
    // programs.
    const QString statusDescription = state.status.description.empty() ? tr("Status line") : spokenText(state.status);
    if (m_status->accessibleDescription() != statusDescription)
        m_status->setAccessibleDescription(statusDescription);
    m_opponentTricksBox->setVisible(state.opponentTricksBox);
    m_localTricksBox->setVisible(state.localTricksBox);
    syncLabel(m_localWord, state.localWord);
    syncLabel(m_opponentWord, state.opponentWord);
    syncLabel(m_tricksToTake, state.tricksToTake);
    syncLabel(m_lastHand, state.lastHand);
    // Each caption follows the visibility of its figure, while the boxes above have flags of their
    // own in the state.
    m_opponentTricksCaption->setVisible(state.opponentTricks.visible);
    m_localTricksCaption->setVisible(state.localTricks.visible);
    m_opponentScoreCaption->setVisible(state.opponentScore.visible);
    m_localScoreCaption->setVisible(state.localScore.visible);
    m_localToPlay->setVisible(state.localToPlay);
    m_opponentToPlay->setVisible(state.opponentToPlay);

    // Pointers, so no card list is copied at each sync.
    const std::array<const CardList*, 6> lists{&state.localHand, &state.opponentHand, &state.trick,
                                               &state.computerGaps, &state.discardMarks, &state.legalCards};
    for (std::size_t i = 0; i < lists.size(); ++i)
        syncList(static_cast<int>(i), *lists[i], state.debugView);
    // Comes last, when each face has its final place, visibility and stacking for this state.
    m_handFocus->sync(state, match, idle);
}

} // namespace orvane
