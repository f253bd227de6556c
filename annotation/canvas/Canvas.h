#pragma once
// The scene of one drawing surface: holds the annotation items, hands out
// stacking values and insertion spots, and passes every input event to the
// editor of each of its views before the standard handling.

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QPoint>
#include <QTimer>

class CanvasEncoder;
class CanvasDecoder;

class Canvas : public QGraphicsScene
{
public:
    static const QSizeF _defCanvasSize;

    explicit Canvas(QObject* parent = nullptr);
    ~Canvas() override;

    // The next stacking value above every item: returns it, then raises it by 1.
    double zMaximum();
    // The next stacking value without taking it.
    double peekZMaximum() const { return m_highZ; }
    void setZMaximum(double z) { m_highZ = z; }
    // The lowest stacking value of the surface (the file keeps it).
    double zMinimum() const { return m_lowZ; }
    void setZMinimum(double z) { m_lowZ = z; }
    // The next insertion spot for a picture: (0, 0), (20, 20) ... (380, 380),
    // then (0, 0) again.
    QPoint insertionSpot();

    // The canvas file (scene element and items).
    void encode(CanvasEncoder& encoder) const;
    bool decode(CanvasDecoder& decoder);

    // Items being drawn. Every view paints them on top of the rest by
    // itself, so a stroke that grows repaints only its new segment (the
    // scene sees them without contents until they are finished):
    // liveBegan() when such an item is in the scene and drawing, liveArea()
    // for each area it painted anew, liveEnded() once it is finished.
    const QList<QGraphicsItem*>& liveItems() const { return m_liveItems; }
    // `hiddenFromScene`: the item is hidden only so that the scene does not
    // process it while it is drawn; the views show it all the same.
    void liveBegan(QGraphicsItem& item, bool hiddenFromScene = false);
    // Whether the views show an item being drawn: visible, or hidden from
    // the scene alone.
    bool showsLive(const QGraphicsItem& item) const { return item.isVisible() || m_hiddenLive.contains(&item); }
    // With `repaint` false the scene's own handling of the item repaints it.
    void liveArea(const QGraphicsItem& item, const QRectF& sceneRect, bool repaint);
    void liveEnded(QGraphicsItem& item);
    // Queues the item's idle work (BaseGraphic::idleWork), done in slices of
    // a few milliseconds once no input has reached any Canvas for a moment,
    // so that it never stands between the pen and the screen. Once that is
    // done for every item queued, the same slices make the item's kept
    // pixels in each drawing surface that misses them (CanvasView::
    // stampAhead), so that erasing after a pause is as quick as on a page
    // drawn whole.
    void workWhenIdle(QGraphicsItem& item);
    // An item that is going (also from its destructor): no idle work for it.
    void dropIdleWork(const QGraphicsItem& item)
    {
        m_idleWork.removeOne(&item);
        m_stampWork.removeOne(&item);
    }
    // An item whose look changed without a change of what the views keep of
    // it (a selection frame shown or hidden): repaints `sceneRect` and lets
    // the views keep their pixels there.
    void decorationArea(const QRectF& sceneRect);
    // An item changed how or where it is painted: repaints `sceneRect` in
    // every view, drawn again from the items there.
    void changedArea(const QRectF& sceneRect);
    // Called by every annotation item before it leaves the scene.
    void itemLeaving(QGraphicsItem& item);
    // Called by every annotation item that joined the scene or changed its
    // stacking value.
    void noteStacking(const QGraphicsItem& item);
    // True when `item` is known to lie above every other item of the scene,
    // without a lookup: it alone took the highest stacking value seen so
    // far and has no children. False means "not known", not "covered".
    bool isKnownTopmost(const QGraphicsItem& item) const;
    // A tool that looks items up by area (the eraser's sweep, a select
    // click) is about to. The scene's index lays itself out once, at its
    // first lookup, from the item count then: a page started empty gets the
    // coarsest layout, and on a page grown to thousands of items each
    // lookup then walks a large share of them. Here a page grown well past
    // its layout is laid out finer (one rebuild, at the next lookup) until
    // the next item is drawn (liveBegan()), which takes the layout back:
    // a growing stroke is filed anew at each change of its box, which costs
    // more in the finer one. What a lookup finds and its order are the same
    // in either.
    void lookupsAhead();
    // A view that painted without QGraphicsView::paintEvent() calls this
    // from its paint event so that the scene's update bookkeeping resets as
    // after a paint; nothing is drawn.
    void viewPainted(QPainter* painter, QWidget* viewport);
    // A move of a press that a tool took, from a view that skips its own
    // dispatch (CanvasView::mouseMoveEvent): the editors see it as from the
    // scene; the scene's own handling does not run. Whether a tool took it.
    bool relayToolMove(QGraphicsSceneMouseEvent* event);

protected:
    // Renders (QGraphicsScene::render, QGraphicsView::render) come here:
    // the items being drawn, which the scene sees without contents, are
    // painted on top.
    void drawItems(QPainter* painter, int numItems, QGraphicsItem* items[], const QStyleOptionGraphicsItem options[],
                   QWidget* widget = nullptr) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    template<typename Event, typename EditorHandler, typename SceneHandler>
    void relay(Event* event, EditorHandler editorHandler, SceneHandler sceneHandler);
    void idleSlice();

    QList<QGraphicsItem*> m_liveItems;
    QList<const QGraphicsItem*> m_hiddenLive;
    QList<QGraphicsItem*> m_idleWork;
    // Items whose kept pixels the views may miss (see workWhenIdle).
    QList<QGraphicsItem*> m_stampWork;
    QTimer m_idleTimer;
    // The highest stacking value any top-level item took (never lowered),
    // the item that took it while it keeps it, and whether another has it too.
    const QGraphicsItem* m_topItem = nullptr;
    double m_topZ = 0.0;
    bool m_topSeen = false;
    bool m_topShared = false;
    bool m_resettingUpdates = false;
    // Whether lookupsAhead() looked at the page since the last drawing, and
    // the index depth it replaced (-1: none replaced).
    bool m_lookupsChecked = false;
    int m_drawingDepth = -1;
    double m_highZ = 0.0;
    double m_lowZ = 0.0;
    int m_spotX = 0;
    int m_spotY = 0;
};
