/*
 * Keeps a numbered camera list in an INI file: a total, one group per entry counted from 1, and a
 * separate group for the camera recorded last. entries() is the common reader on which both
 * address queries and recordCamera() build. Every operation makes its own QSettings, so the object
 * holds only the path and no cached entries. Addresses are compared in canonical form, cameras by
 * their mac text.
 */
#include "PadlensSettingFile.h"

#include "PadlensAddress.h"
#include "SuitePaths.h"

#include <QSettings>

namespace {
const QString FavouriteGroup = QStringLiteral("FavoritePadlens");
const QString CurrentGroup = QStringLiteral("Current_Padlens");

QString entryGroup(int n)
{
    return QStringLiteral("Padlens_%1").arg(n);
}

int storedTotal(QSettings& settings)
{
    // A missing total, one that is no number and a negative one all count as 0, which makes the
    // list empty.
    bool ok = false;
    const int total = settings.value(FavouriteGroup + QStringLiteral("/Total"), 0).toInt(&ok);
    return ok && total > 0 ? total : 0;
}
}

PadlensSettingFile::PadlensSettingFile()
    : m_path(SuitePaths::dataLocation() + QStringLiteral("/Kiru/PadlensSetting.ini"))
{
}

PadlensSettingFile::PadlensSettingFile(const QString& path)
    : m_path(path)
{
}

QList<PadlensSettingFile::Entry> PadlensSettingFile::entries() const
{
    QSettings settings(m_path, QSettings::IniFormat);
    const int total = storedTotal(settings);
    // Taken before any beginGroup(), because childGroups() answers relative to the current group.
    const QStringList groups = settings.childGroups();
    QList<Entry> result;
    for (int n = 1; n <= total; ++n) {
        const QString group = entryGroup(n);
        // With a total of 5 and only groups 1, 2 and 4 in the file, the result is entries 1 and 2.
        if (!groups.contains(group))
            break;
        settings.beginGroup(group);
        result.append({settings.value(QStringLiteral("Name")).toString(),
                       settings.value(QStringLiteral("IP")).toString(),
                       settings.value(QStringLiteral("PadlensMac")).toString()});
        settings.endGroup();
    }
    return result;
}

QStringList PadlensSettingFile::favouriteAddresses() const
{
    QStringList addresses;
    for (const Entry& entry : entries()) {
        // Entries without a usable address are left out, so a position in this list need not match
        // the entry's number.
        const QString address = PadlensAddress::canonical(entry.ip);
        if (!address.isEmpty())
            addresses.append(address);
    }
    return addresses;
}

bool PadlensSettingFile::containsAddress(const QString& ip) const
{
    const QString wanted = PadlensAddress::canonical(ip);
    if (wanted.isEmpty())
        return false;
    for (const Entry& entry : entries()) {
        if (PadlensAddress::canonical(entry.ip) == wanted)
            return true;
    }
    return false;
}

bool PadlensSettingFile::recordCamera(const QString& name, const QString& ip, const QString& mac)
{
    // Read before anything is written. entries() skips nothing, so index i here is group i + 1 in
    // the file, which the update below relies on.
    const QList<Entry> present = entries();
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(CurrentGroup);
    settings.setValue(QStringLiteral("Name"), name);
    settings.setValue(QStringLiteral("IP"), ip);
    settings.setValue(QStringLiteral("PadlensMac"), mac);
    settings.endGroup();

    // One entry per camera: a camera found again (at its old address or a
    // new one) is updated in place, never listed twice.
    for (int i = 0; i < present.size(); ++i) {
        if (present.at(i).mac == mac) {
            // The id and the total stay as they are; only name and address change.
            settings.beginGroup(entryGroup(i + 1));
            settings.setValue(QStringLiteral("Name"), name);
            settings.setValue(QStringLiteral("IP"), ip);
            settings.endGroup();
            // setValue() only changes the settings in memory; sync() writes them out now, so that
            // status() can tell whether the write failed.
            settings.sync();
            return settings.status() == QSettings::NoError;
        }
    }
    // Appended after the entries that are really there, so a "Total" that
    // promised more never leaves a gap.
    const int next = int(present.size()) + 1;
    // With a stored total of 5 but two entries present, the new camera becomes entry 3 and the
    // total is set to 3.
    settings.setValue(FavouriteGroup + QStringLiteral("/Total"), next);
    settings.beginGroup(entryGroup(next));
    settings.setValue(QStringLiteral("Name"), name);
    settings.setValue(QStringLiteral("IP"), ip);
    settings.setValue(QStringLiteral("PadlensMac"), mac);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}
