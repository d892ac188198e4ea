// Choosing the window's language from the desktop or the menu, and loading its translations.
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace orvane {

namespace {

// The language a locale name or a LANGUAGE entry names ("fr_FR.UTF-8", "de", "C"); nothing
// when it is none of ours.
std::optional<Language> named(const QString& name)
{
    const QString code = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (code == QLatin1String("fr"))
        return Language::French;
    if (code == QLatin1String("de"))
        return Language::German;
    if (code == QLatin1String("en") || code == QLatin1String("C") || code == QLatin1String("POSIX"))
        return Language::English;
    return std::nullopt;
}

QString code(Language language)
{
    switch (language) {
    case Language::French:
        return QStringLiteral("fr");
    case Language::German:
        return QStringLiteral("de");
    default:
        return QStringLiteral("en");
    }
}

} // namespace

QString languageKey(Language language)
{
    return language == Language::System ? QStringLiteral("system") : code(language);
}

Language languageFromKey(const QString& key)
{
    for (Language l : {Language::English, Language::French, Language::German})
        if (key == languageKey(l))
            return l;
    return Language::System;
}

Language desktopLanguage(const std::function<QString(const char*)>& variable)
{
    // LANGUAGE is a list of preferences: the first we speak wins. English in it counts too,
    // so "en:fr" stays English.
    for (const QString& entry : variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const auto language = named(entry))
            return *language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = variable(name);
        if (!value.isEmpty())
            return named(value).value_or(Language::English);
    }
    return Language::English;
}

Language effectiveLanguage(Language chosen, const std::function<QString(const char*)>& variable)
{
    return chosen == Language::System ? desktopLanguage(variable) : chosen;
}

bool installTranslations(QCoreApplication& app, Language language)
{
    if (language == Language::English || language == Language::System)
        return true;
    const QLocale locale(code(language));
    auto* own = new QTranslator(&app);
    const bool ownLoaded = own->load(QStringLiteral(":/i18n/orvane_") + code(language));
    if (ownLoaded)
        QCoreApplication::installTranslator(own);
    // Qt's own words: the buttons of message boxes and file dialogs.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    QLocale::setDefault(locale);
    return ownLoaded;
}

} // namespace orvane
