#pragma once

#include <QGraphicsRectItem>

class QGraphicsTextItem;

// The area the teacher dragged in the speech view, with a caption in the
// size of the smallest text that reads well, shown while the frame is being
// dragged.
class SelectionFrame : public QGraphicsRectItem
{
public:
    // Pixel size of the caption's font, in scene (frame) pixels.
    static constexpr int CaptionPixelSize = 16;

    explicit SelectionFrame(const QString& caption, QGraphicsItem* parent = nullptr);
    ~SelectionFrame() override;

    // The frame from `from` to `to` (any corners); a side shorter than a
    // millionth becomes 1. Shows the caption at the top-left corner.
    void setFrameRect(QPointF from, QPointF to);
    void showReferenceText(bool show);
    void setCaption(const QString& caption);
    bool isCaptionShown() const;
    QString captionText() const;

private:
    QGraphicsTextItem* caption;
};
