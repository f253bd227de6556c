/*
 * Reads and updates an INI file of cameras: one group for the current camera and numbered groups,
 * Padlens_1 upwards, for the favourites. The reading methods go through entries(), which opens the
 * file afresh, so nothing is cached between calls. recordCamera() relies on entries() returning an
 * unbroken run from 1, because it turns list positions back into group numbers.
 */
#include "PadlensSettingFile.h"

#include "SuitePaths.h"

#include <QHostAddress>
#include <QSettings>

namespace {
const QString FavouriteGroup = QStringLiteral("FavoritePadlens");
const QString CurrentGroup = QStringLiteral("Current_Padlens");

QString entryGroup(int n)
{
    return QStringLiteral("Padlens_%1").arg(n);
}

// A total that is missing, not a number or below zero counts as 0, so the loop in entries() does
// not run.
int storedTotal(QSettings& settings)
{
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
    const QStringList groups = settings.childGroups();
    QList<Entry> result;
    for (int n = 1; n <= total; ++n) {
        const QString group = entryGroup(n);
        // The run ends at the first missing group: a total of 5 with groups 1, 2 and 4 gives two
        // entries. That keeps list position i tied to group i + 1.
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
        QHostAddress address;
        // Empty texts, host names and IPv6 addresses are dropped here.
        if (address.setAddress(entry.ip) && address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.append(address.toString());
    }
    return addresses;
}

bool PadlensSettingFile::containsAddress(const QString& ip) const
{
    for (const Entry& entry : entries()) {
        if (entry.ip == ip)
            return true;
    }
    return false;
}

void PadlensSettingFile::recordCamera(const QString& name, const QString& ip, const QString& mac)
{
    const QList<Entry> present = entries();
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(CurrentGroup);
    settings.setValue(QStringLiteral("Name"), name);
    settings.setValue(QStringLiteral("IP"), ip);
    settings.setValue(QStringLiteral("PadlensMac"), mac);
    settings.endGroup();

    for (int i = 0; i < present.size(); ++i) {
        const Entry& entry = present.at(i);
        // A known camera at a new address is updated in place: a match at i = 1 rewrites the name
        // and address of Padlens_2, and the total stays.
        if (entry.ip != ip && entry.mac == mac) {
            settings.beginGroup(entryGroup(i + 1));
            settings.setValue(QStringLiteral("Name"), name);
            settings.setValue(QStringLiteral("IP"), ip);
            settings.endGroup();
            return;
        }
    }
    // Appended after the entries that are really there, so a "Total" that
    // promised more never leaves a gap.
    const int next = int(present.size()) + 1;
    settings.setValue(FavouriteGroup + QStringLiteral("/Total"), next);
    settings.beginGroup(entryGroup(next));
    settings.setValue(QStringLiteral("Name"), name);
    settings.setValue(QStringLiteral("IP"), ip);
    settings.setValue(QStringLiteral("PadlensMac"), mac);
    settings.endGroup();
}
