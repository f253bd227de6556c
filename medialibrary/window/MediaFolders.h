#pragma once
// The media library's default folders: "<documents>/Kiru/Media Library/" with
// "Picture" and "Video" beneath it. They are only the defaults; the data
// broker holds the capture and recording folders in use.

#include <QString>

namespace MediaFolders {
// Absolute, ending with "/".
QString defaultRoot();
QString defaultImageFolder();
QString defaultVideoFolder();
// Whether `path` names one of the two default folders.
bool isDefaultFolder(const QString& path);
// Creates `path` with its missing parents when it is a default folder and is
// missing; answers whether it exists afterwards. Other folders are never
// made here (one on a drive that is not connected must not be made in its
// place).
bool ensureFolder(const QString& path);
}
