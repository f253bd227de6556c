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
// made once. The names come out in slices (next()), and a slice is in its
// final place before the rest is sorted, so the top of a listing can be shown
// while the rest is still being put in order.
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

    QList<Entry> m_entries;
    qsizetype m_taken = 0;
};

}
