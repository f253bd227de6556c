#pragma once
// Installs verified language packs into the per-user languages folder: each
// pack (archive "<code>.kilang", every entry below "<code>/") is unpacked
// into a staging folder inside the languages folder and then renamed into
// place, replacing the earlier folder of that code. A pack that fails leaves
// the earlier folder as it was.

#include <QList>
#include <QString>
#include <QStringList>

namespace LanguagePackInstall {

struct Pack
{
    QString code;
    QString archive;
};

// Limits of one pack.
inline constexpr quint64 MaxEntries = 10000;
inline constexpr quint64 MaxEntryBytes = 64ull << 20;
inline constexpr quint64 MaxTotalBytes = 256ull << 20;

// Installs `packs` in their order. Answers the codes that are now in place,
// in that order; `problem` (optional) says in English why the others are not.
QStringList install(const QList<Pack>& packs, const QString& languagesFolder, QString* problem = nullptr);

// Removes staging folders a killed run left in `languagesFolder`.
void removeLeftovers(const QString& languagesFolder);

}
