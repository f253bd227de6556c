/*
 * Makes itself the ProgramLauncher instance while it lives, so launches through that instance are
 * listed in calls and start nothing.
 */
#pragma once
// A program launcher that records what would have been started.

#include "ProgramLauncher.h"

#include <QList>
#include <QPair>

class RecordingLauncher : public ProgramLauncher
{
public:
    RecordingLauncher() { ProgramLauncher::setInstance(this); }
    ~RecordingLauncher() override { ProgramLauncher::setInstance(nullptr); }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        calls.append({program, arguments});
        return succeed;
    }

    QList<QPair<QString, QStringList>> calls;
    // False makes startDetached() report failure; the call is still recorded.
    bool succeed = true;
};
