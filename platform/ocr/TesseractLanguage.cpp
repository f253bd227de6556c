#include "TesseractLanguage.h"

QString tesseractLanguageFor(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return QStringLiteral("eng");
    // Tesseract names Chinese data by script rather than by the plain code.
    if (language == QLocale::Chinese) {
        const bool traditional = locale.script() == QLocale::TraditionalHanScript
            || (locale.script() == QLocale::AnyScript
                && (locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong
                    || locale.territory() == QLocale::Macau));
        return traditional ? QStringLiteral("chi_tra") : QStringLiteral("chi_sim");
    }
    // Tesseract's data files are named by the ISO 639-2/T codes ("deu", "fra").
    return QLocale::languageToCode(language, QLocale::ISO639Part2T);
}
