// The statistics kept with the settings: every count survives a restart, a bad count reads 0
// on its own, and the dialog shows them and resets them only after its question is answered Yes.
#include "app/settings.h"
#include "app/statisticsdialog.h"

#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Every count different, so a key read into the wrong place shows.
Statistics filled()
{
    Statistics s;
    int n = 1;
    for (const Against a : {Against::Classic, Against::Expert, Against::Network}) {
        PlayerRecord& r = s.of(a);
        r.matchesPlayed = n++;
        r.matchesWon = n++;
        r.handsPlayed = n++;
        // Classic has taken 1 to 3 by here, so n is 4 and these pairs run from 4 to 9.
        r.contractsHeld = {n, n + 1};
        r.contractsMade = {n + 2, n + 3};
        r.points = {n + 4, n + 5};
        r.bestMatch = {500 + n, n};
        // Steps past the six numbers used as n to n + 5, so Expert starts at 10 and Network at 19.
        n += 6;
    }
    return s;
}

TEST(StatisticsKept, EveryCountComesBackAndABadOneReadsZero)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("orvane.ini");
    const Statistics stats = filled();
    Settings::open(file).saveStatistics(stats);
    EXPECT_EQ(Settings::open(file).statistics(), stats);
    {
        // The inner block matters: QSettings writes its pending changes when destroyed, so the bad
        // values are in place before the file is opened again.
        QSettings raw(file, QSettings::IniFormat);
        // Two kinds of bad count: a word that is no number, and below it a number under zero.
        raw.setValue("statistics/expert/matchesWon", "many");
        raw.setValue("statistics/network/handsPlayed", "-4");
    }
    Statistics expected = stats;
    expected.of(Against::Expert).matchesWon = 0;
    expected.of(Against::Network).handsPlayed = 0;
    // Comparing the whole also proves the neighbours survive: Expert's matchesPlayed is still 10.
    EXPECT_EQ(Settings::open(file).statistics(), expected);
    EXPECT_EQ(Settings().statistics(), Statistics{});
}

TEST(StatisticsKept, TheDialogShowsTheCountsAndResetsOnlyOnYes)
{
    Statistics stats = filled();
    int saved = 0;
    StatisticsDialog dialog(stats, [&saved] { ++saved; });
    const QTableWidget& table = dialog.table();
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Expert");
    EXPECT_EQ(table.verticalHeaderItem(0)->text(), "Matches played");
    EXPECT_EQ(table.item(0, 1)->text(), QString::number(stats.of(Against::Expert).matchesPlayed));
    const PlayerRecord& classic = stats.of(Against::Classic);
    // Points per hand, 8 / 3 shown as "2.7"; without the cast, integer division would give 2.0.
    EXPECT_EQ(table.item(7, 0)->text(), QString::number(double(classic.points[0]) / classic.handsPlayed, 'f', 1));
    EXPECT_EQ(table.item(9, 2)->text(), QStringLiteral("%1 to %2").arg(stats.of(Against::Network).bestMatch[0]).arg(stats.of(Against::Network).bestMatch[1]));

    QString asked;
    bool answer = false;
    // Captured by reference, so setting answer later changes the reply without a second setAsk.
    dialog.setAsk([&](const QString& q) {
        asked = q;
        return answer;
    });
    auto* reset = dialog.findChild<QPushButton*>("statisticsReset");
    ASSERT_NE(reset, nullptr);
    reset->click();
    EXPECT_EQ(asked, "Reset the statistics ?");
    EXPECT_EQ(stats, filled());
    EXPECT_EQ(saved, 0);
    answer = true;
    reset->click();
    // The dialog works on the caller's own object, so the reset shows here.
    EXPECT_EQ(stats, Statistics{});
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(table.item(0, 1)->text(), "0");
    // With no best match the cell holds a dash, not "0 to 0".
    EXPECT_EQ(table.item(9, 1)->text(), "-");
}

} // namespace
} // namespace orvane
