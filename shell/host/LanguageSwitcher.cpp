#include "LanguageSwitcher.h"

#include "SuitePaths.h"

#include <QCoreApplication>

namespace {
QString& languagesRoot()
{
    static QString root;
    return root;
}
}

LanguageSwitcher::LanguageSwitcher() = default;

LanguageSwitcher::~LanguageSwitcher()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void LanguageSwitcher::setLanguagesRoot(const QString& root)
{
    languagesRoot() = root;
}

QString LanguageSwitcher::translationFile(const QString& code)
{
    if (!SuitePaths::isValidLanguageCode(code))
        return {};
    const QString file = QStringLiteral("Corvik2_") + code + QStringLiteral(".qm");
    if (languagesRoot().isEmpty())
        return SuitePaths::languageFile(code, file);
    return languagesRoot() + QLatin1Char('/') + code + QLatin1Char('/') + file;
}

bool LanguageSwitcher::load(const QString& code)
{
    // Removing a translator that is not installed is harmless; an empty one
    // is still listed by installTranslator, so always take it out first.
    QCoreApplication::removeTranslator(&m_translator);
    const QString file = translationFile(code);
    // A failed load leaves the translator empty (load() clears it first).
    bool loaded = !file.isEmpty() && m_translator.load(file);
    if (!loaded)
        (void)m_translator.load(QString());
    QCoreApplication::installTranslator(&m_translator);
    m_qt.load(code);
    return loaded;
}
