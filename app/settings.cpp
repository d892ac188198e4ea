// The remembered choices over QSettings. Every value read is checked on its own: one bad value
// gives that value's default and leaves the others as they were remembered.
#include "app/settings.h"

#include "app/regularfile.h"
#include "app/savedmatch.h"

#include "rules/numbers.h"
#include "ui/backs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariant>

#include <limits>
#include <string>
#include <utility>

namespace orvane {

namespace {

constexpr int kDefaultTarget = 500;
constexpr int kTables = 3;

const QString kLocalName = QStringLiteral("names/local");
const QString kOpponentName = QStringLiteral("names/opponent");
const QString kTable = QStringLiteral("match/table");
const QString kTarget = QStringLiteral("match/target");
const QString kDesign = QStringLiteral("backs/design");
const QString kImported = QStringLiteral("backs/imported");
const QString kRulesCheck = QStringLiteral("game/rulesCheck");
const QString kOpponent = QStringLiteral("game/opponent");
const QString kLanguage = QStringLiteral("game/language");
const QString kNetworkAddress = QStringLiteral("network/address");
const QString kNetworkName = QStringLiteral("network/name");
const QString kNetworkHostPort = QStringLiteral("network/hostPort");
const QString kNetworkOpenRouter = QStringLiteral("network/openRouter");
const QString kWindowGeometry = QStringLiteral("window/geometry");
const QString kFaceDeck = QStringLiteral("faces/deck");

// The counts of one record under their keys, for reading and writing alike.
template<typename R, typename F>
void eachCount(R& record, F f)
{
    f(QStringLiteral("matchesPlayed"), record.matchesPlayed);
    f(QStringLiteral("matchesWon"), record.matchesWon);
    f(QStringLiteral("handsPlayed"), record.handsPlayed);
    f(QStringLiteral("contractsHeldByYou"), record.contractsHeld[0]);
    f(QStringLiteral("contractsHeldByOpponent"), record.contractsHeld[1]);
    f(QStringLiteral("contractsMadeByYou"), record.contractsMade[0]);
    f(QStringLiteral("contractsMadeByOpponent"), record.contractsMade[1]);
    f(QStringLiteral("pointsOfYou"), record.points[0]);
    f(QStringLiteral("pointsOfOpponent"), record.points[1]);
    f(QStringLiteral("bestMatchYou"), record.bestMatch[0]);
    f(QStringLiteral("bestMatchOpponent"), record.bestMatch[1]);
}

const std::array<std::pair<Against, QString>, kAgainstKinds> kAgainstGroups{{
    {Against::Classic, QStringLiteral("statistics/classic/")},
    {Against::Expert, QStringLiteral("statistics/expert/")},
    {Against::Network, QStringLiteral("statistics/network/")},
    {Against::WithUndo, QStringLiteral("statistics/withUndo/")},
}};

// Every value we keep: what a damaged file still holds of them is carried into its successor.
QStringList ourKeys()
{
    QStringList keys{kLocalName, kOpponentName, kTable, kTarget, kDesign, kImported,
                     kRulesCheck, kOpponent, kLanguage, kNetworkAddress, kNetworkName, kNetworkHostPort, kNetworkOpenRouter, kWindowGeometry, kFaceDeck};
    PlayerRecord record;
    for (const auto& entry : kAgainstGroups)
        eachCount(record, [&keys, &entry](const QString& key, int&) { keys.append(entry.second + key); });
    return keys;
}

// Where QSettings keeps Orvane's settings when given no file, known before it reads them.
QString usualFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Orvane/Orvane.conf");
}

// Reading the keys is what makes QSettings parse its file and learn whether it could.
bool readable(QSettings& store)
{
    store.allKeys();
    return store.status() == QSettings::NoError;
}

// A picture's suffix as it may appear in our own file name: letters and digits only.
QString safeSuffix(const QString& file)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    const QString suffix = QFileInfo(file).suffix().toLower();
    return plain.match(suffix).hasMatch() ? suffix : QStringLiteral("img");
}

} // namespace

Settings::Settings() = default;

Settings::Settings(std::unique_ptr<QSettings> store, QString dataDir)
    : m_store(std::move(store)), m_dataDir(std::move(dataDir))
{
}

Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;
Settings::~Settings() = default;

Settings Settings::open(const QString& file)
{
    // Beside a settings file of its own, the copy of the back goes with it.
    const QString dataDir = file.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                           : QFileInfo(file).absolutePath();
    return open(file, dataDir);
}

Settings Settings::open(const QString& file, const QString& dataDir)
{
    const auto make = [&file] {
        return file.isEmpty() ? std::make_unique<QSettings>(QStringLiteral("Orvane"), QStringLiteral("Orvane"))
                              : std::make_unique<QSettings>(file, QSettings::IniFormat);
    };
    QString problem;
    // A huge file would take seconds and hundreds of megabytes to parse, for nothing: it is
    // put aside unread, as a damaged one is.
    const QString onDisk = file.isEmpty() ? usualFile() : file;
    // A pipe would block the start before any window for ever, a device never end: only a
    // regular file is read as settings.
    if (const QString kind = notRegularFile(onDisk); !kind.isEmpty())
        return Settings::unusable(onDisk, kind);
    if (const QFileInfo info(onDisk); info.isFile() && info.size() > kLargestFile) {
        if (const QString aside = setAside(onDisk); !aside.isEmpty())
            problem = QCoreApplication::translate("Settings", "The settings in %1 are far larger than settings ever are; the file was kept as %2, "
                                     "and the defaults are used.")
                          .arg(QDir::toNativeSeparators(onDisk), QDir::toNativeSeparators(aside));
        else
            return Settings::unusable(onDisk);
    }
    std::unique_ptr<QSettings> store = make();
    if (!readable(*store)) {
        const QString path = store->fileName();
        const QString where = QDir::toNativeSeparators(path);
        const bool damaged = store->status() == QSettings::FormatError;
        // The parser reads past a bad line: what it made of ours is still worth having, and
        // load() checks each value on its own.
        QList<std::pair<QString, QVariant>> salvaged;
        if (damaged)
            for (const QString& key : ourKeys())
                if (store->contains(key))
                    salvaged.append({key, store->value(key)});
        store.reset();
        // A damaged file is kept for the player to look at, and a fresh one takes its place.
        if (const QString aside = damaged ? setAside(path) : QString(); !aside.isEmpty()) {
            store = make();
            for (const auto& [key, value] : salvaged)
                store->setValue(key, value);
            store->sync();
            problem = QCoreApplication::translate("Settings", "The settings in %1 could not all be read; the file was kept as %2, and "
                                     "what could still be read is used.")
                          .arg(where, QDir::toNativeSeparators(aside));
        } else {
            Settings settings(std::move(store), dataDir);
            settings.m_problem = unreadable(path);
            // The player knows already that nothing will be remembered.
            settings.m_unsavedTold = true;
            return settings;
        }
    }
    Settings settings(std::move(store), dataDir);
    settings.m_problem = problem;
    return settings;
}

Language Settings::savedLanguage(const QString& file)
{
    const QString onDisk = file.isEmpty() ? usualFile() : file;
    const QFileInfo info(onDisk);
    if (!info.isFile() || info.size() > kLargestFile || !notRegularFile(onDisk).isEmpty())
        return Language::System;
    const QSettings store(onDisk, QSettings::IniFormat);
    const QVariant value = store.value(kLanguage);
    return value.typeId() == QMetaType::QString ? languageFromKey(value.toString().trimmed()) : Language::System;
}

Statistics Settings::statistics() const
{
    Statistics out;
    for (const auto& entry : kAgainstGroups)
        eachCount(out.of(entry.first), [&](const QString& key, int& count) {
            count = readInt(entry.second + key, 0, std::numeric_limits<int>::max(), 1, 0);
        });
    return out;
}

void Settings::saveStatistics(const Statistics& statistics)
{
    if (!m_store)
        return;
    for (const auto& entry : kAgainstGroups)
        eachCount(statistics.of(entry.first), [&](const QString& key, const int& count) {
            m_pending[entry.second + key] = QString::number(count);
        });
    flush();
}

Statistics Settings::addStatistics(const Statistics& added)
{
    if (!m_store)
        return added;
    m_store->sync(); // what another run wrote since is read again
    Statistics total = statistics();
    total.add(added);
    saveStatistics(total);
    return total;
}

QString Settings::savedMatchFile() const
{
    if (!m_store)
        return {};
    // The same rule as the imported back's copy: with a settings file of its own, beside it.
    const bool named = m_store->format() == QSettings::IniFormat;
    return orvane::savedMatchFile(named ? m_store->fileName() : QString(), m_dataDir);
}

QString Settings::unreadable(const QString& path, const QString& why)
{
    const QString where = QDir::toNativeSeparators(path);
    if (why.isEmpty())
        return QCoreApplication::translate("Settings", "The settings in %1 cannot be read; the defaults are used and nothing will be remembered.")
            .arg(where);
    return QCoreApplication::translate("Settings", "The settings in %1 cannot be read (%2); the defaults are used and nothing will be remembered.")
        .arg(where, why);
}

Settings Settings::unusable(const QString& path, const QString& why)
{
    Settings settings;
    settings.m_problem = unreadable(path, why);
    return settings;
}

QString Settings::fileName() const
{
    return m_store ? m_store->fileName() : QString();
}

// Every value goes in as text, the form a file read back gives, so that a read in this run
// (the store caches what it wrote) checks the same thing as a read in the next.
void Settings::write(const QString& key, const QString& value)
{
    if (!m_store)
        return;
    m_pending[key] = value;
    flush();
}

// QSettings writes its file through QSaveFile, which misses a write the disk refuses in the
// flush of its commit and then puts the part that fitted in place of the whole file: on a full
// disk the values stay here, unwritten, until there is room again.
bool Settings::roomToWrite() const
{
    const QFileInfo file(m_store->fileName());
    QStorageInfo disk(file.absolutePath());
    if (!disk.isValid())
        return true; // the folder is not there yet: the write says why
    disk.refresh();
    constexpr qint64 kMargin = 64 * 1024;
    return disk.bytesAvailable() >= file.size() + kMargin;
}

void Settings::flush()
{
    if (!roomToWrite()) {
        if (!std::exchange(m_unsavedTold, true) && m_tellUnsaved)
            m_tellUnsaved(QCoreApplication::translate("Settings", "Your settings cannot be saved: the disk is full."));
        return;
    }
    for (const auto& [key, value] : m_pending)
        m_store->setValue(key, value);
    m_pending.clear();
    m_store->sync(); // on disk at once: a crash later loses nothing chosen before it
    if (m_store->status() == QSettings::NoError || std::exchange(m_unsavedTold, true))
        return;
    if (m_tellUnsaved)
        m_tellUnsaved(QCoreApplication::translate("Settings", "Your settings cannot be saved: %1.").arg(whyUnsaved()));
}

QString Settings::whyUnsaved() const
{
    const QFileInfo file(m_store->fileName());
    if (file.exists())
        return file.isWritable() && !file.isDir()
                   ? QCoreApplication::translate("Settings", "%1 cannot be written").arg(QDir::toNativeSeparators(file.absoluteFilePath()))
                   : QCoreApplication::translate("Settings", "%1 is read-only").arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    // The file is not there yet: its folder, or the nearest one above it that is there, is
    // where the trouble lies.
    QFileInfo folder(file.absolutePath());
    bool missing = false;
    while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != folder.absolutePath()) {
        missing = true;
        folder = QFileInfo(folder.absolutePath());
    }
    const QString where = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.isDir())
        return QCoreApplication::translate("Settings", "%1 is not a folder").arg(where);
    if (!folder.isWritable())
        return QCoreApplication::translate("Settings", "the folder %1 is read-only").arg(where);
    return missing ? QCoreApplication::translate("Settings", "the folder %1 cannot be made")
                         .arg(QDir::toNativeSeparators(file.absolutePath()))
                   : QCoreApplication::translate("Settings", "%1 cannot be written").arg(QDir::toNativeSeparators(file.absoluteFilePath()));
}

QString Settings::readText(const QString& key) const
{
    if (!m_store)
        return {};
    if (const auto waiting = m_pending.find(key); waiting != m_pending.end())
        return waiting->second;
    const QVariant value = m_store->value(key);
    // A hand-edited "a, b" reads as a list, "@Rect(...)" as a rectangle: neither is a name.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

int Settings::readInt(const QString& key, int lo, int hi, int step, int fallback) const
{
    bool ok = false;
    const QString text = readText(key).trimmed();
    const int value = text.toInt(&ok);
    if (!ok || value < lo || value > hi || (value - lo) % step != 0)
        return fallback;
    return value;
}

void Settings::load(Preferences& state) const
{
    MatchSettings& match = state.settings;
    const MatchSettings defaults;
    const auto name = [this](const QString& key, const std::string& fallback) {
        return m_store && (m_pending.count(key) || (m_store->contains(key) && m_store->value(key).typeId() == QMetaType::QString))
                   ? readText(key).toStdString()
                   : fallback;
    };
    // The names a new player starts with are words of the player's language ("You" in English).
    match.localName = name(kLocalName, QCoreApplication::translate("Settings", "You").toStdString());
    match.opponentName = name(kOpponentName, QCoreApplication::translate("Settings", "Computer").toStdString());
    match.tableOption = readInt(kTable, 1, kTables, 1, defaults.tableOption);
    match.target = std::to_string(readInt(kTarget, kLowestTarget, kHighestTarget, kTargetStep, kDefaultTarget));

    state.backDesign = readInt(kDesign, 1, kBackDesignCount, 1, kStartBackDesign);
    state.backFile.clear();
    if (const QString imported = readText(kImported); !imported.isEmpty()) {
        // Only the head of a regular file is read here, and never by the window's thread (a
        // pipe there would block the start for ever); the table reads the picture itself
        // when it draws it.
        if (looksLikeBackPicture(imported))
            state.backFile = imported.toStdString();
        else
            state.backDesign = kStartBackDesign;
    }

    const QString rules = readText(kRulesCheck);
    state.rulesCheck = rules == QLatin1String("true") || rules == QLatin1String("1");
    state.chosenOpponent = readText(kOpponent) == QLatin1String("Expert") ? Opponent::Expert : Opponent::Classic;
}

void Settings::saveMatch(const MatchSettings& match)
{
    write(kLocalName, QString::fromStdString(match.localName));
    write(kOpponentName, QString::fromStdString(match.opponentName));
    write(kTable, QString::number(match.tableOption));
    write(kTarget, QString::fromStdString(match.target));
}

void Settings::saveBack(int design, const std::string& importedFile)
{
    write(kDesign, QString::number(design));
    write(kImported, QString::fromStdString(importedFile));
}

void Settings::saveRulesCheck(bool on)
{
    write(kRulesCheck, on ? QStringLiteral("true") : QStringLiteral("false"));
}

void Settings::saveOpponent(Opponent opponent)
{
    write(kOpponent, opponent == Opponent::Expert ? QStringLiteral("Expert") : QStringLiteral("Classic"));
}

Language Settings::language() const
{
    return languageFromKey(readText(kLanguage).trimmed());
}

void Settings::saveLanguage(Language language)
{
    write(kLanguage, languageKey(language));
}

QString Settings::networkAddress() const
{
    return readText(kNetworkAddress).trimmed();
}

void Settings::setNetworkAddress(const QString& address)
{
    write(kNetworkAddress, address);
}

QString Settings::networkName() const
{
    return readText(kNetworkName);
}

void Settings::setNetworkName(const QString& name)
{
    write(kNetworkName, name);
}

quint16 Settings::networkHostPort() const
{
    return static_cast<quint16>(readInt(kNetworkHostPort, 1, 65535, 1, 0));
}

void Settings::setNetworkHostPort(quint16 port)
{
    write(kNetworkHostPort, QString::number(port));
}

bool Settings::networkOpenRouter() const
{
    const QString on = readText(kNetworkOpenRouter);
    return on == QLatin1String("true") || on == QLatin1String("1");
}

void Settings::setNetworkOpenRouter(bool on)
{
    write(kNetworkOpenRouter, on ? QStringLiteral("true") : QStringLiteral("false"));
}

QString Settings::faceDeck() const
{
    return readText(kFaceDeck).trimmed();
}

void Settings::saveFaceDeck(const QString& folder)
{
    write(kFaceDeck, folder);
}

// Kept as base64 text like every other value; anything that does not decode is no geometry.
QByteArray Settings::windowGeometry() const
{
    const QByteArray text = readText(kWindowGeometry).trimmed().toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

void Settings::saveWindowGeometry(const QByteArray& geometry)
{
    write(kWindowGeometry, QString::fromLatin1(geometry.toBase64()));
}

QString Settings::keepImportedBack(const QString& file)
{
    if (!m_store || m_dataDir.isEmpty() || !QDir().mkpath(m_dataDir))
        return file;
    const QDir dir(m_dataDir);
    // Our own name for the copy, beside the settings file's own name when it has one.
    const QString stem = m_store->format() == QSettings::IniFormat
                             ? QFileInfo(m_store->fileName()).completeBaseName() + QStringLiteral("-imported-back")
                             : QStringLiteral("imported-back");
    const QString copy = dir.filePath(stem + QLatin1Char('.') + safeSuffix(file));
    const QFileInfo source(file);
    if (source.canonicalFilePath() == QFileInfo(copy).canonicalFilePath())
        return copy; // the player picked the copy itself
    const QString part = dir.filePath(stem + QStringLiteral(".part"));
    QFile::remove(part);
    if (!QFile::copy(file, part))
        return file;
    // One copy at a time: the one before, whatever its suffix, goes.
    for (const QString& old : dir.entryList({stem + QStringLiteral(".*")}, QDir::Files))
        if (dir.filePath(old) != part)
            QFile::remove(dir.filePath(old));
    if (!QFile::rename(part, copy)) {
        QFile::remove(part);
        return file;
    }
    return copy;
}

} // namespace orvane
