#pragma once
// One grid cell that stands for one folder, file or volume by its path. It
// decides its kind from the path, paints its thumbnail (asked of the cache the
// first time it is painted while in view) and its name, and keeps the file
// manager watching its path while it exists. Paths are exact: a cell for
// "A.jpg" is not a cell for "a.jpg".

#include "MultiSelectGraphicsItem.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QSize>
#include <QString>

class MEBaseGraphicsItem : public MultiSelectGraphicsItem
{
    Q_OBJECT
public:
    // The cell's upper part, its name strip, and the box a thumbnail is fitted into.
    static const QSize GraphicAreaSize;
    static const QSize TextAreaSize;
    static const QSize ThumbnailSize;
    static const QStringList& VideosSuffix();
    static const QStringList& ImagesSuffix();

    explicit MEBaseGraphicsItem(const QString& path, int index = 0, QObject* parent = nullptr);
    // Where the caller knows the entry is a file (from a listing), its kind
    // is taken from the suffix without asking the disk.
    enum class Entry { Unknown, File };
    MEBaseGraphicsItem(const QString& path, Entry entry);
    // A file cell of a known kind (MEFileKinds::Kind) whose path the caller
    // has registered with the file manager (monitorFiles, one call for a
    // batch of listed files); the cell still ends the registration when it goes.
    enum class Registration { ByCaller };
    MEBaseGraphicsItem(const QString& path, int kind, Registration);
    ~MEBaseGraphicsItem() override;

    QString getFilePath() const { return m_path; }
    // The kind: 0 folder, 1 image, 2 video, 3 drive, 4 other.
    int getFileType() const { return m_kind; }
    unsigned int typeBit() const;
    // The type bit of any path.
    static unsigned int getFileType(const QString& path);

    // Takes another path (after a rename); the picture is asked for again.
    void setFilePath(const QString& path);
    virtual void updateInfo();
    virtual void determineFileType();

    bool isEqual(UQGraphicsItem* other) override;
    QString identityKey() const override { return m_path; }
    void setVisible(bool visible) override;
    void paint(QPainter* painter) override;

    // The file's name as the name strip shows it. A name too long for the
    // strip keeps its suffix and the characters where it first differs from
    // each of `neighbours` (the names next to it in sorted order), with as
    // much around them as fits and "…" for what is left out; so captures
    // named by date and time that differ only in the middle stay apart.
    // Without neighbours it is elided in the middle. The whole name is the
    // tool tip.
    static QString shownName(const QString& fileName, const QFontMetrics& metrics,
                             const QStringList& neighbours = {}, int width = NameStripWidth);
    static constexpr int NameStripWidth = 95;
    // The names beside this one in its grid, which shownName keeps it apart
    // from; `stamp` is the caller's mark of the list they came from.
    void setNameNeighbours(const QStringList& neighbours, quint64 stamp);
    quint64 nameNeighboursStamp() const { return m_neighboursStamp; }
    // The name as last painted; empty before the first paint.
    QString paintedName() const { return m_elidedName; }
    // Whether the name was painted whole (its neighbours do not matter then).
    bool paintedWhole() const { return m_nameWhole && m_nameShown == m_path; }
    QString fileName() const;
    QString accessibleName() const override { return fileName(); }

    QImage thumbnail() const { return m_thumbnail; }
    bool thumbnailRequested() const { return m_requested; }

public slots:
    void revThumbnailCompleted(QString path);
    void revThumbnailFailed(QString path);

private:
    void requestThumbnail();
    void disconnectCache();

    QImage m_thumbnail;
    QImage m_frame;
    QString m_path;
    int m_kind = 4;
    bool m_requested = false;
    // The name strip as last painted, and the path it was elided from.
    QString m_nameShown;
    QFont m_nameFont;
    QString m_elidedName;
    QStringList m_neighbours;
    QStringList m_neighboursShown;
    bool m_nameWhole = false;
    quint64 m_neighboursStamp = ~quint64(0);
};
