#pragma once
// A picture file placed on the canvas; shrunk to fit the scene, never
// enlarged.

#include "BaseGraphic.h"

#include <QGraphicsPixmapItem>

class ImageGraphic : public QGraphicsPixmapItem, public BaseGraphic
{
public:
    static constexpr unsigned int Capabilities = 0xF9F8;

    explicit ImageGraphic(const QString& fileName, QGraphicsItem* parent = nullptr);
    ~ImageGraphic() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Loads the picture (once); false when the file is missing or unreadable.
    bool beginCreation(const QPointF& point) override;
    bool proceedCreation(const QPointF& point) override;
    // Shrinks a picture larger than the scene, keeping its top-left corner.
    void endCreation() override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
};
