#pragma once
// The explorer view of search results: it shows the images and videos a
// file search reports instead of a folder listing (its filter takes nothing
// from listings), while renames, removals and changes still reach its cells.
// Drops are not taken here.

#include "METhumbnailView.h"

class MESearchThumbnailView : public METhumbnailView
{
    Q_OBJECT
public:
    explicit MESearchThumbnailView(QWidget* parent = nullptr);

public slots:
    void addMatchedFiles(QStringList paths);
    void revSearchingFolder(QString folder);
    void revSearchComplete(QStringList folders, QStringList keywords);
};
