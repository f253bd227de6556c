/*
 * Builds the suite's folder and file paths: user folders come from QStandardPaths, installed ones
 * from the running program's own folder. No path is cached, so each call looks again. Functions
 * that can refuse answer an empty string, which callers must test before they append a name to it.
 */
#include "SuitePaths.h"

#include "SuiteVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace SuitePaths {

QString documentsFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // QDir reads an empty path as the current directory, so the home folder stands in.
    if (docs.isEmpty())
        docs = QDir::homePath();
    return QDir(docs).absolutePath();
}

QString logFolder()
{
    // absolutePath() drops a trailing slash, so the slash is added after it.
    return QDir(QStringLiteral("%1/Kiru/Log/Velor_Zadoz").arg(documentsFolder())).absolutePath()
        + QLatin1Char('/');
}

QString dataLocation()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).absolutePath();
}

bool makePrivateFolder(const QString& path)
{
    // mkpath() also succeeds for a folder that exists, so its mode is tightened too. Parents made
    // on the way keep the default mode.
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString privateTempFolder()
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).absolutePath()
        + QStringLiteral("/kiru-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        // EEXIST means another process made the name after the first lstat(). The second one reads
        // what is there now, and the checks below judge it like any older folder.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return {};
        if (::lstat(native.constData(), &st) != 0)
            return {};
    }
    // Someone may have planted the name before us: never follow a link and
    // never use a folder we do not own.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    // A mode of 0755 leaves 0055 here and is tightened; 0700 leaves 0 and needs no chmod().
    if ((st.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return {};
    return path;
}

QString shareFolder()
{
    const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                           + QStringLiteral("/../share/kiru"));
    // Without an application object the path above rests on an empty program folder, so it is not
    // used.
    if (QCoreApplication::instance() && QFileInfo(beside).isDir())
        return beside;
    return QStringLiteral(SUITE_DATA_DIR);
}

bool isValidLanguageCode(const QString& code)
{
    // The code becomes a folder name, so "/" and "." are kept out: "pt_BR" matches, "../x" does
    // not.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return allowed.match(code).hasMatch();
}

QString languageFolder(const QString& code)
{
    if (!isValidLanguageCode(code))
        return {};
    return shareFolder() + QStringLiteral("/languages/") + code + QLatin1Char('/');
}

QString languageFile(const QString& code, const QString& fileName)
{
    if (!isValidLanguageCode(code) || fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return {};
    const QString user = userLanguagesFolder() + QLatin1Char('/') + code + QLatin1Char('/') + fileName;
    if (QFileInfo(user).isFile())
        return user;
    // This path is not checked, so the file may be absent.
    return languageFolder(code) + fileName;
}

QString userLanguagesFolder()
{
    return dataLocation() + QStringLiteral("/Kiru/languages");
}

QString siblingProgram(const QString& name)
{
    if (name.contains(QLatin1Char('/')))
        return name;
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!appDir.isEmpty()) {
        // The program's own folder comes first. From /opt/k/bin the second candidate is
        // /opt/k/lib/kiru/<name>.
        for (const QString& candidate : {appDir + QLatin1Char('/') + name,
                                         QDir::cleanPath(appDir + QStringLiteral("/../lib/kiru/") + name)}) {
            const QFileInfo info(candidate);
            if (info.isFile() && info.isExecutable())
                return info.absoluteFilePath();
        }
    }
    return name;
}

QString lockFilePath(const QString& name)
{
    // $XDG_RUNTIME_DIR when the session has one; else our private temp
    // folder (never Qt's shared fallback, never the file system root).
    QString folder;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = privateTempFolder();
    if (folder.isEmpty())
        return {};
    // Only the name is built here; the lock file is not created.
    return folder + QStringLiteral("/kiru-") + name + QStringLiteral(".lock");
}

}
