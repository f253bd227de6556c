#pragma once
// A test that cannot run for want of something the machine lacks (a network
// or user namespace, a program scripts/deps.sh installs, root's rights)
// skips, saying what is missing. Under CI (CI=true, as .ci/run sets it) the
// same want fails the test with that reason: a skip counts as a pass, and a
// CI run must not pass by skipping.

#include <QByteArray>
#include <QString>
#include <QTest>

namespace Prerequisite {

inline bool underCi()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

// KIRU_TEST_NO_NAMESPACES=1 plays a machine that allows no network, user or
// mount namespaces and no mounts: the tests that need them take their
// missing-prerequisite path, so that path can be tried where they work.
inline bool namespacesRefused()
{
    return qEnvironmentVariableIntValue("KIRU_TEST_NO_NAMESPACES") == 1;
}

} // namespace Prerequisite

// Skips the current test function (or, in initTestCase, the whole test) with
// `reason`; fails it with the same reason under CI. `reason` is a QString or
// a string literal.
#define SUITE_SKIP_MISSING(reason)                                                                         \
    do {                                                                                                       \
        const QByteArray suiteMissing_ = QString(reason).toUtf8();                                             \
        if (Prerequisite::underCi())                                                                           \
            QFAIL(("CI=true, so this may not skip: " + suiteMissing_).constData());                            \
        QSKIP(suiteMissing_.constData());                                                                      \
    } while (false)
