// Disks of their own, which full_disk.sh mounts in a private mount namespace (elsewhere these
// tests are skipped): one that fills up under a match, where the last good file stays as it
// was, the player is told once, the record in the settings is not lost, and once there is room
// again the match is kept again; and one that is read-only, where a damaged match that cannot
// be set aside is left as it is and said so.
#include "app/matchkeeper.h"
#include "app/settings.h"
#include "played.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

namespace orvane {
namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Fills what is left of the disk; false when it would not fill.
bool fill(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    for (int i = 0; i < 1 << 20; ++i)
        if (filler.write(block) != block.size())
            return true;
    return false;
}

TEST(FullDisk, TheLastGoodMatchStaysAndThePlayerIsToldOnce)
{
    const QString where = qEnvironmentVariable("ORVANE_FULL_DISK");
    if (where.isEmpty())
        GTEST_SKIP() << "needs a small disk of its own, which tests/app/full_disk.sh makes";
    const QDir dir(where);
    const QString ini = dir.filePath("s.ini");
    Settings settings = Settings::open(ini);
    MatchKeeper keeper(settings.savedMatchFile(), settings.statistics());
    keeper.keepRecordIn(&settings);
    QStringList told;
    keeper.onUnsaved([&told](const QString& text) { told << text; });
    settings.onUnsaved([&told](const QString& text) { told << text; });
    const QString path = keeper.file();
    const KeptTerms terms{GameMode::Computer, Opponent::Classic, "Ann", "Computer", {7u, 42u}};

    const Match played = testing::playedMatch(5);
    const std::vector<Action>& log = played.log();
    Match match(played.terms());
    std::size_t next = 0;
    const auto play = [&] {
        ASSERT_LT(next, log.size());
        const Refusal refused = match.apply(log[next]);
        ASSERT_FALSE(refused) << "action " << next << ": " << *refused;
        ++next;
        keeper.heard(match, terms);
    };
    // Into the second hand, so that the record holds a hand.
    while (match.hands().size() < 2)
        play();
    for (int i = 0; i < 5; ++i)
        play();
    const QByteArray good = contents(path);
    ASSERT_TRUE(readSavedMatch(path).saved);
    const Statistics record = Settings::open(ini).statistics();
    ASSERT_EQ(record.of(Against::Classic).handsPlayed, 1);
    const QByteArray goodSettings = contents(ini);

    ASSERT_TRUE(fill(dir.filePath("filler")));
    // Through the end of the second hand: the match and the record both fail to be written.
    while (match.hands().size() < 3) {
        play();
        ASSERT_EQ(contents(path), good) << "action " << next;
    }
    EXPECT_EQ(told, (QStringList{"Your match cannot be kept: the disk is full.",
                                 "Your settings cannot be saved: the disk is full."}));
    EXPECT_EQ(contents(ini), goodSettings) << "the settings file survives the full disk";
    QStringList left = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList{"filler", "s-match.json", "s-match.json.lock", "s.ini"})) << "no part of a file left";

    // Room again: the next action keeps the match, and the record goes on from where it stood.
    ASSERT_TRUE(QFile::remove(dir.filePath("filler")));
    play();
    const SavedMatchRead read = readSavedMatch(path);
    ASSERT_TRUE(read.saved) << read.error.toStdString();
    EXPECT_EQ(read.saved->log, match.log());
    // ... and the record, at the end of the match, holds every hand, those of the full disk too.
    while (next < log.size())
        play();
    EXPECT_EQ(told.size(), 2);
    QSettings onDisk(ini, QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("statistics/classic/handsPlayed").toString(), QString::number(played.hands().size()));
    EXPECT_EQ(onDisk.value("statistics/classic/matchesPlayed").toString(), "1");
    EXPECT_FALSE(QFile::exists(path)) << "a match that is over leaves no file";
}

TEST(FullDisk, OnAReadOnlyDiskADamagedMatchIsLeftAndSaidSo)
{
    const QString where = qEnvironmentVariable("ORVANE_READ_ONLY_DISK");
    if (where.isEmpty())
        GTEST_SKIP() << "needs a disk of its own, which tests/app/full_disk.sh makes";
    const QString path = QDir(where).filePath("s-match.json");
    const QByteArray damaged = "{\"format\": \"orvane-match\"";
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damaged);
    }
    ASSERT_EQ(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", where}), 0);
    QString told;
    EXPECT_FALSE(savedMatchAtStart(path, [](const QString&) { return true; }, [&](const QString& m) { told = m; }));
    EXPECT_TRUE(told.contains("It could not be set aside, and was left as it is")) << told.toStdString();
    EXPECT_EQ(contents(path), damaged);

    MatchKeeper keeper(path, {});
    QStringList unsaved;
    keeper.onUnsaved([&unsaved](const QString& text) { unsaved << text; });
    const Match played = testing::playedMatch(2);
    Match match(played.terms());
    for (std::size_t i = 0; i < 10; ++i) {
        ASSERT_FALSE(match.apply(played.log()[i]));
        keeper.heard(match, {GameMode::Computer, Opponent::Classic, "Ann", "Computer", {1u, 2u}});
    }
    ASSERT_EQ(unsaved.size(), 1);
    EXPECT_TRUE(unsaved[0].startsWith("Your match cannot be kept: ")) << unsaved[0].toStdString();
    EXPECT_EQ(contents(path), damaged);
}

} // namespace
} // namespace orvane
