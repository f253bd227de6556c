#pragma once
// How the suite names captured images and recorded videos: prefix, date and
// time in the chosen suffix style, "." and the extension. The broker forms
// the real names with it; the options dialog shows its examples with it, so
// an example and the name a capture then gets never differ.

#include <QDateTime>
#include <QString>

namespace MediaFileNames {

// Suffix styles as stored with the capture and recording settings.
enum SuffixStyle {
    MonthDayYear = 0,      // "MM-dd-yy_hhmmss"
    MonthNameDayYear = 1,  // "MMM-dd-yy_hhmmss", month abbreviated in the system locale
    DayMonthNameYear = 2,  // "dd-MMM-yy_hhmmss"
};

// Date and time part of a name; styles other than 1 and 2 give style 0.
QString suffix(int style, const QDateTime& when);

// File extension of a stored image format name: "jpg", "tiff", "png", "bmp"
// ("jpeg" and an empty name give "jpg", "tif" gives "tiff").
QString imageExtension(const QString& format);

// prefix + suffix(style, when) + "." + extension
QString compose(const QString& prefix, int style, const QDateTime& when, const QString& extension);

}
