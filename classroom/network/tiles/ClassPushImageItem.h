#pragma once
// The teacher's tile, item 0 of the live class view: it keeps the picture
// the teacher last pushed to the class and stores each pushed picture as a
// JPEG in the class's "Teacher/" folder. A picture counts as pushed only
// once its file is written; a picture is never overwritten (a second push
// within the same second gets "_2", ...).

#include "ClassFixedItem.h"
#include "ClassPictureFiles.h"


class ClassPushImageItem : public ClassFixedItem
{
    Q_OBJECT
public:
    explicit ClassPushImageItem(int index, QObject* parent = nullptr);

    bool isEqual(UQGraphicsItem* other) override;

    // The teacher folder is classFolder + "Teacher/", created when missing.
    void setFolderPath(const QString& classFolder);
    QString folderPath() const { return m_folder; }
    // Stores and shows `image`. Nothing happens (NullImage, or WriteFailed
    // without a folder) for a null picture or before setFolderPath; a
    // failed save leaves the tile as it was.
    ClassPictureFiles::SaveResult setPushImage(const QImage& image);
    bool pushImageExist() const { return m_pushed; }
    QString getPushImagePath() const { return m_picturePath; }
    void updateString();

protected:
    void paintCover(QPainter* painter) override;

private:
    bool m_pushed = false;
    QString m_folder;
    QString m_classFolder;
    QString m_picturePath;
};
