/*
 * Builds names from text alone, without looking at the disk: compose() calls suffix() for the
 * stamp but takes the extension as given, so a format name must go through imageExtension() first.
 */
#include "MediaFileNames.h"

#include <QLocale>

namespace MediaFileNames {

QString suffix(int style, const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    const QString time = when.time().toString(QStringLiteral("hhmmss"));
    switch (style) {
    case MonthNameDayYear:
        return locale.toString(when.date(), QStringLiteral("MMM-dd-yy")) + QLatin1Char('_') + time;
    case DayMonthNameYear:
        return locale.toString(when.date(), QStringLiteral("dd-MMM-yy")) + QLatin1Char('_') + time;
    // Unknown styles land here too; 5 March 2024 at 14:07:09 gives 03-05-24_140709.
    default:
        return when.date().toString(QStringLiteral("MM-dd-yy")) + QLatin1Char('_') + time;
    }
}

QString imageExtension(const QString& format)
{
    const QString lower = format.trimmed().toLower();
    if (lower.isEmpty() || lower == QLatin1String("jpeg"))
        return QStringLiteral("jpg");
    if (lower == QLatin1String("tif"))
        return QStringLiteral("tiff");
    // Other names pass unchecked, trimmed and in lower case: " PNG " gives "png".
    return lower;
}

QString compose(const QString& prefix, int style, const QDateTime& when, const QString& extension)
{
    // The stamp ends at whole seconds, so equal arguments within one second give equal names.
    return prefix + suffix(style, when) + QLatin1Char('.') + extension;
}

}
