#include "FolderListing.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace FolderListing {

namespace {
bool isAscii(const char* name, size_t* length)
{
    unsigned char any = 0;
    size_t n = 0;
    for (; name[n]; ++n)
        any |= static_cast<unsigned char>(name[n]);
    *length = n;
    return any < 0x80;
}

bool isAscii(QStringView name)
{
    char16_t any = 0;
    for (const QChar c : name)
        any |= c.unicode();
    return any < 0x80;
}

// QString::toLower of an ASCII character.
constexpr char16_t foldAscii(char16_t c)
{
    return unsigned(c - u'A') < 26u ? char16_t(c + (u'a' - u'A')) : c;
}
}

Entries list(const QString& folder)
{
    Entries entries;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return entries;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.')
            continue; // hidden, "." and ".."
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            // Some file systems do not say; ask without following a link.
            struct stat info;
            if (::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        // Links are not followed; FIFOs, sockets and devices are no files here.
        if (type != DT_DIR && type != DT_REG)
            continue;
        size_t length = 0;
        QString decoded;
        if (isAscii(name, &length)) {
            // Any ASCII name decodes and encodes back unchanged.
            decoded = QString::fromLatin1(name, qsizetype(length));
        } else {
            const QByteArray raw(name, qsizetype(length));
            decoded = QFile::decodeName(raw);
            if (QFile::encodeName(decoded) != raw)
                continue;
        }
        (type == DT_DIR ? entries.folders : entries.files).append(decoded);
    }
    ::closedir(dir);
    return entries;
}

// --- the listing order -------------------------------------------------------------

NameOrder::NameOrder(QStringList names)
{
    m_entries.reserve(names.size());
    for (QString& name : names)
        m_entries.append(entryOf(std::move(name)));
}

NameOrder::Entry NameOrder::entryOf(QString name)
{
    Entry entry;
    if (!isAscii(name))
        entry.lowered = name.toLower();
    entry.name = std::move(name);
    return entry;
}

bool NameOrder::less(const Entry& a, const Entry& b)
{
    // The lower-case forms first: an ASCII name's is its own text with A-Z
    // folded as it is read, any other name's was made once.
    const bool foldA = a.lowered.isNull();
    const bool foldB = b.lowered.isNull();
    const QStringView keyA = foldA ? QStringView(a.name) : QStringView(a.lowered);
    const QStringView keyB = foldB ? QStringView(b.name) : QStringView(b.lowered);
    const qsizetype common = std::min(keyA.size(), keyB.size());
    const QChar* pa = keyA.data();
    const QChar* pb = keyB.data();
    qsizetype i = 0;
    if (foldA == foldB) {
        // Equal text is equal in lower case too: the shared start of two
        // names (a camera's "Capture_000") is passed four characters at a time.
        for (; i + 4 <= common; i += 4) {
            quint64 wordA;
            quint64 wordB;
            std::memcpy(&wordA, pa + i, sizeof wordA);
            std::memcpy(&wordB, pb + i, sizeof wordB);
            if (wordA != wordB)
                break;
        }
    }
    for (; i < common; ++i) {
        char16_t ca = pa[i].unicode();
        char16_t cb = pb[i].unicode();
        if (ca == cb && foldA == foldB)
            continue;
        if (foldA)
            ca = foldAscii(ca);
        if (foldB)
            cb = foldAscii(cb);
        if (ca != cb)
            return ca < cb;
    }
    if (keyA.size() != keyB.size())
        return keyA.size() < keyB.size();
    return a.name < b.name;
}

QStringList NameOrder::next(qsizetype count)
{
    QStringList slice;
    const qsizetype size = m_entries.size();
    const qsizetype until = m_taken + std::clamp(count, qsizetype(0), size - m_taken);
    // A quicksort taken from its left end: the leftmost range is split
    // until it is small, then sorted and handed out, so the first names
    // leave long before the last are in order, and the whole costs one sort.
    const auto begin = m_entries.begin();
    while (m_sorted < until) {
        const qsizetype end = m_bounds.isEmpty() ? size : m_bounds.last();
        if (end - m_sorted <= SmallRange) {
            std::sort(begin + m_sorted, begin + end, less);
            m_sorted = end;
            if (!m_bounds.isEmpty())
                m_bounds.removeLast();
            continue;
        }
        // The median of the first, middle and last names, moved to the end.
        auto first = begin + m_sorted;
        auto last = begin + end - 1;
        auto middle = first + (last - first) / 2;
        if (less(*middle, *first))
            std::iter_swap(middle, first);
        if (less(*last, *first))
            std::iter_swap(last, first);
        if (less(*middle, *last))
            std::iter_swap(middle, last);
        const auto split = std::partition(first, last, [&](const Entry& entry) { return less(entry, *last); });
        std::iter_swap(split, last);
        // The pivot is now in its place, after every name on its left.
        m_bounds.append(qsizetype(split - begin) + 1);
    }
    slice.reserve(until - m_taken);
    for (auto it = begin + m_taken; it != begin + until; ++it)
        slice.append(std::move(it->name));
    m_taken = until;
    return slice;
}

}
