#include "PadlensAddress.h"

#include <QHostAddress>
#include <QStringList>

namespace PadlensAddress {

QString canonical(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return {};
    quint32 value = 0;
    for (const QString& part : parts) {
        // split() keeps empty parts, so "1.2.3." also has four of them and is refused here.
        if (part.isEmpty() || part.size() > 3)
            return {};
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        }
        const uint octet = part.toUInt();
        if (octet > 255)
            return {};
        value = (value << 8) | octet;
    }
    const quint32 first = value >> 24;
    // "This network", multicast, and the reserved block with the broadcast.
    if (first == 0 || first >= 224)
        return {};
    return QHostAddress(value).toString();
}

}
