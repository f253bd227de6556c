#pragma once
// Cases about refused access (an unreadable file, a read-only folder) mean
// nothing as root, whose rights pass every permission check, and CI runs as
// root. Run as root, such a case runs itself again in a child process of the
// same test program as the unprivileged user nobody (through setpriv), with
// HOME, the XDG folders and TMPDIR in a fresh folder nobody owns, and passes
// or fails with the child. Where that cannot be done the case skips, and
// fails under CI (Prerequisite.h).
//
//   void refusedCase()
//   {
//       SUITE_RUN_UNPRIVILEGED();   // as root: the child's verdict, then return
//       ... the case itself ...
//   }

#include "Prerequisite.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace Unprivileged {

inline constexpr uid_t NobodyId = 65534;

struct Outcome
{
    enum Kind { Passed, Failed, Impossible } kind = Impossible;
    QString text; // what went wrong; the child's output when it failed
};

// Every folder on the way to `path` must let nobody through, and the file
// itself run.
inline QString unreachablePart(const QString& path)
{
    if (!QFileInfo(path).permission(QFileDevice::ExeOther))
        return path;
    for (QDir dir = QFileInfo(path).absoluteDir(); !dir.isRoot(); dir.cdUp()) {
        if (!QFileInfo(dir.absolutePath()).permission(QFileDevice::ExeOther))
            return dir.absolutePath();
    }
    return {};
}

// Runs test function `function` of this program as nobody; see above.
inline Outcome rerun(const char* function, int timeoutMs = 300000)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return {Outcome::Impossible, QStringLiteral("setpriv (util-linux) is not installed")};
    const QString program = QCoreApplication::applicationFilePath();
    const QString blocked = unreachablePart(program);
    if (!blocked.isEmpty())
        return {Outcome::Impossible, QStringLiteral("the unprivileged user cannot reach %1").arg(blocked)};

    // /tmp, not TMPDIR: the test's own scratch folder may be closed to others.
    QTemporaryDir scratch(QStringLiteral("/tmp/kiru-unprivileged-XXXXXX"));
    if (!scratch.isValid())
        return {Outcome::Impossible, QStringLiteral("no scratch folder in /tmp")};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},        {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"}, {"XDG_RUNTIME_DIR", "runtime"}, {"TMPDIR", "tmp"}};
    QStringList owned{scratch.path()};
    for (const auto& [variable, name] : folders) {
        const QString folder = scratch.filePath(QString::fromLatin1(name));
        if (!QDir().mkpath(folder))
            return {Outcome::Impossible, QStringLiteral("cannot make %1").arg(folder)};
        env.insert(QString::fromLatin1(variable), folder);
        owned << folder;
    }
    for (const QString& folder : owned) {
        if (::chown(QFile::encodeName(folder).constData(), NobodyId, NobodyId) != 0
            || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner))
            return {Outcome::Impossible, QStringLiteral("cannot hand %1 to the unprivileged user").arg(folder)};
    }

    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(scratch.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=%1").arg(NobodyId), QStringLiteral("--regid=%1").arg(NobodyId),
                          QStringLiteral("--clear-groups"), program, QString::fromLatin1(function)});
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        return {Outcome::Failed, QStringLiteral("the unprivileged run did not end:\n")
                                     + QString::fromLocal8Bit(child.readAll())};
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    // Qt Test's plain output: "PASS   : Class::function()" once per row, no
    // "SKIP" or "FAIL!" line, and exit code 0.
    const QString name = QStringLiteral("::") + QString::fromLatin1(function) + QLatin1Char('(');
    bool sawPass = false;
    bool sawOther = false;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (!line.contains(name))
            continue;
        if (line.startsWith(QStringLiteral("PASS   :")))
            sawPass = true;
        else if (line.startsWith(QStringLiteral("SKIP   :")) || line.startsWith(QStringLiteral("FAIL!  :")))
            sawOther = true;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !sawPass || sawOther)
        return {Outcome::Failed, QStringLiteral("as the unprivileged user:\n") + output};
    return {Outcome::Passed, {}};
}

} // namespace Unprivileged

// As root: runs the current test function as nobody and returns with its
// verdict. Otherwise does nothing and the case goes on.
#define SUITE_RUN_UNPRIVILEGED()                                                                              \
    do {                                                                                                       \
        if (::geteuid() == 0) {                                                                                \
            const Unprivileged::Outcome suiteOutcome_ = Unprivileged::rerun(QTest::currentTestFunction());    \
            if (suiteOutcome_.kind == Unprivileged::Outcome::Impossible)                                       \
                SUITE_SKIP_MISSING(QStringLiteral("root cannot test refused access, and ") + suiteOutcome_.text); \
            QVERIFY2(suiteOutcome_.kind == Unprivileged::Outcome::Passed, qPrintable(suiteOutcome_.text));     \
            return;                                                                                            \
        }                                                                                                      \
    } while (false)
