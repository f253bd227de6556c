#pragma once

#include <QString>

// Whether the wireless-camera firmware notice is shown: the one key
// "IsShowFwUpdate" of "setting.ini" in "<data location>/Kiru/KiruVision 4/".
// A missing or unreadable file, a missing key or a value that is not a
// boolean reads true. Writes replace the file atomically.
class FirmwareNoticeFlag
{
public:
    // The default location.
    FirmwareNoticeFlag();
    explicit FirmwareNoticeFlag(const QString& path);

    QString path() const { return m_path; }

    // Creates the folder when missing (reading alone writes no file).
    bool read() const;
    // False when the folder or the file could not be written; the value
    // read afterwards is then the previous one.
    bool write(bool show) const;

private:
    bool makeFolder() const;

    QString m_path;
};
