/*
 * Finds a program's .qm file for a language code and puts it in force through one translator,
 * which is taken out and put back at each load. The file in the user's folder wins over the
 * installed one. Qt's own texts are loaded for the same code.
 */
#include "ProgramTranslator.h"

#include "SuitePaths.h"

#include <QCoreApplication>
#include <QFileInfo>

ProgramTranslator::ProgramTranslator(const QString& prefix)
    : m_prefix(prefix)
{
}

ProgramTranslator::~ProgramTranslator()
{
    QCoreApplication::removeTranslator(&m_translator);
}

QStringList ProgramTranslator::candidateFiles(const QString& code) const
{
    if (!SuitePaths::isValidLanguageCode(code))
        return {};
    const QString file = m_prefix + code + QStringLiteral(".qm");
    // With the prefix "Miniband_" and the code "ru_RU", both paths end in Miniband_ru_RU.qm.
    // languageFolder() has to end with a slash, because the name is appended to it directly.
    return {SuitePaths::userLanguagesFolder() + QLatin1Char('/') + code + QLatin1Char('/') + file,
            SuitePaths::languageFolder(code) + file};
}

bool ProgramTranslator::load(const QString& code)
{
    // An empty translator is still listed once installed: take it out first.
    QCoreApplication::removeTranslator(&m_translator);
    bool loaded = false;
    for (const QString& file : candidateFiles(code)) {
        if (QFileInfo::exists(file) && m_translator.load(file)) {
            loaded = true;
            break;
        }
    }
    if (!loaded)
        (void)m_translator.load(QString()); // empties it
    QCoreApplication::installTranslator(&m_translator);
    m_qt.load(code);
    return loaded;
}
