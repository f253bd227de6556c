#pragma once

#include <QString>
#include <QStringList>

// Starts other programs. The default starts them for real with
// QProcess::startDetached; tests install one that records the calls.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // The launcher in force; never null.
    static ProgramLauncher* instance();
    // Installs `launcher` (not owned); null restores the real one.
    static void setInstance(ProgramLauncher* launcher);
};
