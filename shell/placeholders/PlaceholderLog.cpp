/*
 * Keeps one process-wide list of event texts in the order they were recorded, until clear()
 * empties it.
 */
#include "PlaceholderLog.h"

namespace PlaceholderLog {
namespace {
QStringList& log()
{
    static QStringList events;
    return events;
}
}

void record(const QString& event)
{
    log().append(event);
}

QStringList events()
{
    return log();
}

void clear()
{
    log().clear();
}
}
