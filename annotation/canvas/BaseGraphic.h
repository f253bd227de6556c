#pragma once
// The part every annotation item shares: its capability word, the heads drawn
// at stroke ends, the values the canvas file keeps (scale, rotation, flip,
// mirror) and the creation protocol the tools drive.
//
// Each item class derives from its Qt item class first and from BaseGraphic
// second; the editor and the tools reach these operations through a
// dynamic_cast<BaseGraphic*> of the QGraphicsItem.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>
#include <QVector2D>

class QLineF;
class QPainter;
class QPoint;
class QStyleOptionGraphicsItem;
class CanvasEncoder;
class CanvasDecoder;

class BaseGraphic
{
public:
    // Capability bits of the word handed to the constructor.
    enum Capability : unsigned int {
        CapStrokePen = 0x1,
        CapAnchors = 0x2,
        CapFillBrush = 0x4,
        CapOpacity = 0x8,
        CapScaleX = 0x10,
        CapScaleY = 0x20,
        CapRotate = 0x40,
        CapFlip = 0x80,
        CapMirror = 0x100,
        CapFont = 0x200,
        CapShapeTemplate = 0x400,
        CapStacking = 0x800,
        CapClone = 0x4000,
        CapSaved = 0x20000,
    };

    enum StrokeAnchor : int {
        NoAnchor = 0,
        SquareAnchor = 1,
        RoundAnchor = 2,
        DiamondAnchor = 3,
        ArrowAnchor = 4,
    };

    // One pair of stroke ends per subpath. A zero direction draws no head.
    struct AnchorPair
    {
        QPointF startPoint;
        QVector2D startDir;
        QPointF endPoint;
        QVector2D endDir;
    };

    // Head sizes in units of the pen width (across the stroke, then along it).
    static const QSizeF _sizeSquareAnchor;
    static const QSizeF _sizeRoundAnchor;
    static const QSizeF _sizeDiamondAnchor;
    static const QSizeF _sizeArrowAnchor;

    BaseGraphic(unsigned int capabilities, QGraphicsItem& item);
    virtual ~BaseGraphic();
    BaseGraphic(const BaseGraphic&) = delete;
    BaseGraphic& operator=(const BaseGraphic&) = delete;

    virtual QPen strokePen() const;
    virtual void setStrokePen(const QPen& pen);
    virtual QBrush fillBrush() const;
    virtual void setFillBrush(const QBrush& brush);
    virtual void setStartAnchor(StrokeAnchor kind);
    virtual void setEndAnchor(StrokeAnchor kind);
    virtual QFont currentFont() const;
    virtual QColor currentFontColor() const;
    virtual bool setFontFamily(const QString& family);
    virtual bool setFontPointSize(double size);
    virtual bool setFontColor(QColor colour);
    virtual bool setFontBold(bool on);
    virtual bool setFontItalic(bool on);
    virtual bool setFontUnderline(bool on);
    virtual unsigned int currentShape() const;
    virtual void setCurrentShape(unsigned int shape);
    // Scales the item about the centre of its bounding rectangle; only for
    // ratio > 0 on items that scale (bit 0x10 or 0x20) and a changed value.
    virtual void setScaleRatio(double ratio);
    virtual bool beginCreation(const QPointF& point);
    virtual bool proceedCreation(const QPointF& point);
    virtual void endCreation();
    // The item's content in the canvas file; the base writes nothing and
    // reads nothing (false).
    virtual void encode(CanvasEncoder& encoder) const;
    virtual bool decode(CanvasDecoder& decoder);

    // How far a view has painted an item being drawn into its raster.
    struct GrowthMark
    {
        int restarts = -1;
        int elements = 0;
    };
    // Whether the item, being drawn, may be painted into a view's raster
    // piece by piece as it grows (paintGrowth), the pieces meeting without
    // a visible seam: an opaque solid pen with round ends and joins, no
    // heads. False by default.
    virtual bool growsInPlace() const { return false; }
    // Paints what was added since `mark` (default: nothing), the painter set
    // up as for paint(), and moves `mark` on.
    virtual void paintGrowth(QPainter& painter, GrowthMark& mark) const;
    // A box (item coordinates) that holds what paintGrowth() would paint
    // after `mark`, antialiasing aside; empty when nothing (the default).
    virtual QRectF growthRect(const GrowthMark& mark) const;
    // For an item whose growth is a polyline stroked with strokePen(): the
    // points (item coordinates) paintGrowth() would stroke after `mark`,
    // none when nothing was added, with `mark` moved on as paintGrowth()
    // moves it, so that a view may stroke them itself. False (the default)
    // when the growth is not such a polyline: paintGrowth() paints it.
    virtual bool takeGrowth(GrowthMark& mark, QPolygonF& points) const;

    // Whether the item shows its selection only as a frame painted over it
    // (paintSelectionFrame), so a view may paint the item unselected and the
    // frame on top. False by default: the item paints its selection itself.
    virtual bool selectionIsFrame() const { return false; }
    // Work left for later that makes the item quicker to paint or hit (an
    // outline made when first needed); a Canvas asks for it once input
    // pauses (Canvas::workWhenIdle). Nothing by default.
    virtual void idleWork() {}
    virtual void paintSelectionFrame(QPainter& painter, const QStyleOptionGraphicsItem& option) const;
    // Whether painting the item with a small exposed rectangle costs less
    // than painting it whole, so that a view repaints it rectangle by
    // rectangle. False by default.
    virtual bool paintsInParts() const { return false; }
    // Rectangles (item coordinates) that together hold every pixel the item
    // paints; by default its bounding rectangle.
    virtual QList<QRectF> paintedParts() const;
    // Paints what lies within any of `exposed` (item coordinates) in one
    // pass, so that no pixel is painted twice, for an item that
    // paintsInParts(); the painter is set up as for paint(). By default
    // paints with the exposed rectangle that holds them all.
    virtual void paintExposed(QPainter& painter, const QStyleOptionGraphicsItem& option, const QList<QRectF>& exposed,
                              QWidget* widget);

    // Changes, to a value no other item had, whenever what the item paints
    // changes other than through its transform, position or opacity (path,
    // pen, heads), so that a view may keep the item's pixels apart
    // (ItemStamps) until then. 0, the default, keeps none.
    virtual quint64 pixelsRevision() const { return 0; }
    static quint64 nextPixelsRevision();

    unsigned int capabilities() const { return m_capabilities; }
    bool hasCapability(unsigned int bits) const { return (m_capabilities & bits) != 0; }
    StrokeAnchor startAnchor() const { return m_startAnchor; }
    StrokeAnchor endAnchor() const { return m_endAnchor; }
    QString contentFile() const { return m_contentFile; }
    bool isFreeAspectRatio() const { return m_freeAspectRatio; }
    void setFreeAspectRatio(bool on) { m_freeAspectRatio = on; }
    double scaleRatio() const { return m_scaleRatio; }
    double rotationDegree() const { return m_rotationDegree; }
    bool isFlipped() const { return m_flipped; }
    bool isMirrored() const { return m_mirrored; }
    bool isCreating() const { return m_creating; }
    const QList<AnchorPair>& anchors() const { return m_anchors; }
    QGraphicsItem& graphicsItem() const { return m_item; }

    static Qt::PenCapStyle preferredPenCap() { return Qt::RoundCap; }

    // Outline of one head in item coordinates; empty for kind 0, an unknown
    // kind or a zero direction.
    QPainterPath helperCreateAnchorPath(double penWidth, StrokeAnchor kind, const QPointF& point,
                                        const QVector2D& dir) const;
    // Rebuild `anchors` from a straight line (one pair) or a stroke path (one
    // pair per subpath). Both keep the old pairs when the item takes no heads
    // or its pen is NoPen.
    void helperCreateAnchor(const QLineF& line);
    // `oneSubpath` promises that the path starts with its only move-to (a
    // stroke being drawn), which spares the scan for further subpaths.
    void helperCreateAnchor(const QPainterPath& path, bool oneSubpath = false);
    // Fills every head of every pair with the stroke pen's brush.
    void helperPaintAnchor(QPainter& painter) const;
    // Replaces the item's transform by scale, rotation, flip and mirror about
    // the centre of its bounding rectangle.
    void helperTransform();
    // Keeps the views of a Canvas repainting where the item was and where it
    // goes, whoever painted it last; every item class calls this from its
    // itemChange() before passing the change on. Also makes the item report
    // position and transform changes.
    void helperItemChange(QGraphicsItem::GraphicsItemChange change, const QVariant& value);
    // No canvas carries an item menu: the items call this from their
    // context-menu handler and accept the event, so nothing is shown.
    void helperShowStandardGraphicMenu(const QPoint& screenPos) const;

    // Bounding rectangle of every non-empty head of every pair, for pen width w.
    QRectF helperAnchorsBoundingRect(double w) const;
    // All non-empty heads united, for pen width w.
    QPainterPath helperAnchorsPath(double w) const;

    // Shared parts of the canvas file (item frame, then anchors and transform
    // values); defined with the file format.
    void helperEncodeItem(CanvasEncoder& encoder) const;
    bool helperDecodeItem(CanvasDecoder& decoder);
    void helperEncode(CanvasEncoder& encoder) const;
    bool helperDecode(CanvasDecoder& decoder);

protected:
    unsigned int m_capabilities;
    StrokeAnchor m_startAnchor = NoAnchor;
    StrokeAnchor m_endAnchor = NoAnchor;
    QString m_contentFile;
    bool m_freeAspectRatio = true;
    QGraphicsItem& m_item;
    double m_scaleRatio = 1.0;
    double m_rotationDegree = 0.0;
    bool m_flipped = false;
    bool m_mirrored = false;
    bool m_creating = false;
    QList<AnchorPair> m_anchors;
};
