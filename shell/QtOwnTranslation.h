#pragma once
// Qt's own texts (the file chooser, standard buttons, the context menu of an
// edit field) in the suite's language: Qt's "qtbase_<language>.qm" from Qt's
// translations folder (Debian's qt6-translations-l10n), in one translator
// that stays installed. Each program loads it beside its own translation.

#include <QString>
#include <QTranslator>

class QtOwnTranslation
{
public:
    QtOwnTranslation() = default;
    ~QtOwnTranslation();
    QtOwnTranslation(const QtOwnTranslation&) = delete;
    QtOwnTranslation& operator=(const QtOwnTranslation&) = delete;

    // Loads Qt's translation for the language code ("ru_RU", "zh_TW") and
    // (re)installs the translator; without one (English, or the package not
    // installed) it stays empty and Qt speaks English. Answers whether one was
    // loaded.
    bool load(const QString& code);

private:
    QTranslator m_translator;
};
