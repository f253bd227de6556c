/*
 * Builds a socket file path from a server name, or an empty string that makes
 * LocalServer::listen() fail.
 */
#include "ServiceAddress.h"

#include "SuitePaths.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace KiruTrellis {

QString socketPathFor(const QString& serverName)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]+$"));
    // Slashes are outside the pattern, so a name cannot lead out of the folder.
    if (!plain.match(serverName).hasMatch() || serverName.startsWith(QLatin1Char('.')))
        return QString();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = SuitePaths::privateTempFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/kiru-") + serverName;
}

}
