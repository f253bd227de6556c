#pragma once
// The translation of a small sibling program (Tunewell, Miniband, Freshet):
// "<prefix><code>.qm" from the per-user languages folder
// ("<data location>/Kiru/languages/<code>/", where installed language packs
// go), else from the installed one ("<prefix>/share/kiru/languages/<code>/"),
// loaded into one translator that stays installed in the application, with
// Qt's own texts in the same language beside it.

#include "QtOwnTranslation.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

class ProgramTranslator
{
public:
    // `prefix` is the program's file prefix: "Tunewell_", "Miniband_", "VelorUpdater_".
    explicit ProgramTranslator(const QString& prefix);
    ~ProgramTranslator();
    ProgramTranslator(const ProgramTranslator&) = delete;
    ProgramTranslator& operator=(const ProgramTranslator&) = delete;

    // Loads the translation of `code` and (re)installs the translator, even
    // when nothing could be loaded (the texts then show in the program's own
    // language); installing makes Qt post LanguageChange to every widget.
    // Answers whether a translation was loaded.
    bool load(const QString& code);

    // The files tried for `code`, in order; empty for a code that is not a
    // plain language code (letters, digits, "_", "-").
    QStringList candidateFiles(const QString& code) const;

private:
    QString m_prefix;
    QTranslator m_translator;
    QtOwnTranslation m_qt;
};
