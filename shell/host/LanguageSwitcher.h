#pragma once
// Corvik2's translation: "Corvik2_<code>.qm" from the language folder of
// <code>, loaded into one translator that stays installed in the application,
// with Qt's own texts in the same language beside it.

#include "QtOwnTranslation.h"

#include <QString>
#include <QTranslator>

class LanguageSwitcher
{
public:
    LanguageSwitcher();
    ~LanguageSwitcher();
    LanguageSwitcher(const LanguageSwitcher&) = delete;
    LanguageSwitcher& operator=(const LanguageSwitcher&) = delete;

    // Loads the translation of `code` and (re)installs the translator, which
    // makes Qt post LanguageChange to every widget. A code that is not a plain
    // language code (letters, digits, "_", "-") or a missing file leaves the
    // translator empty: texts then show in the program's own language.
    // Answers whether a translation was loaded.
    bool load(const QString& code);

    // "<folder of code>/Corvik2_<code>.qm"; empty for an unusable code.
    static QString translationFile(const QString& code);

    // Replaces the installed languages folder (…/share/kiru/languages) for
    // tests, whose programs do not sit beside an installed tree. Empty
    // restores the default.
    static void setLanguagesRoot(const QString& root);

private:
    QTranslator m_translator;
    QtOwnTranslation m_qt;
};
