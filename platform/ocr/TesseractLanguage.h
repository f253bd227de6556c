#pragma once

#include <QLocale>
#include <QString>

// Name of Tesseract's language data for a locale ("eng", "deu", "chi_sim"),
// or an empty string for a language without a three-letter code.
QString tesseractLanguageFor(const QLocale& locale);
