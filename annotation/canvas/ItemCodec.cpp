// The canvas file's scene element and the items' content in it.

#include "BaseGraphic.h"
#include "Canvas.h"
#include "CanvasCodec.h"
#include "FreehandGraphic.h"
#include "HiliterGraphic.h"
#include "LineGraphic.h"
#include "ShapeGraphic.h"

#include <QApplication>
#include <QGraphicsItem>

#include <algorithm>
#include <optional>

namespace {

// The types whose elements carry the two anchor attributes. Writer and reader both ask here, so a
// type added to the list changes both sides together.
bool takesAnchors(int type)
{
    return type == FreehandGraphic::Type || type == QGraphicsLineItem::Type || type == HiliterGraphic::Type;
}

const QString GraphicElement = QStringLiteral("graphic");

// Steps to the next element and, when it is the optional pen, reads it into
// `pen` with the items' cap style. False when stepping or reading failed.
bool readOptionalPen(CanvasDecoder& decoder, std::optional<QPen>& pen)
{
    if (!decoder.nextElement())
        return false;
    // Another element is no failure: `pen` stays empty and the caller's item keeps the pen it has.
    if (decoder.name() == QStringLiteral("pen")) {
        QPen p;
        if (!decoder.readPen(p))
            return false;
        p.setCapStyle(BaseGraphic::preferredPenCap());
        pen = p;
    }
    return true;
}

} // namespace

// Writes attributes of the graphic element that Canvas::encode() has opened, so this has to run
// before the item writes its pen, brush or path as elements of their own. Canvas::decode() needs
// the type to choose the class before the item reads the rest.
void BaseGraphic::helperEncodeItem(CanvasEncoder& encoder) const
{
    encoder.writeNumber(QStringLiteral("type"), m_item.type());
    encoder.writeNumber(QStringLiteral("opacity"), m_item.opacity());
    encoder.writeCoordinate(QStringLiteral("x"), m_item.pos().x());
    encoder.writeCoordinate(QStringLiteral("y"), m_item.pos().y());
    encoder.writeNumber(QStringLiteral("z"), m_item.zValue());
}

void BaseGraphic::helperEncode(CanvasEncoder& encoder) const
{
    if (takesAnchors(m_item.type())) {
        encoder.writeNumber(QStringLiteral("start_anchor"), int(m_startAnchor));
        encoder.writeNumber(QStringLiteral("end_anchor"), int(m_endAnchor));
    }
    encoder.writeNumber(QStringLiteral("scale"), m_scaleRatio);
    encoder.writeNumber(QStringLiteral("degree"), m_rotationDegree);
    encoder.writeAttribute(QStringLiteral("flipped"), m_flipped ? QStringLiteral("1") : QStringLiteral("0"));
    encoder.writeAttribute(QStringLiteral("mirrored"), m_mirrored ? QStringLiteral("1") : QStringLiteral("0"));
}

// A value that cannot be read leaves the item's own untouched; the result depends only on the
// decoder's error state.
bool BaseGraphic::helperDecodeItem(CanvasDecoder& decoder)
{
    double value;
    if (decoder.readAttribute(QStringLiteral("opacity"), value))
        m_item.setOpacity(value);
    double x, y;
    const bool hasX = decoder.readCoordinate(QStringLiteral("x"), x);
    const bool hasY = decoder.readCoordinate(QStringLiteral("y"), y);
    // The position is taken as a pair: x without y does not move the item.
    if (hasX && hasY)
        m_item.setPos(x, y);
    if (decoder.readAttribute(QStringLiteral("z"), value))
        m_item.setZValue(value);
    return !decoder.hasError();
}

// Sets the anchor kinds as plain members, without building any heads. The callers do that later,
// when the line or path is known.
bool BaseGraphic::helperDecode(CanvasDecoder& decoder)
{
    if (takesAnchors(m_item.type())) {
        int kind;
        if (decoder.readAttribute(QStringLiteral("start_anchor"), kind))
            m_startAnchor = StrokeAnchor(kind);
        if (decoder.readAttribute(QStringLiteral("end_anchor"), kind))
            m_endAnchor = StrokeAnchor(kind);
        if (decoder.hasError())
            return false;
    }
    double value;
    if (decoder.readAttribute(QStringLiteral("scale"), value))
        m_scaleRatio = value;
    if (decoder.readAttribute(QStringLiteral("degree"), value))
        m_rotationDegree = value;
    // Only the exact text 1 sets a flag; a missing attribute or any other text clears it.
    m_flipped = decoder.attributes().value(QStringLiteral("flipped")) == QStringLiteral("1");
    m_mirrored = decoder.attributes().value(QStringLiteral("mirrored")) == QStringLiteral("1");
    return !decoder.hasError();
}

void ShapeGraphic::encode(CanvasEncoder& encoder) const
{
    helperEncodeItem(encoder);
    helperEncode(encoder);
    encoder.writeNumber(QStringLiteral("shape"), int(m_shapeType));
    encoder.writePen(pen());
    encoder.writeBrush(brush());
    encoder.writePath(path());
}

// Reads in the order encode() writes: attributes, pen, brush, path. Pen and brush may be absent,
// the shape number and the path may not. On false the item may be partly filled, and
// Canvas::decode() deletes it.
bool ShapeGraphic::decode(CanvasDecoder& decoder)
{
    if (!helperDecodeItem(decoder) || !helperDecode(decoder))
        return false;
    int type;
    if (!decoder.readAttribute(QStringLiteral("shape"), type))
        return false;
    m_shapeType = ShapeType(type);

    std::optional<QPen> p;
    if (!readOptionalPen(decoder, p))
        return false;
    if (p) {
        // The join style follows the figure instead of the stored pen, so m_shapeType has to be
        // set before this.
        p->setJoinStyle(preferredJoinStyle(m_shapeType));
        setPen(*p);
    }
    if (!decoder.nextElement())
        return false;
    if (decoder.name() == QStringLiteral("brush")) {
        QBrush b;
        if (!decoder.readBrush(b))
            return false;
        setBrush(b);
    }
    if (!decoder.enterElement(QStringLiteral("path")))
        return false;
    QPainterPath outline;
    if (!decoder.readPathPoints(outline))
        return false;
    // The control points of a rectangle or an ellipse do not reach past its sides, so their
    // bounding box is the box of the figure itself.
    const QRectF box = outline.boundingRect();
    if (m_shapeType == Rectangle || m_shapeType == Ellipse || m_shapeType == RoundedRectangle) {
        // These figures are stored as their control points; rebuild them.
        QPainterPath figure;
        // The corner radii are percentages of half the sides: a box of 200 by 100 gets radii of 10
        // and 5.
        if (m_shapeType == Rectangle)
            figure.addRect(box);
        else if (m_shapeType == Ellipse)
            figure.addEllipse(box);
        else
            figure.addRoundedRect(box, 10, 10, Qt::RelativeSize);
        outline = figure;
    }
    setPath(outline);
    // Finishes the path element only; Canvas::decode() finishes the graphic element around it with
    // its own call.
    decoder.skipCurrentElement();
    return !decoder.hasError();
}

void LineGraphic::encode(CanvasEncoder& encoder) const
{
    helperEncodeItem(encoder);
    helperEncode(encoder);
    encoder.writePen(pen());
    encoder.writeStartElement(QStringLiteral("line"));
    const QLineF l = line();
    encoder.writeCoordinate(QStringLiteral("x1"), l.x1());
    encoder.writeCoordinate(QStringLiteral("y1"), l.y1());
    encoder.writeCoordinate(QStringLiteral("x2"), l.x2());
    encoder.writeCoordinate(QStringLiteral("y2"), l.y2());
    encoder.writeEndElement();
}

// Follows the same order as the shape's reader, with a line element in place of brush and path.
// All four coordinates are required; one that cannot be read rejects the item.
bool LineGraphic::decode(CanvasDecoder& decoder)
{
    if (!helperDecodeItem(decoder) || !helperDecode(decoder))
        return false;
    std::optional<QPen> p;
    if (!readOptionalPen(decoder, p))
        return false;
    if (p)
        setPen(*p);
    if (!decoder.enterElement(QStringLiteral("line")))
        return false;
    double x1, y1, x2, y2;
    if (!decoder.readCoordinate(QStringLiteral("x1"), x1) || !decoder.readCoordinate(QStringLiteral("y1"), y1)
        || !decoder.readCoordinate(QStringLiteral("x2"), x2) || !decoder.readCoordinate(QStringLiteral("y2"), y2))
        return false;
    // Has to come before the heads and the line change, because the scene must hear of a new
    // bounding rectangle while the old one still holds. The heads are made from the new line and
    // the anchor kinds that helperDecode() has read.
    prepareGeometryChange();
    const QLineF l(x1, y1, x2, y2);
    helperCreateAnchor(l);
    setLine(l);
    decoder.skipCurrentElement();
    return !decoder.hasError();
}

// Saves the drawn path, not the stroker outline, which setPath() makes anew on reading. The
// highlighter inherits this method and differs in the file by its type number.
void FreehandGraphic::encode(CanvasEncoder& encoder) const
{
    helperEncodeItem(encoder);
    helperEncode(encoder);
    encoder.writePen(pen());
    encoder.writePath(m_strokePath);
}

// The pen is set through the qualified base method, which bypasses HiliterGraphic's override: a
// stored alpha of 90 stays 90 instead of becoming 127.
bool FreehandGraphic::decode(CanvasDecoder& decoder)
{
    if (!helperDecodeItem(decoder) || !helperDecode(decoder))
        return false;
    std::optional<QPen> p;
    if (!readOptionalPen(decoder, p))
        return false;
    // The stored alpha stands, also for a highlighter.
    if (p)
        FreehandGraphic::setStrokePen(*p);
    if (!decoder.enterElement(QStringLiteral("path")))
        return false;
    QPainterPath stroke;
    if (!decoder.readPathPoints(stroke))
        return false;
    // Comes after the pen and the anchors, so that heads and outline are rebuilt from their final
    // values.
    setPath(stroke);
    decoder.skipCurrentElement();
    return !decoder.hasError();
}

// Gathers the items to save before writing, because their number goes into the file ahead of them.
// Items that are not a BaseGraphic or lack CapSaved are left out and not counted.
void Canvas::encode(CanvasEncoder& encoder) const
{
    QList<QGraphicsItem*> saved;
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        auto* g = dynamic_cast<BaseGraphic*>(item);
        if (g && g->hasCapability(BaseGraphic::CapSaved))
            saved.append(item);
    }
    encoder.writeStartElement(QStringLiteral("canvas"));
    encoder.writeNumber(QStringLiteral("zMin"), m_lowZ);
    encoder.writeNumber(QStringLiteral("zMax"), m_highZ);
    encoder.writeNumber(QStringLiteral("item_count"), int(saved.size()));
    encoder.writeBrush(backgroundBrush(), QStringLiteral("background_brush"));
    encoder.writeRect(sceneRect(), QStringLiteral("scene_rect"));
    for (QGraphicsItem* item : std::as_const(saved)) {
        encoder.writeStartElement(GraphicElement);
        dynamic_cast<BaseGraphic*>(item)->encode(encoder);
        encoder.writeEndElement();
    }
    encoder.writeEndElement();
}

// Adds to what the scene holds and does not clear it first. On false, the settings and items read
// up to that point stay in the scene.
bool Canvas::decode(CanvasDecoder& decoder)
{
    double z;
    if (decoder.readAttribute(QStringLiteral("zMin"), z))
        m_lowZ = z;
    if (decoder.readAttribute(QStringLiteral("zMax"), z))
        m_highZ = z;
    if (decoder.hasError())
        return false;
    // The count drives the loop below: 3 demands three graphic elements, and zero or less reads
    // none.
    int count;
    if (!decoder.readAttribute(QStringLiteral("item_count"), count))
        return false;
    if (!decoder.nextElement())
        return false;
    if (decoder.name() == QStringLiteral("background_brush")) {
        QBrush brush;
        if (!decoder.readBrush(brush, QStringLiteral("background_brush")))
            return false;
        setBackgroundBrush(brush);
    }
    QRectF rect;
    // Unlike the background brush, the scene rectangle is required.
    if (!decoder.readRect(rect, QStringLiteral("scene_rect")))
        return false;
    setSceneRect(rect);
    for (int i = 0; i < count; ++i) {
        if (!decoder.enterElement(GraphicElement))
            return false;
        int type;
        if (!decoder.readAttribute(QStringLiteral("type"), type))
            return false;
        QGraphicsItem* item = nullptr;
        switch (type) {
        case QGraphicsLineItem::Type:
            item = new LineGraphic;
            break;
        case ShapeGraphic::Type:
            // Rectangle is only a start value; ShapeGraphic::decode() replaces it with the stored
            // shape.
            item = new ShapeGraphic(ShapeGraphic::Rectangle);
            break;
        case FreehandGraphic::Type:
            item = new FreehandGraphic;
            break;
        case HiliterGraphic::Type:
            item = new HiliterGraphic;
            break;
        default:
            decoder.fail(QApplication::translate("QGraphicsScene", "Insufficient memory."));
            return false;
        }
        // The item joins the scene only after it has been read completely. Until then it belongs
        // to this loop, which deletes it on failure; from addItem() on the scene owns it.
        if (!dynamic_cast<BaseGraphic*>(item)->decode(decoder)) {
            delete item;
            return false;
        }
        addItem(item);
        // New items stack above the loaded ones.
        m_highZ = std::max(m_highZ, item->zValue() + 1.0);
        // The marks are widened where an item lies outside the stored ones: with marks 0 and 5, an
        // item at 7 raises the high one to 8, and an item at -2 lowers the low one to -2, without
        // an extra step.
        m_lowZ = std::min(m_lowZ, item->zValue());
        decoder.skipCurrentElement();
    }
    return !decoder.hasError();
}
