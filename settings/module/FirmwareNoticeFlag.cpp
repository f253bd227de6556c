/*
 * Keeps one boolean in an ini file and goes to the file on each call, so nothing is cached.
 * Reading uses QSettings, while writing lays down the whole file by hand, which leaves just that
 * one key in it.
 */
#include "FirmwareNoticeFlag.h"

#include "SuitePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {
const char* const Key = "IsShowFwUpdate";
}

FirmwareNoticeFlag::FirmwareNoticeFlag()
    : m_path(SuitePaths::dataLocation() + QStringLiteral("/Kiru/KiruVision 4/setting.ini"))
{
}

FirmwareNoticeFlag::FirmwareNoticeFlag(const QString& path) : m_path(path)
{
}

bool FirmwareNoticeFlag::makeFolder() const
{
    return QDir().mkpath(QFileInfo(m_path).absolutePath());
}

bool FirmwareNoticeFlag::read() const
{
    // The result does not matter here: without the folder there is no file, which reads as true.
    makeFolder();
    if (!QFileInfo::exists(m_path))
        return true;
    const QSettings settings(m_path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return true;
    const QString value = settings.value(QLatin1String(Key)).toString().trimmed().toLower();
    if (value == QLatin1String("false") || value == QLatin1String("0"))
        return false;
    // "true", "1", and anything that is no boolean at all: shown.
    return true;
}

bool FirmwareNoticeFlag::write(bool show) const
{
    if (!makeFolder())
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // QSettings looks for a key without a group in the General section, so read finds it there.
    file.write("[General]\n");
    file.write(QByteArray(Key) + (show ? "=true\n" : "=false\n"));
    // commit also reports a failure of the writes above, so they need no checks of their own.
    return file.commit();
}
