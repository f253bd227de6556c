/*
 * Lays a translucent widget over the picture and uses a window mask to let the mouse reach what
 * lies beneath its unpainted parts. Changes of picture, zoom or display mode go to the model
 * first, and its answer decides whether the mask is dropped, delayed or the widget repainted. The
 * mask is costly to keep in step, so it is removed at a change and rebuilt later by a timer, or at
 * once when a press needs it. A press handed to another widget makes that widget the target of the
 * mouse events that follow, up to the release.
 */
#include "PassThroughOverlay.h"

#include "AccessibleNames.h"

#include "OverlayGeometry.h"
#include "OverlayModel.h"
#include "PresenterResources.h"

#include <QAction>
#include <QActionGroup>
#include <QBitmap>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
QPushButton* makeButton(QWidget* parent, const char* image, const char* pressedImage)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(PassThroughOverlay::ButtonWidth, PassThroughOverlay::ButtonHeight);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QPushButton{border:transparent;background-image:url(%1)}"
                                    "QPushButton:pressed{background-image:url(%2)}")
                         .arg(QLatin1String(image), QLatin1String(pressedImage)));
    b->hide();
    return b;
}
}

PassThroughOverlay::PassThroughOverlay(QWidget* parent, OverlayModel& model)
    : QWidget(parent)
    , model(model)
{
    ensurePresenterResources();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);

    propertyBtn = makeButton(this, ":/VSProperty", ":/VSPropertyOn");
    closeBtn = makeButton(this, ":/VSClose", ":/VSCloseOn");
    propertyMenu = new QMenu(this);
    propertyBtn->setMenu(propertyMenu);

    opacityGroup = new QActionGroup(this);
    opacityGroup->setExclusive(true);
    actNotTransparent = new QAction(this);
    actSemiTransparent = new QAction(this);
    actTransparent = new QAction(this);
    for (QAction* a : {actNotTransparent, actSemiTransparent, actTransparent}) {
        a->setCheckable(true);
        opacityGroup->addAction(a);
        propertyMenu->addAction(a);
    }
    translateTransparency();
    // triggered comes from a user's choice and not from setChecked(), so ticking an entry from
    // code does not run opacityChosen.
    connect(actNotTransparent, &QAction::triggered, this, [this] { opacityChosen(OpaqueOpacity); });
    connect(actSemiTransparent, &QAction::triggered, this, [this] { opacityChosen(SemiOpacity); });
    connect(actTransparent, &QAction::triggered, this, [this] { opacityChosen(ClearOpacity); });
    connect(&maskTimer, &QTimer::timeout, this, &PassThroughOverlay::setNewMaskSlot);
}

PassThroughOverlay::~PassThroughOverlay() = default;

void PassThroughOverlay::translateTransparency()
{
    actNotTransparent->setText(tr("Not transparent"));
    actSemiTransparent->setText(tr("Semi transparent"));
    actTransparent->setText(tr("Transparent"));
    AccessibleNames::setTranslatedName(propertyBtn, staticMetaObject.className(), QT_TR_NOOP("Properties"));
    AccessibleNames::setTranslatedName(closeBtn, staticMetaObject.className(), QT_TR_NOOP("Close"));
}

void PassThroughOverlay::placeButtons(QPoint property, QPoint close)
{
    if (propertyBtn->pos() != property)
        propertyBtn->move(property);
    if (closeBtn->pos() != close)
        closeBtn->move(close);
    propertyBtn->show();
    closeBtn->show();
}

void PassThroughOverlay::applyMask()
{
    removeMask();
    QTransform transform;
    const QPainterPath path = maskPathForMask(transform);
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // alpha mask is read from it. Only the alpha of the fill matters, not its colour.
        QPainter painter(&image);
        painter.setTransform(transform);
        painter.fillPath(path, QColor(1, 1, 1));
    }
    setMask(QBitmap::fromImage(image.createAlphaMask()));
    // The mask is now current, so a timeout still pending has nothing left to do.
    maskTimer.stop();
}

// During a drag the mask is left alone, as it would be built from a shape that is still moving.
void PassThroughOverlay::setNewMaskSlot()
{
    if (!dragInProgress())
        applyMask();
}

void PassThroughOverlay::removeMask()
{
    clearMask();
}

void PassThroughOverlay::restartMaskTimer(int ms)
{
    maskTimer.start(ms);
}

void PassThroughOverlay::scheduleMaskAfterSettle()
{
    // This one-shot is separate from maskTimer: restarting or stopping that timer does not cancel
    // it, and each call adds another.
    QTimer::singleShot(MaskAfterSettleMs, this, &PassThroughOverlay::setNewMaskSlot);
}

void PassThroughOverlay::updateVisionRect(QRect picture, QRect stage)
{
    // The model works from its own copy of the size, so it is refreshed before the model is asked.
    model.setWidgetSize(size());
    applyRectOutcome(model.updateVisionRect(picture, stage));
}

void PassThroughOverlay::zoom(double factor)
{
    zoomTaken(model.zoom(factor, !isHidden()));
}

void PassThroughOverlay::setResizeMode(bool originalSize)
{
    resizeModeTaken(model.setResizeMode(originalSize));
}

// A refused factor must leave the mask in place, since no rebuild would be scheduled for it.
void PassThroughOverlay::zoomTaken(bool taken)
{
    if (!taken)
        return;
    removeMask();
    update();
    scheduleMaskAfterSettle();
}

void PassThroughOverlay::resizeModeTaken(bool changed)
{
    if (!changed)
        return;
    removeMask();
    update();
}

void PassThroughOverlay::applyRectOutcome(const OverlayGeometry::RectOutcome& outcome)
{
    // Removal comes before the timer is restarted, so the overlay stays unmasked for the delay and
    // the timeout then builds the new mask.
    if (outcome.removeMask)
        removeMask();
    if (outcome.maskDelayMs > 0)
        restartMaskTimer(outcome.maskDelayMs);
    if (outcome.changed)
        update();
}

void PassThroughOverlay::prepareForPaint()
{
    // A mask is drawn for one widget size; kept after a resize, it would go on clipping to the old
    // one.
    if (size() != seenSize) {
        removeMask();
        seenSize = size();
    }
    prepareGeometry();
}

void PassThroughOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    model.setWidgetSize(size());
}

// Returns a null image when the model knows no picture rectangle. Otherwise the image has the
// region's size, and the geometry is prepared here too, because a snapshot does not pass through
// prepareForPaint.
QImage PassThroughOverlay::getSnapshot(bool adapt, float ratio)
{
    model.setWidgetSize(size());
    const QRect region = model.snapshotRegion(adapt, ratio);
    if (region.isEmpty())
        return QImage();
    prepareGeometry();
    QImage image(region.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Moves the region's corner to the image's origin: with a region starting at (-33, 50),
    // overlay point (0, 50) lands at (33, 0).
    painter.translate(-region.topLeft());
    painter.save();
    paintSnapshotCover(painter, region, adapt);
    painter.restore();
    // The buttons are the suite's, not the teacher's: a capture holds the
    // picture and the marks only.
    painter.end();
    update();
    return image;
}

// childAt respects masks, so the overlay is found here only where its mask does not cut it away.
// Where no child lies, the window itself is the answer, unless the overlay is that window; then
// the result is null.
QWidget* PassThroughOverlay::widgetUnder(const QPointF& global) const
{
    QWidget* top = window();
    QWidget* w = top->childAt(top->mapFromGlobal(global.toPoint()));
    if (!w && top != this)
        w = top;
    return w;
}

// The receiver gets a new event, since the queue deletes what is posted and the original belongs
// to its sender. The position is recomputed in the receiver's coordinates.
void PassThroughOverlay::post(QWidget* to, QMouseEvent* event)
{
    const QPointF local = to->mapFromGlobal(event->globalPosition());
    QCoreApplication::postEvent(to, new QMouseEvent(event->type(), local, event->globalPosition(), event->button(),
                                                    event->buttons(), event->modifiers()));
}

// False means the press is on the painted shape and is the overlay's own to handle. True means it
// is dealt with: either forwarded, or dropped because nothing but the overlay or its children was
// found even with a fresh mask.
bool PassThroughOverlay::passPressThrough(QMouseEvent* event, bool onPaintedPath)
{
    if (onPaintedPath)
        return false;
    auto mine = [this](QWidget* w) { return !w || w == this || isAncestorOf(w); };
    QWidget* under = widgetUnder(event->globalPosition());
    if (mine(under)) {
        // The mask was not in place yet: with it, the widget underneath shows.
        applyMask();
        under = widgetUnder(event->globalPosition());
        if (mine(under))
            return true;
    }
    target = under;
    post(under, event);
    return true;
}

bool PassThroughOverlay::forwardToTarget(QMouseEvent* event)
{
    // Without a target no press was passed on, and the caller handles the event itself. With one,
    // moves go to the widget that got the press even after the cursor has left it.
    if (!target)
        return false;
    post(target, event);
    // The release is posted before the target is forgotten, so the receiver sees the press
    // completed.
    if (event->type() == QEvent::MouseButtonRelease)
        target = nullptr;
    return true;
}
