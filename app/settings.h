// The player's remembered choices between runs: names, scoring table, target, card back,
// rules check, opponent, the network dialog's last address and name, and where the table
// window was, over QSettings.
#pragma once

#include "app/language.h"
#include "game/statistics.h"
#include "game/table.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSettings;

namespace orvane {

class Settings {
public:
    // Keeps nothing: every read gives the default and every write goes nowhere. The window's
    // tests use it, so they never see or change the player's own settings.
    Settings();
    // The store in `file` (an INI file), or in Qt's usual place for Orvane when `file` is empty.
    // A file that cannot be read as settings, or one larger than settings ever are (over
    // kLargestFile), is moved aside (".damaged") and a fresh one begun. Anything but a regular
    // file (a pipe, a device, a folder) is not opened: the defaults are used, and kept nowhere.
    static Settings open(const QString& file);
    // The same, with the imported back's copy kept in `dataDir` rather than the usual place.
    static Settings open(const QString& file, const QString& dataDir);

    // The language chosen in the menu as `file` (as for open()) remembers it, looked at before
    // anything is said: nothing is moved, made or reported, and a file that open() would not
    // read gives System.
    static Language savedLanguage(const QString& file);

    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;
    ~Settings();

    // Puts every remembered value into the table's state; a value that is missing, out of range
    // or no longer usable leaves that value's default.
    void load(Preferences& state) const;

    // Written when they change.
    void saveMatch(const MatchSettings& match);
    void saveBack(int design, const std::string& importedFile);
    void saveRulesCheck(bool on);
    void saveOpponent(Opponent opponent);
    // The language chosen in the menu; System when none is remembered or it is not one we know.
    Language language() const;
    void saveLanguage(Language language);
    // The network dialog's last address and name; empty when none is remembered.
    QString networkAddress() const;
    void setNetworkAddress(const QString& address);
    QString networkName() const;
    void setNetworkName(const QString& name);
    // The port the network dialog hosts on (0 when none is remembered) and whether it opens
    // that port on the router.
    quint16 networkHostPort() const;
    void setNetworkHostPort(quint16 port);
    bool networkOpenRouter() const;
    void setNetworkOpenRouter(bool on);
    // The folder of the card deck chosen for the faces; empty for the default deck.
    QString faceDeck() const;
    void saveFaceDeck(const QString& folder);
    // The table window's size, place and state (maximised, full screen) as Qt saves them; empty
    // when none is remembered or what is kept cannot be read.
    QByteArray windowGeometry() const;
    void saveWindowGeometry(const QByteArray& geometry);

    // Copies a picture imported for the backs into the program's data folder, so the original
    // may move. The copy's path, or `file` itself when no copy could be kept (or nothing is kept).
    QString keepImportedBack(const QString& file);

    // The player's record against each opponent, in the group "statistics"; a count that is
    // missing or not a count reads 0.
    Statistics statistics() const;
    void saveStatistics(const Statistics& statistics);
    // Reads the record again from the file (another run may have kept hands since), adds
    // `added` to it and writes the sum, which it returns.
    Statistics addStatistics(const Statistics& added);

    // Where the match under way is kept between runs: beside a settings file given by name,
    // else in the program's data folder; empty for the store that keeps nothing.
    QString savedMatchFile() const;

    // The store's file; empty for the store that keeps nothing.
    QString fileName() const;
    // What went wrong with the store, one sentence for the player; empty when nothing did.
    QString problem() const { return m_problem; }

    // Called once in the life of the store, at the first value that does not reach the disk,
    // with the sentence for the player ("Your settings cannot be saved: <why>."). Play goes
    // on; what is chosen holds for this run.
    void onUnsaved(std::function<void(const QString&)> tell) { m_tellUnsaved = std::move(tell); }

    // A settings file is a few hundred bytes; one past this is no settings file.
    static constexpr qint64 kLargestFile = 1024 * 1024;

private:
    Settings(std::unique_ptr<QSettings> store, QString dataDir);
    static QString unreadable(const QString& path, const QString& why = {});
    // The store that keeps nothing, with the word that the file cannot be used (and why).
    static Settings unusable(const QString& path, const QString& why = {});
    void write(const QString& key, const QString& value);
    // Puts what was set on disk; the first failure of the run is told.
    void flush();
    // Whether the disk holds room for the file written anew.
    bool roomToWrite() const;
    // Why the store's file cannot be written, as the end of a sentence.
    QString whyUnsaved() const;
    QString readText(const QString& key) const;
    // An integer from lo to hi in steps of `step` from lo, else `fallback`.
    int readInt(const QString& key, int lo, int hi, int step, int fallback) const;

    std::unique_ptr<QSettings> m_store; // null: keeps nothing
    std::map<QString, QString> m_pending; // set, and not yet handed to the store (a full disk)
    QString m_dataDir;                  // where the imported back's copy lives
    QString m_problem;
    std::function<void(const QString&)> m_tellUnsaved;
    bool m_unsavedTold = false;
};

} // namespace orvane
