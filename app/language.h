// The language the window speaks: the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) or the
// one chosen in the menu, and the translators that make Qt speak it.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QCoreApplication;

namespace orvane {

enum class Language { System, English, French, German };

// How a choice is kept in the settings ("system", "en", "fr", "de"), and read back: anything
// else reads as System.
QString languageKey(Language language);
Language languageFromKey(const QString& key);

// The language the desktop asks for, from the environment as `variable` reads it: the first
// of LANGUAGE's list that we speak, else LC_ALL, LC_MESSAGES, LANG in that order (the first
// one set decides). English when none names French or German.
Language desktopLanguage(const std::function<QString(const char*)>& variable);

// The language a choice comes to: System is the desktop's.
Language effectiveLanguage(Language chosen, const std::function<QString(const char*)>& variable);

// Makes the application speak `language`: Orvane's own translation and Qt's (its dialog
// buttons). English needs none. False when a translation could not be loaded (the texts stay
// English).
bool installTranslations(QCoreApplication& app, Language language);

} // namespace orvane
