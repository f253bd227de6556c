#pragma once
// The class-document tile, item 1 of the live class view: it stands for the
// class's folder, which a double click opens in the media library. It shows
// no selection mark.

#include "ClassFixedItem.h"

class ClassFolderItem : public ClassFixedItem
{
    Q_OBJECT
public:
    explicit ClassFolderItem(int index, QObject* parent = nullptr);

    bool isEqual(UQGraphicsItem* other) override;
    // Kept as given; nothing is created.
    void setFolderPath(const QString& folder) { m_folder = folder; }
    QString getFolderPath() const { return m_folder; }
    void updateString();

private:
    QString m_folder;
};
