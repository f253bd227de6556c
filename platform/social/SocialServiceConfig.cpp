/*
 * Looks up values in one INI file that is opened on first use and then kept in g_settings, which
 * the lookups share under g_mutex. reload() drops that object, so the next lookup works out the
 * path again and opens whichever file is then in force.
 */
#include "SocialServiceConfig.h"

#include "SuitePaths.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

#include <memory>

namespace {
QMutex g_mutex;
std::unique_ptr<QSettings> g_settings;

// Callers hold g_mutex while they use the returned reference, since reload() destroys the object
// behind it.
QSettings& settings()
{
    if (!g_settings)
        g_settings = std::make_unique<QSettings>(SocialServiceConfig::path(), QSettings::IniFormat);
    return *g_settings;
}
}

namespace SocialServiceConfig {

QString path()
{
    const QString fromEnv = qEnvironmentVariable("KIRU_SOCIAL_CONFIG");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString system = QStringLiteral("/etc/kiru/online-services.ini");
    if (QFileInfo::exists(system))
        return system;
    return SuitePaths::shareFolder() + QStringLiteral("/online-services.ini");
}

QString credential(const char* name)
{
    QMutexLocker lock(&g_mutex);
    return settings().value(QStringLiteral("credentials/") + QLatin1String(name)).toString().trimmed();
}

QString serviceValue(const QString& serviceName, const QString& key)
{
    QMutexLocker lock(&g_mutex);
    return settings().value(serviceName + QLatin1Char('/') + key).toString().trimmed();
}

void reload()
{
    QMutexLocker lock(&g_mutex);
    g_settings.reset();
}

}
