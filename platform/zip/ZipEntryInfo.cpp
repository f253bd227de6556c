/*
 * Derives an entry's kind from its stored name, flags and Unix mode.
 */
#include "ZipEntryInfo.h"

namespace KiruZip {

namespace {
constexpr quint32 UnixHost = 3;
constexpr quint32 TypeMask = 0170000;
constexpr quint32 RegularFile = 0100000;
constexpr quint32 Folder = 0040000;
constexpr quint32 SymbolicLink = 0120000;

quint32 unixMode(const EntryInfo& info)
{
    // madeBy 0x0314 gives host 3, and attributes 0x81A40000 then give mode 0100644, a regular
    // file. Other hosts answer 0, which matches no type.
    return (info.madeBy >> 8) == UnixHost ? (info.externalAttributes >> 16) : 0;
}
}

bool EntryInfo::isDirectory() const
{
    return rawName.endsWith('/');
}

bool EntryInfo::isEncrypted() const
{
    return (flags & 1u) != 0;
}

bool EntryInfo::isSymlink() const
{
    return (unixMode(*this) & TypeMask) == SymbolicLink;
}

bool EntryInfo::isSpecial() const
{
    const quint32 type = unixMode(*this) & TypeMask;
    // A mode of 0 says nothing about the type (archives made elsewhere).
    return type != 0 && type != RegularFile && type != Folder;
}

} // namespace KiruZip
