#pragma once
// Puts a test process into a network namespace of its own, so multicast and
// SSDP traffic never leaves it: only a loopback interface, up, with
// multicast on and a route for 224.0.0.0/4. Call enter() before any thread
// exists, e.g. from the test class's static initMain() (Qt Test calls it
// before making the application). As root it needs CAP_SYS_ADMIN; otherwise
// it uses a user namespace. Tests skip, saying why, when problem() is not
// empty, and fail under CI (SUITE_SKIP_MISSING, Prerequisite.h).
// KIRU_TEST_NO_NETNS=1 or KIRU_TEST_NO_NAMESPACES=1 turns it off, as on a
// machine that allows no namespaces.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace PrivateNetwork {

inline QString& problemText()
{
    static QString text = QStringLiteral("PrivateNetwork::enter() was not called");
    return text;
}

// Why the process is not in a private network namespace; empty when it is.
inline QString problem()
{
    return problemText();
}

namespace detail {
inline bool writeFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Runs a program found on PATH (or in /usr/sbin, /sbin); true on exit 0.
inline bool run(std::initializer_list<const char*> words)
{
    QList<QByteArray> storage;
    for (const char* w : words)
        storage << QByteArray(w);
    QList<char*> argv;
    for (QByteArray& w : storage)
        argv << w.data();
    argv << nullptr;
    for (const char* dir : {"", "/usr/sbin/", "/sbin/"}) {
        QByteArray program = QByteArray(dir) + storage.first();
        argv[0] = program.data();
        pid_t pid = 0;
        if (::posix_spawnp(&pid, program.constData(), nullptr, nullptr, argv.data(), environ) != 0)
            continue;
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            return WEXITSTATUS(status) == 0;
        return false;
    }
    return false;
}
} // namespace detail

inline void enter()
{
    QString& problem = problemText();
    if (qEnvironmentVariableIntValue("KIRU_TEST_NO_NETNS") == 1) {
        problem = QStringLiteral("KIRU_TEST_NO_NETNS=1");
        return;
    }
    // The same switch as Prerequisite::namespacesRefused() (benches use this
    // header without Qt Test).
    if (qEnvironmentVariableIntValue("KIRU_TEST_NO_NAMESPACES") == 1) {
        problem = QStringLiteral("KIRU_TEST_NO_NAMESPACES=1");
        return;
    }
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    bool viaUserNamespace = false;
    if (::unshare(CLONE_NEWNET) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
            problem = QStringLiteral("cannot create a network namespace (unshare: %1)")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        viaUserNamespace = true;
    }
    if (viaUserNamespace) {
        // Root inside the namespace, ourselves outside.
        detail::writeFile("/proc/self/setgroups", "deny");
        if (!detail::writeFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1")
            || !detail::writeFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
            problem = QStringLiteral("cannot map the user into the new user namespace");
            return;
        }
    }
    if (!detail::run({"ip", "link", "set", "lo", "up"}) || !detail::run({"ip", "link", "set", "lo", "multicast", "on"})
        || !detail::run({"ip", "route", "add", "224.0.0.0/4", "dev", "lo"})) {
        problem = QStringLiteral("cannot set up the loopback interface with ip (iproute2)");
        return;
    }
    problem.clear();
}

} // namespace PrivateNetwork
