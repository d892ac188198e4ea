// Remembered settings: every value survives a restart, each bad value gives its own default,
// the imported back is a copy of its own, and a window without a store touches no real file.
#include "app/cardpicture.h"
#include "app/mainwindow.h"
#include "app/settings.h"
#include "app/tableview.h"
#include "modal.h"
#include "stuck_pipe.h"
#include "ui/backs.h"
#include "ui/chooser.h"
#include "ui/facedecks.h"
#include "ui/facedialog.h"
#include "table_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <cstdio>
#include <unistd.h>

namespace orvane {
namespace {

using testing::clickChild;
using testing::ModalWatch;

QAction* action(TableWindow& form, const char* name)
{
    auto* found = form.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString writePicture(const QString& file, QColor colour)
{
    QImage image(20, 30, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(file, "BMP"));
    return file;
}

void writeIni(const QString& file, const QByteArray& text)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
}

TEST(Settings, EveryValueComesBackInANewStore)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("orvane.ini");
    const QString picture = writePicture(dir.filePath("back.bmp"), Qt::magenta);
    {
        Settings settings = Settings::open(file);
        EXPECT_TRUE(settings.problem().isEmpty());
        MatchSettings match;
        match.localName = "Zoë, at home";
        match.opponentName = "";
        match.tableOption = 3;
        match.target = "730";
        settings.saveMatch(match);
        settings.saveBack(17, settings.keepImportedBack(picture).toStdString());
        settings.saveRulesCheck(true);
        settings.saveOpponent(Opponent::Expert);
        settings.setNetworkAddress("192.0.2.7");
        settings.setNetworkName("Zoë");
    }
    const Settings again = Settings::open(file);
    Preferences s;
    again.load(s);
    EXPECT_EQ(s.settings.localName, "Zoë, at home");
    EXPECT_EQ(s.settings.opponentName, "");
    EXPECT_EQ(s.settings.tableOption, 3);
    EXPECT_EQ(s.settings.target, "730");
    EXPECT_EQ(s.backDesign, 17);
    EXPECT_FALSE(s.backFile.empty());
    EXPECT_NE(s.backFile, picture.toStdString()); // the copy, not the original
    EXPECT_TRUE(s.rulesCheck);
    EXPECT_EQ(s.chosenOpponent, Opponent::Expert);
    EXPECT_EQ(again.networkAddress(), "192.0.2.7");
    EXPECT_EQ(again.networkName(), "Zoë");
}

// Each bad value gives its own default and leaves the good ones next to it alone.
TEST(Settings, EachBadValueGivesItsDefault)
{
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"match/target", "7"},     {"match/target", "1005"}, {"match/target", "abc"}, {"match/target", "1010"},
        {"match/table", "0"},      {"match/table", "9"},     {"match/table", "two"},  {"backs/design", "0"},
        {"backs/design", "40"},    {"backs/design", "1.5"},  {"game/opponent", "Grandmaster"},
        {"game/rulesCheck", "maybe"}, {"names/local", "a, b"}, {"backs/imported", "/no/such/picture.bmp"},
    };
    const Preferences defaults;
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("orvane.ini");
        // The good values around the bad one, written by hand as a player might.
        std::map<std::string, std::string> values{
            {"names/local", "Ann"}, {"names/opponent", "Bob"}, {"match/table", "2"},    {"match/target", "250"},
            {"backs/design", "5"},  {"game/rulesCheck", "false"}, {"game/opponent", "Classic"},
        };
        values[c.key] = c.value;
        QByteArray text;
        for (const char* section : {"names", "match", "backs", "game"}) {
            text += QByteArray("[") + section + "]\n";
            for (const auto& [key, value] : values)
                if (key.starts_with(std::string(section) + "/"))
                    text += QByteArray::fromStdString(key.substr(key.find('/') + 1) + "=" + value + "\n");
        }
        writeIni(file, text);
        Preferences s;
        Settings::open(file).load(s);
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        const std::string k = c.key;
        EXPECT_EQ(s.settings.localName, k == "names/local" ? defaults.settings.localName : "Ann");
        EXPECT_EQ(s.settings.opponentName, "Bob");
        EXPECT_EQ(s.settings.tableOption, k == "match/table" ? defaults.settings.tableOption : 2);
        EXPECT_EQ(s.settings.target, k == "match/target" ? defaults.settings.target : "250");
        EXPECT_EQ(s.backDesign, k.starts_with("backs/") ? defaults.backDesign : 5);
        EXPECT_TRUE(s.backFile.empty());
        EXPECT_FALSE(s.rulesCheck);
        EXPECT_EQ(s.chosenOpponent, Opponent::Classic);
    }
}

// A settings file that is damaged, no settings file at all, or cannot be opened: a word for
// the player, what can still be read, the defaults for the rest, and nothing lost; a damaged
// file is kept aside and a fresh one begun with what it still held.
TEST(Settings, UnreadableFileGivesTheDefaultsForWhatItLost)
{
    QTemporaryDir dir;
    const Preferences defaults;
    QByteArray junk = "[match]\ntarget=300\n";
    for (int i = 0; i < 4096; ++i)
        junk.append(static_cast<char>((i * 7919 + 13) % 256));
    struct Case {
        const char* what;
        std::function<QString()> make;
        bool told;       // the player is told what went wrong
        bool remembers;  // what is saved afterwards comes back
        std::string target = "500", localName = "You"; // what the first read gives
        bool rulesCheck = false;
    };
    const Case cases[] = {
        {"garbage bytes", [&] {
             const QString file = dir.filePath("garbage.ini");
             writeIni(file, junk);
             return file;
         }, true, true, "300"},
        {"one bad line among good ones", [&] {
             const QString file = dir.filePath("one-bad-line.ini");
             writeIni(file, "[names]\nlocal=Ann\n]x[\n[match]\ntarget=300\n[game]\nrulesCheck=true\n");
             return file;
         }, true, true, "300", "Ann", true},
        {"a folder", [&] {
             const QString file = dir.filePath("folder.ini");
             QDir().mkpath(file);
             return file;
         }, true, false},
        {"a folder that is not there yet", [&] { return dir.filePath("missing/deeper/orvane.ini"); }, false, true},
        // Far too large to be settings: kept aside unread (it would take seconds and hundreds of
        // megabytes to parse), so even its good lines give way to the defaults.
        {"a file over 1 MB", [&] {
             const QString file = dir.filePath("huge.ini");
             QByteArray text = "[match]\ntarget=300\n[junk]\n";
             for (int i = 0; text.size() <= Settings::kLargestFile; ++i)
                 text += "key" + QByteArray::number(i) + "=value\n";
             writeIni(file, text);
             return file;
         }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = c.make();
        {
            Settings settings = Settings::open(file);
            EXPECT_EQ(settings.problem().isEmpty(), !c.told) << settings.problem().toStdString();
            Preferences s;
            s.settings.target = "900"; // what load must overwrite
            settings.load(s);
            EXPECT_EQ(s.settings.target, c.target);
            EXPECT_EQ(s.settings.localName, c.localName);
            EXPECT_EQ(s.rulesCheck, c.rulesCheck);
            EXPECT_EQ(s.backDesign, defaults.backDesign);
            MatchSettings match;
            match.target = "600";
            settings.saveMatch(match); // must not crash, whatever the file
        }
        Preferences s;
        Settings::open(file).load(s);
        EXPECT_EQ(s.settings.target, c.remembers ? "600" : defaults.settings.target);
        if (c.remembers) {
            // saveMatch() wrote the names and target; the rest is still what the file held.
            EXPECT_EQ(s.rulesCheck, c.rulesCheck) << "what the damaged file still held was lost";
        }
    }
    QFile kept(dir.filePath("garbage.ini.damaged"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), junk);
    const QFileInfo huge(dir.filePath("huge.ini.damaged"));
    EXPECT_GT(huge.size(), Settings::kLargestFile) << "the large file was not kept aside whole";
}

// fd 2 into a file for a while, to read what the program says on stderr.
class StderrCapture {
public:
    StderrCapture() : m_saved(::dup(2))
    {
        m_file.open();
        std::fflush(stderr);
        ::dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { release(); }
    QString text()
    {
        release();
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    void release()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved;
};

// Settings that cannot be written: the player is told once, on the status line and on stderr,
// why; the choice still holds for this run and play goes on.
TEST(Settings, SettingsThatCannotBeSavedAreToldOnce)
{
    QTemporaryDir dir;
    const auto readOnly = [](const QString& path) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                        QFileDevice::ExeUser);
        return !QFileInfo(path).isWritable(); // as root, nothing is read-only
    };
    const struct {
        const char* what;
        std::function<QString(bool&)> make; // sets its flag when the case cannot be made here
        QString why;
    } cases[] = {
        {"under a file", [&](bool&) {
             writeIni(dir.filePath("plain"), "not a folder");
             return dir.filePath("plain/orvane.ini");
         }, "%1/plain is not a folder"},
        {"under missing folders under a file", [&](bool&) {
             writeIni(dir.filePath("plain2"), "not a folder");
             return dir.filePath("plain2/missing/deeper/orvane.ini");
         }, "%1/plain2 is not a folder"},
        {"a read-only file", [&](bool& skip) {
             const QString file = dir.filePath("locked.ini");
             writeIni(file, "[match]\ntarget=300\n");
             skip = !readOnly(file);
             return file;
         }, "%1/locked.ini is read-only"},
        {"in a read-only folder", [&](bool& skip) {
             QDir().mkpath(dir.filePath("shut"));
             skip = !readOnly(dir.filePath("shut"));
             return dir.filePath("shut/orvane.ini");
         }, "the folder %1/shut is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool skip = false;
        const QString file = c.make(skip);
        if (skip) {
            std::printf("[ SKIPPED  ] %s: permissions do not stop this user\n", c.what);
            continue;
        }
        const QString told = QStringLiteral("Your settings cannot be saved: %1.").arg(c.why.arg(QDir(dir.path()).absolutePath()));
        StderrCapture err;
        TableWindow form(Settings::open(file));
        form.showTable();
        ModalWatch warning("QMessageBox", [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
        action(form, "rulesCheckAction")->trigger();
        EXPECT_TRUE(form.table().state().rulesCheck) << "the choice holds for this run";
        EXPECT_EQ(form.table().state().status.caption, told.toStdString());
        action(form, "rulesCheckAction")->trigger();
        action(form, "expertAction")->trigger();
        EXPECT_FALSE(form.table().state().rulesCheck);
        EXPECT_EQ(form.table().state().chosenOpponent, Opponent::Expert);
        EXPECT_EQ(err.text().count(QStringLiteral("Your settings cannot be saved")), 1);
    }
    QFile::setPermissions(dir.filePath("shut"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The back is a copy in the data folder: the original may move and the back still shows.
TEST(Settings, ImportedBackIsACopyThatOutlivesTheOriginal)
{
    QTemporaryDir dir;
    QTemporaryDir pictures;
    const QString file = dir.filePath("orvane.ini");
    const QString original = writePicture(pictures.filePath("mine.bmp"), QColor(250, 0, 250));
    {
        TableWindow form(Settings::open(file));
        form.showTable();
        ModalWatch page("backChooserPage1", [](QWidget* w) { w->findChild<QAbstractButton*>("importButton")->click(); });
        ModalWatch files("QFileDialog", [&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // Typed into the name box, as a player would: selectFile() waits on the dialog's
            // slow listing of folders and may leave nothing selected when OK comes.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(original);
            static_cast<QDialog*>(dialog)->accept();
        });
        action(form, "cardBacksAction")->trigger();
        ASSERT_TRUE(page.done());
        ASSERT_TRUE(files.done());
        EXPECT_NE(form.table().state().backFile, original.toStdString());
    }
    ASSERT_TRUE(QFile::remove(original));

    TableWindow again(Settings::open(file));
    again.showTable();
    const TableState& s = again.table().state();
    ASSERT_FALSE(s.backFile.empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(s.backFile)));
    const QImage back = again.view().back(1)->grab().toImage();
    const QRgb middle = back.pixel(back.width() / 2, back.height() / 2);
    EXPECT_EQ(qRed(middle), 250);
    EXPECT_EQ(qGreen(middle), 0);
}

// An imported back that is no picture file any more (a pipe, a folder, a device, a file too
// large) gives the design at once: a pipe used to keep the window from ever showing. One that
// reads but shows nothing leaves the design on the backs too.
TEST(Settings, ImportedBackThatIsNoPictureFileGivesTheDesignAtOnce)
{
    QTemporaryDir dir;
    std::unique_ptr<testing::StuckPipe> pipe;
    const struct {
        const char* what;
        std::function<QString()> make;
        bool kept; // the file is still named in the state (it reads, but draws nothing)
    } cases[] = {
        {"a named pipe", [&] {
             const QString path = dir.filePath("back.png");
             pipe = std::make_unique<testing::StuckPipe>(path);
             EXPECT_TRUE(pipe->made());
             return path;
         }, false},
        {"a folder", [&] {
             const QString path = dir.filePath("folder.bmp");
             EXPECT_TRUE(QDir().mkpath(path));
             return path;
         }, false},
        {"a device", [] { return QStringLiteral("/dev/zero"); }, false},
        {"a file over 64 MB", [&] {
             QFile out(dir.filePath("huge.bmp"));
             EXPECT_TRUE(out.open(QIODevice::WriteOnly));
             out.write(QByteArray("BM") + QByteArray(52, '\0'));
             EXPECT_TRUE(out.resize(kLargestBackFile + 1));
             return out.fileName();
         }, false},
        {"a blank picture", [&] {
             QImage clear(20, 30, QImage::Format_ARGB32);
             clear.fill(Qt::transparent);
             const QString path = dir.filePath("clear.png");
             EXPECT_TRUE(clear.save(path, "PNG"));
             return path;
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath("orvane.ini");
        const QString picture = c.make();
        writeIni(file, "[backs]\ndesign=5\nimported=" + picture.toUtf8() + "\n");
        QElapsedTimer clock;
        clock.start();
        Settings settings = Settings::open(file);
        Preferences loaded;
        settings.load(loaded);
        EXPECT_LT(clock.elapsed(), 1000);
        TableWindow form(std::move(settings));
        form.showTable();
        const TableState& s = form.table().state();
        const QImage back = form.view().back(1)->grab().toImage();
        EXPECT_EQ(s.backFile.empty(), !c.kept);
        EXPECT_EQ(s.backDesign, c.kept ? 5 : Preferences().backDesign);
        EXPECT_EQ(qAlpha(back.pixel(back.width() / 2, back.height() / 2)), 255) << "the back shows nothing";
        if (pipe) {
            EXPECT_FALSE(pipe->rescued()) << "the start opened the pipe and waited on it";
            pipe.reset();
        }
    }
}

// The window reads its store at start and writes each change into it at once.
// The desktop's language: LANGUAGE's first language we speak, else the first of LC_ALL,
// LC_MESSAGES and LANG that is set; English for anything else. A choice in the menu wins.
TEST(Settings, LanguageFollowsTheDesktopUnlessChosen)
{
    struct Case {
        std::map<std::string, QString> environment;
        Language chosen;
        Language expected;
    };
    const Case cases[] = {
        {{}, Language::System, Language::English},
        {{{"LANG", "C"}}, Language::System, Language::English},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::System, Language::French},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_CA"}}, Language::System, Language::French},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, Language::System, Language::English},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, Language::System, Language::German},
        {{{"LANGUAGE", "es:de_AT:fr"}}, Language::System, Language::German},
        {{{"LANGUAGE", "en_GB:fr"}, {"LANG", "fr_FR"}}, Language::System, Language::English},
        {{{"LANGUAGE", "es"}, {"LANG", "de_CH.UTF-8@euro"}}, Language::System, Language::German},
        {{{"LANG", "es_ES.UTF-8"}}, Language::System, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::French, Language::French},
        {{{"LANGUAGE", "fr"}}, Language::English, Language::English},
    };
    for (const Case& c : cases) {
        const auto variable = [&c](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QString() : found->second;
        };
        EXPECT_EQ(effectiveLanguage(c.chosen, variable), c.expected)
            << (c.environment.empty() ? std::string("(empty)") : c.environment.begin()->first);
    }
    // Kept as a word; one we do not know reads as the desktop's.
    for (Language l : {Language::System, Language::English, Language::French, Language::German})
        EXPECT_EQ(languageFromKey(languageKey(l)), l);
    EXPECT_EQ(languageFromKey("klingon"), Language::System);
}

TEST(Settings, WindowRemembersWhatThePlayerChanges)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("orvane.ini");
    {
        TableWindow form(Settings::open(file));
        form.showTable();
        ModalWatch warning("QMessageBox", [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
        action(form, "rulesCheckAction")->trigger();
        action(form, "expertAction")->trigger();
        ModalWatch page("backChooserPage1", [](QWidget* w) {
            w->findChild<QAbstractButton*>(ChooserPage::controlAt(1, 2, 3))->click();
        });
        action(form, "cardBacksAction")->trigger();
        // The options dialog's OK, as a new game against the computer would show it.
        ModalWatch options("optionsDialog", [](QWidget* w) {
            w->findChild<QLineEdit*>("localNameEdit")->setText("Ann");
            w->findChild<QAbstractButton*>("reversedTable")->click();
            clickChild(w, "okButton");
        });
        EXPECT_TRUE(form.dialogs().options(TableTestAccess::state(form.table()).settings));
        // The language applies at the next start, which the player is told.
        QString told;
        ModalWatch next("QMessageBox", [&told](QWidget* w) {
            told = qobject_cast<QMessageBox*>(w)->text();
            qobject_cast<QDialog*>(w)->accept();
        });
        action(form, "germanAction")->trigger();
        EXPECT_EQ(told, "The language changes at the next start of Orvane.");
    }
    EXPECT_EQ(Settings::open(file).language(), Language::German);
    TableWindow again(Settings::open(file));
    EXPECT_TRUE(action(again, "germanAction")->isChecked());
    const TableState& s = again.table().state();
    EXPECT_EQ(s.settings.localName, "Ann");
    EXPECT_EQ(s.settings.tableOption, 3);
    EXPECT_TRUE(s.rulesCheck);
    EXPECT_TRUE(action(again, "rulesCheckAction")->isChecked());
    EXPECT_EQ(s.chosenOpponent, Opponent::Expert);
    EXPECT_TRUE(action(again, "expertAction")->isChecked());
    EXPECT_EQ(s.backDesign, ChooserPage::designAt(1, 2, 3));
}

// "Card faces..." in the chooser: the deck picked draws the faces and is remembered; a deck that
// has gone by the next start leaves the default deck, with a word.
TEST(Settings, TheFacesChosenAreRememberedAndAGoneDeckFallsBack)
{
    const std::vector<FaceDeck> decks = completeFaceDecks(systemDeckRoots());
    if (decks.size() < 2)
        GTEST_SKIP() << "fewer than two complete card decks are installed";
    QTemporaryDir dir;
    const QString file = dir.filePath("orvane.ini");
    QString picked;
    {
        TableWindow form(Settings::open(file));
        form.showTable();
        const QString before = form.art().faceDeck();
        ModalWatch page("backChooserPage1", [](QWidget* w) { clickChild(w, "facesButton"); });
        ModalWatch faces("faceDeckDialog", [&](QWidget* w) {
            auto* dialog = qobject_cast<FaceDeckDialog*>(w);
            ASSERT_EQ(dialog->deckCount(), static_cast<int>(decks.size()));
            for (int i = 0; i < dialog->deckCount(); ++i)
                if (!dialog->deckButton(i)->isChecked()) {
                    dialog->deckButton(i)->click();
                    break;
                }
            picked = dialog->chosen();
            clickChild(w, "okButton");
        });
        action(form, "cardBacksAction")->trigger();
        ASSERT_TRUE(faces.done());
        EXPECT_NE(picked, before);
        EXPECT_EQ(form.art().faceDeck(), picked);
    }
    {
        TableWindow again(Settings::open(file));
        EXPECT_EQ(again.art().faceDeck(), picked);
        EXPECT_TRUE(again.art().notice().isEmpty());
    }
    QSettings(file, QSettings::IniFormat).setValue("faces/deck", dir.filePath("svg-gone"));
    TableWindow gone(Settings::open(file));
    EXPECT_TRUE(gone.art().ok());
    EXPECT_NE(gone.art().faceDeck(), dir.filePath("svg-gone"));
    EXPECT_FALSE(gone.art().notice().isEmpty());
}

// A window made without a store (as every other window test makes it) writes nothing anywhere.
TEST(Settings, WindowWithoutAStoreTouchesNoFile)
{
    QTemporaryDir home;
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    {
        TableWindow form;
        form.showTable();
        ModalWatch warning("QMessageBox", [](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
        action(form, "rulesCheckAction")->trigger();
        action(form, "expertAction")->trigger();
        EXPECT_TRUE(form.settings().fileName().isEmpty());
    }
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_DATA_HOME", data);
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
} // namespace orvane
