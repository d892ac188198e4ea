// Files that are not what they should be, for each reader of a file: a named pipe, a link to a
// device that never ends, a folder, a file far too large, names and lines of megabytes. Each
// is refused (or cut) at once with its reason; nothing blocks, and nothing is read whole.
#include "app/regularfile.h"
#include "app/reviewwindow.h"
#include "app/savedmatch.h"
#include "app/settings.h"
#include "game/handrecords.h"
#include "played.h"
#include "stuck_pipe.h"
#include "ui/cardart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orvane {
namespace {

// A file of `size` bytes that takes no room on the disk (a hole), to stand for a huge one.
void hugeFile(const QString& path, qint64 size)
{
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(out.resize(size));
}

using Pipe = std::unique_ptr<testing::StuckPipe>;

// What stands at `path` in each case; the readers below take each of them in turn. A pipe
// comes with a rescuer, so that a reader that blocks on it fails the test instead of hanging.
struct Hostile {
    const char* name;
    std::function<Pipe(const QString& path)> make;
    const char* reason; // the start of the reason given
};

const Hostile kSpecialFiles[] = {
    {"a named pipe", [](const QString& path) { return std::make_unique<testing::StuckPipe>(path); }, "it is a named pipe"},
    {"a link to /dev/zero",
     [](const QString& path) {
         EXPECT_TRUE(QFile::link("/dev/zero", path));
         return Pipe();
     },
     "it is a device"},
    {"a folder",
     [](const QString& path) {
         EXPECT_TRUE(QDir().mkpath(path));
         return Pipe();
     },
     "it is a folder"},
    {"a file of 300 MB",
     [](const QString& path) {
         hugeFile(path, 300LL * 1024 * 1024);
         return Pipe();
     },
     "it is larger than"},
};

// The reader never sat blocked in the pipe.
void expectNotBlocked(Pipe& pipe)
{
    if (pipe) {
        EXPECT_FALSE(pipe->rescued()) << "the reader blocked on the pipe";
    }
}

TEST(HostileFiles, TheKeptMatchIsReadOnlyFromARegularFileOfBoundedSize)
{
    for (const Hostile& c : kSpecialFiles) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("s-match.json");
        Pipe pipe = c.make(path);
        const SavedMatchRead read = readSavedMatch(path);
        expectNotBlocked(pipe);
        EXPECT_TRUE(read.found);
        EXPECT_FALSE(read.saved);
        EXPECT_TRUE(read.error.startsWith(c.reason)) << read.error.toStdString();
    }
}

TEST(HostileFiles, AKeptMatchWithHugeNamesIsReadWithTheNamesCut)
{
    const Match played = testing::playedMatch(3);
    SavedMatch saved;
    saved.terms = played.terms();
    saved.log = {played.log().begin(), played.log().begin() + 30};
    // 4 MB of "é" after an "A": the cut falls between the two bytes of one, and goes back.
    saved.localName = "A" + std::string(4 * 1024 * 1024, 'x');
    for (std::size_t i = 1; i < saved.localName.size(); i += 2)
        saved.localName.replace(i, 2, "\xc3\xa9");
    saved.opponentName = std::string(200, 'b');
    QTemporaryDir dir;
    const QString path = dir.filePath("match.json");
    ASSERT_TRUE(writeSavedMatch(path, saved));
    const SavedMatchRead read = readSavedMatch(path);
    ASSERT_TRUE(read.saved) << read.error.toStdString();
    EXPECT_EQ(read.saved->localName.size(), 99u) << "cut to 100 bytes, back to the start of a character";
    EXPECT_EQ(read.saved->localName.substr(0, 3), "A\xc3\xa9");
    EXPECT_EQ(read.saved->opponentName, std::string(100, 'b'));
    EXPECT_EQ(read.saved->log, saved.log);
}

TEST(HostileFiles, SettingsAreReadOnlyFromARegularFile)
{
    for (const Hostile& c : kSpecialFiles) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("s.ini");
        Pipe pipe = c.make(path);
        const Settings settings = Settings::open(path);
        expectNotBlocked(pipe);
        EXPECT_FALSE(settings.problem().isEmpty());
        Preferences state;
        settings.load(state);
        EXPECT_EQ(state.settings.target, Preferences().settings.target);
    }
}

TEST(HostileFiles, HandRecordsAreReadOnlyFromARegularFile)
{
    CardArt art;
    for (const Hostile& c : kSpecialFiles) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("hands.txt");
        Pipe pipe = c.make(path);
        ReviewWindow window(art);
        const QString error = window.openRecords(path);
        expectNotBlocked(pipe);
        EXPECT_TRUE(error.startsWith(c.reason)) << error.toStdString();
    }
}

} // namespace
} // namespace orvane
