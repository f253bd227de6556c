/*
 * Starts programs through QProcess unless setInstance() has put another launcher in its place.
 */
#include "ProgramLauncher.h"

#include <QProcess>

namespace {
class ProcessLauncher final : public ProgramLauncher
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

ProcessLauncher g_processLauncher;
ProgramLauncher* g_launcher = nullptr;
}

ProgramLauncher* ProgramLauncher::instance()
{
    return g_launcher ? g_launcher : &g_processLauncher;
}

void ProgramLauncher::setInstance(ProgramLauncher* launcher)
{
    // Only the pointer is kept, so `launcher` must stay alive until it is replaced.
    g_launcher = launcher;
}
