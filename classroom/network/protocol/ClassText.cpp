/*
 * Joins the class text and cuts its end to 200 units, or to 199 when a surrogate pair would
 * straddle the cut.
 */
#include "ClassText.h"

#include "ClassProtocol.h"

namespace ClassText {

QString make(const QString& subject, const QString& teacherName)
{
    QString text = subject + QLatin1String(MAGIC_SPILIT) + teacherName;
    if (text.size() <= MaxUnits)
        return text;
    int keep = MaxUnits;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    text.truncate(keep);
    return text;
}

} // namespace ClassText
