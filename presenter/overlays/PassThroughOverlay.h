#pragma once
// What the spotlight and the visor share: a translucent overlay over the
// live picture with a property button (its menu ends with the three
// transparency choices) and a close button, a mask that hands the uncovered
// part to the widgets underneath once the geometry has settled, and the
// pass-through of a click that reached the overlay outside what it paints
// (before its mask was in place): the press goes, with its moves and its
// release, to the widget under the pointer.

#include "OverlayGeometry.h"

#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QTransform>
#include <QWidget>

class OverlayModel;

class QAction;
class QActionGroup;
class QMenu;
class QMouseEvent;
class QPainter;
class QPushButton;

class PassThroughOverlay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 20;
    static constexpr int ButtonHeight = 25;
    // The mask comes back this long after a release or a zoom.
    static constexpr int MaskAfterSettleMs = 200;
    // Painter opacities of "Not transparent", "Semi transparent", "Transparent".
    static constexpr double OpaqueOpacity = 1.0;
    static constexpr double SemiOpacity = 0.7;
    static constexpr double ClearOpacity = 0.1;

    ~PassThroughOverlay() override;

    QPushButton* propertyButton() const { return propertyBtn; }
    QPushButton* closeButton() const { return closeBtn; }
    QMenu* menu() const { return propertyMenu; }
    QAction* notTransparentAction() const { return actNotTransparent; }
    QAction* semiTransparentAction() const { return actSemiTransparent; }
    QAction* transparentAction() const { return actTransparent; }
    // The widget that receives the events of a click passed through; null
    // when none is under way.
    QWidget* forwardTarget() const { return target; }
    bool isMaskTimerActive() const { return maskTimer.isActive(); }

    // The live view's layout reaches the model through these.
    void updateVisionRect(QRect picture, QRect stage);
    void zoom(double factor);
    void setResizeMode(bool originalSize);
    // The overlay as it would be painted over the picture rectangle, or over
    // the region `adapt` and `ratio` choose (OverlayGeometry), without its
    // buttons; null when no picture rectangle is known.
    QImage getSnapshot(bool adapt, float ratio);

signals:
    // false: the teacher closed the overlay with its own button.
    void shownByItself(bool shown);

public slots:
    // Applies the mask unless a drag is going on.
    void setNewMaskSlot();

protected:
    // `model` is the subclass's; it is not used before the subclass is made.
    PassThroughOverlay(QWidget* parent, OverlayModel& model);

    // Re-translates the three transparency entries.
    void translateTransparency();
    // The path that keeps the mouse (painted through `transform`).
    virtual QPainterPath maskPathForMask(QTransform& transform) const = 0;
    virtual bool dragInProgress() const = 0;
    // One of the three transparency entries was chosen.
    virtual void opacityChosen(double opacity) = 0;
    // Lays out the shape and the buttons as a paint does.
    virtual void prepareGeometry() = 0;
    // Paints the cover of a snapshot over `region` (widget coordinates).
    virtual void paintSnapshotCover(QPainter& painter, const QRect& region, bool adapt) = 0;

    // The start of a paint: the mask goes when the size changed since the
    // last paint, then the geometry is laid out.
    void prepareForPaint();
    // Keeps the model's widget size.
    void resizeEvent(QResizeEvent* event) override;

    // Builds the mask from maskPathForMask() and stops the mask timer.
    void applyMask();
    void removeMask();
    void restartMaskTimer(int ms);
    void scheduleMaskAfterSettle();

    // The widget's answers to its model: after a zoom the model took, a
    // change of display mode, and a new picture rectangle.
    void zoomTaken(bool taken);
    void resizeModeTaken(bool changed);
    void applyRectOutcome(const OverlayGeometry::RectOutcome& outcome);

    // A press outside the painted path: passed to the widget underneath
    // (true), or ignored when only the overlay is there (true as well).
    // False: the press is the overlay's own.
    bool passPressThrough(QMouseEvent* event, bool onPaintedPath);
    // Moves and the release of a passed-through click; true when forwarded.
    bool forwardToTarget(QMouseEvent* event);
    void placeButtons(QPoint property, QPoint close);

    QPushButton* propertyBtn;
    QPushButton* closeBtn;
    QMenu* propertyMenu;
    QAction* actNotTransparent;
    QAction* actSemiTransparent;
    QAction* actTransparent;
    QActionGroup* opacityGroup;
    QTimer maskTimer;

private:
    QWidget* widgetUnder(const QPointF& global) const;
    void post(QWidget* to, QMouseEvent* event);

    QPointer<QWidget> target;
    OverlayModel& model;
    QSize seenSize;
};
