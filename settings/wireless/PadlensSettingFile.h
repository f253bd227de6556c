#pragma once
// "PadlensSetting.ini": the wireless cameras the teacher found by address.
// Read by the live view at start-up and read and written by the options
// dialog; every operation opens the file anew.

#include <QList>
#include <QString>
#include <QStringList>

class PadlensSettingFile
{
public:
    struct Entry
    {
        QString name;
        QString ip;
        QString mac;
    };

    // The default location: "<data location>/Kiru/PadlensSetting.ini".
    PadlensSettingFile();
    explicit PadlensSettingFile(const QString& path);

    QString path() const { return m_path; }

    // Entries 1..Total in order. Reading stops at the first entry that is not
    // in the file, so a damaged "Total" costs no more than the entries present.
    QList<Entry> entries() const;

    // The stored addresses that are unicast IPv4 addresses, in canonical form
    // (PadlensAddress), in entry order.
    QStringList favouriteAddresses() const;

    // True when an entry's "IP" is the same address as `ip`, both compared
    // in canonical form; an `ip` that is no usable address is never contained.
    bool containsAddress(const QString& ip) const;

    // Records a camera found by address (`ip` is stored as given; callers
    // pass the canonical form): the first entry with the same id gets the
    // new name and address, else a new entry is appended. "Current_Padlens"
    // always takes the camera. False when the file could not be written.
    bool recordCamera(const QString& name, const QString& ip, const QString& mac);

private:
    QString m_path;
};
