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

// The folders a module is looked for in, in this order: SUITE_MODULE_DIR of
// the environment when set, the program's own lib/kiru (<program
// folder>/../lib/kiru) and its own folder (a helper in lib/kiru), the build
// tree's lib/kiru (tests and benches of any folder of the build), and the
// installed lib/kiru. Each is an absolute path: a bare name would be searched
// along the run path, which the sanitizers' runtime does not look at.
QStringList folders()
{
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("SUITE_MODULE_DIR");
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment))
        folders << QDir::cleanPath(fromEnvironment);
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        folders << QDir::cleanPath(appDir + QStringLiteral("/../lib/kiru")) << QDir::cleanPath(appDir);
    }
    folders << QStringLiteral(SUITE_BUILD_MODULE_DIR) << QStringLiteral(SUITE_MODULE_DIR);
    folders.removeDuplicates();
    return folders;
}

// dlopen rather than QLibrary: the module's own errors come back as dlerror().
Loaded open(const char* module)
{
    const QString name = fileName(module);
    const QStringList searched = folders();
    for (const QString& folder : searched) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!QFileInfo(path).isFile())
            continue;
        if (void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            return {handle, {}};
        return {nullptr, QStringLiteral("the module %1 cannot be loaded: %2")
                             .arg(path, QString::fromLocal8Bit(::dlerror()))};
    }
    return {nullptr, QStringLiteral("the module %1 is missing (looked in %2)")
                         .arg(name, searched.join(QStringLiteral(", ")))};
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
