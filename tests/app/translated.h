// A translation loaded as the program loads it, for the length of a scope.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace orvane::testing {

class Translated {
public:
    explicit Translated(const QString& code)
    {
        m_loaded = m_translator.load(QStringLiteral(":/i18n/orvane_") + code);
        QCoreApplication::installTranslator(&m_translator);
    }
    ~Translated() { QCoreApplication::removeTranslator(&m_translator); }
    Translated(const Translated&) = delete;
    Translated& operator=(const Translated&) = delete;
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace orvane::testing
