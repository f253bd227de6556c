#pragma once
// The scene of one drawing surface: holds the annotation items, hands out
// stacking values and insertion spots, and passes every input event to the
// editor of each of its views before the standard handling.

#include <QGraphicsScene>
#include <QPoint>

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

protected:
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

    double m_highZ = 0.0;
    double m_lowZ = 0.0;
    int m_spotX = 0;
    int m_spotY = 0;
};
