#pragma once
// What the two fixed tiles ahead of the student tiles share (the pushed-image
// tile and the class-document tile): an identity, a caption and a picture
// fitted into the thumbnail box, drawn on black with the caption below.
// They differ only in data and in how a covered tile is marked.

#include "MultiSelectGraphicsItem.h"

#include <QFontMetrics>
#include <QImage>
#include <QString>

class ClassFixedItem : public MultiSelectGraphicsItem
{
    Q_OBJECT
public:
    static const QSize GraphicAreaSize;
    static const QSize TextAreaSize;
    static const QSize ThumbnailSize;

    // Identities are compared without regard to letter case.
    QString getStudentId() const { return m_identity; }
    QString caption() const { return m_caption; }
    QImage thumbnail() const { return m_thumbnail; }

    void paint(QPainter* painter) override;
    // The caption as drawn in `width` pixels of `metrics`' font.
    QString shownCaption(const QFontMetrics& metrics, int width) const;

protected:
    ClassFixedItem(QString identity, int index, QObject* parent);
    // `picture` fitted into ThumbnailSize (enlarged when smaller).
    void setThumbnailFrom(const QImage& picture);
    // Drawn over the tile while it is covered; nothing by default.
    virtual void paintCover(QPainter*) {}

    QString m_identity;
    QString m_caption;
    // The end of the caption that must stay readable (the push time): when
    // the caption is too long, the words before it are shortened instead.
    QString m_captionKept;
    QImage m_thumbnail;
};
