#pragma once
// One pass over a folder with the kernel's own entry types (readdir's
// d_type): the names of its subfolders and of its regular files, without
// hidden entries, "." and "..", symbolic links (a walk never follows one),
// FIFOs, sockets and devices. Names that are not valid in the file-name encoding are left
// out, as Qt's own listings do. Unsorted. A folder that cannot be read lists
// as empty.

#include <QStringList>

namespace FolderListing {

struct Entries
{
    QStringList folders;
    QStringList files;
};

Entries list(const QString& folder);

}
