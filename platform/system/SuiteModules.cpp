#include "SuiteModules.h"

#include "SuiteVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <dlfcn.h>

namespace SuiteModules {
namespace {

struct Loaded
{
    void* handle = nullptr;
    QString error;
};

// dlopen rather than QLibrary: a bare name is then searched along this
// program's run path (the build tree's lib/kiru), not along Qt's.
Loaded open(const char* module)
{
    const QString name = fileName(module);
    QStringList candidates;
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        // Beside a program in bin/, and beside a helper in lib/kiru itself.
        candidates << QDir::cleanPath(appDir + QStringLiteral("/../lib/kiru/") + name)
                   << QDir::cleanPath(appDir + QLatin1Char('/') + name);
    }
    candidates << QStringLiteral(SUITE_MODULE_DIR "/") + name;
    QStringList failures;
    for (const QString& path : std::as_const(candidates)) {
        if (!QFileInfo(path).isFile())
            continue;
        if (void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            return {handle, {}};
        failures << QString::fromLocal8Bit(::dlerror());
    }
    if (void* handle = ::dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL))
        return {handle, {}};
    failures << QString::fromLocal8Bit(::dlerror());
    return {nullptr, QStringLiteral("the module %1 cannot be loaded (looked in %2 and the run path): %3")
                         .arg(name, candidates.join(QStringLiteral(", ")), failures.join(QStringLiteral("; ")))};
}

}

QString fileName(const char* module)
{
    return QStringLiteral("libkiru_%1.so").arg(QLatin1String(module));
}

Entry resolve(const char* module, const char* symbol)
{
    static QMutex mutex;
    static QHash<QByteArray, Loaded> loaded;
    QMutexLocker locker(&mutex);
    const QByteArray key(module);
    auto it = loaded.find(key);
    if (it == loaded.end())
        it = loaded.insert(key, open(module));
    if (!it->handle)
        return {nullptr, it->error};
    ::dlerror();
    void* function = ::dlsym(it->handle, symbol);
    if (!function)
        return {nullptr, QStringLiteral("the module %1 has no %2").arg(fileName(module), QLatin1String(symbol))};
    return {function, {}};
}

}
