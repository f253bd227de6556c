#pragma once
// One pass over a folder with the kernel's own entry types (readdir's
// d_type): the names of its subfolders and of its regular files, without
// hidden entries, "." and "..", symbolic links (a walk never follows one),
// FIFOs, sockets and devices. Names that are not valid in the file-name encoding are left
// out, as Qt's own listings do. Unsorted. A folder that cannot be read lists
// as empty.
//
// NameOrder puts names in the order the media library shows them.

#include <QList>
#include <QStringList>

namespace FolderListing {

struct Entries
{
    QStringList folders;
    QStringList files;
};

Entries list(const QString& folder);

// The listing order: names by their lower-case form (QString::toLower), then
// names whose lower-case forms agree by their exact characters, so that
// "A.jpg" and "a.jpg" keep one order from listing to listing. Both compare
// by UTF-16 code units, as QString's operator< does.
//
// The lower-case form of a name of ASCII characters is made character by
// character while comparing, without a new string; only other names get one,
// made once. The names come out in slices (next()): the first after about
// two passes over the names, so the top of a listing can be shown while the
// rest is still being put in order; all slices together cost one sort.
class NameOrder
{
public:
    explicit NameOrder(QStringList names);

    // The next `count` names of the order (fewer at the end, none after it).
    QStringList next(qsizetype count);
    bool atEnd() const { return m_taken >= m_entries.size(); }

private:
    struct Entry
    {
        QString name;
        // The lower-case form when the name is not plain ASCII; null otherwise.
        QString lowered;
    };
    static Entry entryOf(QString name);
    static bool less(const Entry& a, const Entry& b);

    // Ranges this long are sorted at once rather than split.
    static constexpr qsizetype SmallRange = 32;

    QList<Entry> m_entries;
    qsizetype m_taken = 0;
    // Names before this index are in their final place.
    qsizetype m_sorted = 0;
    // Ends of the ranges still to split, the nearest last: every name before
    // such an end comes before every name after it.
    QList<qsizetype> m_bounds;
};

}
