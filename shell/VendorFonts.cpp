/*
 * Adds one Qt font substitution per listed family, used when that family is missing.
 */
#include "VendorFonts.h"

#include <QFont>

void mapVendorFonts()
{
    for (const char* family : {"Microsoft Sans Serif", "MS Sans Serif", "PMingLiU"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("DejaVu Sans"));
}
