#pragma once

#include <QBrush>
#include <QGraphicsObject>
#include <QImage>
#include <QPen>

// One spoken word's highlight in the speech view: a glass box over the word
// (Rectangle) or the word's picture enlarged about the word (Image). When a
// newer word comes it fades out in steps and then leaves its scene and is
// deleted; a box dims by an equal share of its opacity at each step, a
// picture simply goes at the first.
class HighlightItem : public QGraphicsObject
{
public:
    // The speech view finds its highlights among the scene's items by this.
    static constexpr int Type = QGraphicsItem::UserType;
    enum Kind { Rectangle = 0, Image = 1 };

    // A box over `rect` drawn with `pen` and `brush`.
    HighlightItem(int index, const QRectF& rect, const QPen& pen, const QBrush& brush);
    // `image` at `scale` times its size, centred on `rect`.
    HighlightItem(int index, const QImage& image, double scale, const QRectF& rect);
    ~HighlightItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override { return bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int index() const { return wordIndex; }
    Kind kind() const { return itemKind; }
    bool isFading() const { return fadeTimer != 0; }
    // Starts the fade unless it runs already: `steps` ticks of `intervalMs`,
    // gone at the last.
    void startFadeout(int intervalMs, int steps);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int wordIndex;
    Kind itemKind;
    int fadeTimer = 0;
    int stepsLeft = 0;
    QRectF bounds;
    QPen pen;
    QBrush brush;
    double opacityStep = 0;
    QImage picture;
};
