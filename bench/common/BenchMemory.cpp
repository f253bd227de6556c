/*
 * Picks single figures for the running process out of the text of /proc/self/status, and restarts
 * the peak by a write to /proc/self/clear_refs.
 */
#include "BenchMemory.h"

#include <QFile>

namespace BenchSupport {

qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The name is cut off and the first word after it taken: "VmRSS:  1234 kB" gives 1234.
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

}
