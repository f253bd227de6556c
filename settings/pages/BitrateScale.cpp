/*
 * Formats a slider position's rate as short decimal text.
 */
#include "BitrateScale.h"

namespace BitrateScale {

QString megabitsText(int position)
{
    QString text = QString::number(rateForPosition(position) / 1048576.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // Position 12 gives "4.00", then "4.", then "4".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

}
