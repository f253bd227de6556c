/*
 * Keeps one translator for Qt's texts installed and swaps its content at each load. A failed load
 * empties it, so the previous language does not linger.
 */
#include "QtOwnTranslation.h"

#include "SuitePaths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

QtOwnTranslation::~QtOwnTranslation()
{
    QCoreApplication::removeTranslator(&m_translator);
}

bool QtOwnTranslation::load(const QString& code)
{
    // Taken out first, because a translator installed twice is listed twice.
    QCoreApplication::removeTranslator(&m_translator);
    // "zh_TW" finds qtbase_zh_TW.qm, "ru_RU" falls back to qtbase_ru.qm.
    bool loaded = SuitePaths::isValidLanguageCode(code)
                  && m_translator.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded)
        (void)m_translator.load(QString());
    QCoreApplication::installTranslator(&m_translator);
    return loaded;
}
