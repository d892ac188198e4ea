// Cost of painting the table window whole at 1920 x 1080, with a hand in play: the repaint a
// slide asks for at every frame once the cards are drawn at that size (goal: 8 ms at most), and
// the first one after a resize, when every card is drawn anew from the deck.
#include "app/cardpicture.h"
#include "app/mainwindow.h"
#include "app/tableview.h"
#include "game/table.h"
#include "table_access.h"

#include <QApplication>
#include <QEvent>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using namespace orvane;

constexpr QSize kScreen{1920, 1080};

// Ten cards in the hand row, the opponent's ten backs, a card led, names, counts and scores.
void layHand(TableWindow& window)
{
    TableState& s = TableTestAccess::state(window.table());
    for (int k = 0; k < 10; ++k) {
        Picture& p = s.card(101 + 4 * k);
        p = {inHand(k + 3), true, 100 + k, "1"};
        s.back(k + 1).visible = true;
    }
    s.card(146) = {onTrick(Seat::Opponent), true, 200, "1"};
    s.localName = {"You", true, {}, {}, {}};
    s.opponentName = {"Computer - 7 no trumps", true, {}, {}, {}};
    s.localTricks = {"3", true, {}, {}, {}};
    s.opponentTricks = {"2", true, {}, {}, {}};
    s.localScore = {" 120", true, {}, {}, {}};
    s.opponentScore = {" 240", true, {}, {}, {}};
    s.localTricksBox = s.opponentTricksBox = true;
    s.localToPlay = true;
    s.status = {"Wait...", true, {}, {}, {}};
    window.sync();
}

// Every widget of the window paints into an image the size of the screen, as into the
// window's backing store: the cloth, the labels, every card.
void paintWhole(TableWindow& window, QImage& screen)
{
    window.render(&screen);
}

struct Fixture {
    TableWindow window;
    Fixture()
    {
        window.showTable();
        layHand(window);
        window.resize(kScreen);
        QCoreApplication::sendPostedEvents(); // the resize and the layout it asks for
        QImage screen(window.size(), QImage::Format_ARGB32_Premultiplied);
        paintWhole(window, screen); // the cards are drawn at this size once
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Counts the paint events the cloth and its cards receive, so a figure is known to be a paint.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void fullRepaint(benchmark::State& state)
{
    TableWindow& window = fixture().window;
    PaintCounter counter;
    window.view().installEventFilter(&counter);
    window.view().face(146)->installEventFilter(&counter);
    QImage screen(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        paintWhole(window, screen);
    state.counters["paints_per_repaint"] = double(counter.paints) / double(state.iterations());
    state.counters["cloth_width"] = window.view().width();
    state.counters["scale"] = window.view().scale().factor;
}
BENCHMARK(fullRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new height at every repaint, so that every card is drawn anew from the deck, as at the
// first frame after the player resized the window.
void firstRepaintAfterResize(benchmark::State& state)
{
    TableWindow& window = fixture().window;
    int step = 0;
    for (auto _ : state) {
        window.resize(kScreen.width(), kScreen.height() - 8 * (++step % 50));
        QCoreApplication::sendPostedEvents(); // the resize and the layout it asks for
        QImage screen(window.size(), QImage::Format_ARGB32_Premultiplied);
        paintWhole(window, screen);
    }
    window.resize(kScreen);
}
BENCHMARK(firstRepaintAfterResize)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // No display needed: the window paints into the offscreen platform's backing store.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
