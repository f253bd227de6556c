#pragma once
// What the placeholder modules share: a labelled stand-in page and the record
// of what they were asked.

#include "ModulePattern.h"
#include "PlaceholderLog.h"

#include <QLabel>

namespace PlaceholderSupport {
// A plain labelled widget stands in for each module's page.
inline QWidget* makePage(const QString& module, QWidget* parent)
{
    auto* page = new QLabel(module, parent);
    page->setAlignment(Qt::AlignCenter);
    page->setStyleSheet(QStringLiteral("color: rgb(160, 160, 160);"));
    return page;
}

inline void note(const char* what, const char* module)
{
    PlaceholderLog::record(QString::fromLatin1(what) + QLatin1Char(' ') + QString::fromLatin1(module));
}

template <class Impl>
Impl* acquireRecorded(const char* module)
{
    note("acquire", module);
    return ModuleInstance<Impl>::acquire();
}
}
