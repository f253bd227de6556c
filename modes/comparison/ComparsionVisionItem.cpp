/*
 * Shows one camera's picture in a pane by borrowing a view widget that belongs to the live view,
 * with the camera's name and a source button on top. setCamereaAndWidget takes in the camera and
 * widget, and arrange then places the picture and the controls. The same layout runs again on a
 * resize, when the camera connects, and from a short retry timer while the picture size is
 * unknown. Panel buttons go straight to the current camera and do nothing without one. Mouse
 * handling acts only on events made by the program.
 */
#include "ComparsionVisionItem.h"

#include "CameraConstants.h"
#include "CameraObjectIntf.h"
#include "InsidePanel.h"
#include "ModeServices.h"
#include "SelectCamPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int LabelWidth = 300;
constexpr int LabelHeight = 24;
constexpr int SourceWidth = 70;
constexpr int SourceHeight = 24;

// The label starts hidden; setCamereaAndWidget shows it once there is a camera to name. Right
// alignment keeps short names next to the source button.
QLabel* makeNameLabel(QWidget* parent, const char* colour)
{
    auto* label = new QLabel(parent);
    label->resize(LabelWidth, LabelHeight);
    label->setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 16));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Camera names come from the devices: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    // Clicks on the name reach the pane below it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}
}

ComparsionVisionItem::ComparsionVisionItem(ComparsionView* layout)
    : ComparsionItem(layout)
{
    setupUi(this);
    attachForm(border, widget);
    // The form's own widget stands in until a real view widget arrives. Comparing view with widget
    // later tells whether the pane holds a borrowed one.
    view = widget;
    // The pane paints all of itself black behind the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);

    nameShadow = makeNameLabel(this, "rgba(0, 0, 0, 120)");
    name = makeNameLabel(this, "rgba(255, 255, 255, 180)");

    btnSource = new QPushButton(this);
    btnSource->resize(SourceWidth, SourceHeight);
    QFont sourceFont(QStringLiteral("Microsoft Sans Serif"), 9);
    sourceFont.setBold(true);
    btnSource->setFont(sourceFont);
    btnSource->setFocusPolicy(Qt::NoFocus);
    btnSource->setStyleSheet(QStringLiteral("border-style: inset;border-width: 1px;border-color: rgb(151,151,151);"
                                            "background-color:rgb(36,36,36);color:rgb(240,175,76);"));
    btnSource->setText(tr("Source"));
    btnSource->setAccessibleName(btnSource->text());
    connect(btnSource, &QPushButton::clicked, this, &ComparsionVisionItem::showSelectPanel);

    // Each pane takes its own hold on the controller, which the destructor gives back with
    // release.
    controller = ModeServices::acquireVisionMain();
    camPanel = new SelectCamPanel(VisionMainIntf::MainCamera, true, this, controller);
    camPanel->hide();

    connect(panel->btnAutoFocus, &QAbstractButton::clicked, this, &ComparsionVisionItem::autoFocus);
    connect(panel->btnZoomIn, &QAbstractButton::clicked, this, &ComparsionVisionItem::zoomIn);
    connect(panel->btnZoomOut, &QAbstractButton::clicked, this, &ComparsionVisionItem::zoomOut);
    connect(panel->btnResetZoom, &QAbstractButton::clicked, this, &ComparsionVisionItem::resetZoom);
    connect(panel->btnRotate, &QAbstractButton::clicked, this, &ComparsionVisionItem::rotate);
    connect(panel->btnAntiRotate, &QAbstractButton::clicked, this, &ComparsionVisionItem::antiRotate);
    arrange();
}

ComparsionVisionItem::~ComparsionVisionItem()
{
    // The view widget is the live view's: it must outlive this pane.
    if (view && view != widget && view->parentWidget() == this) {
        view->hide();
        view->setParent(nullptr);
    }
    // The panel was built with the controller, so it goes before the controller is released.
    delete camPanel;
    controller->release();
}

void ComparsionVisionItem::setIndexOfItem(int index)
{
    ComparsionItem::setIndexOfItem(index);
    camPanel->setPriority(VisionMainIntf::CameraPriority(index));
}

QWidget* ComparsionVisionItem::getWidget()
{
    return view;
}

// Called each time the pane is put on show, often with the same camera and widget. A null widget
// keeps the present one; a null camera hides the picture and the name.
void ComparsionVisionItem::setCamereaAndWidget(CameraObjectIntf* camera, QWidget* viewWidget)
{
    // Connecting only on a change avoids piling up duplicate connections on repeated calls. The
    // old camera's signals are cut so it can no longer trigger a layout here, and the new camera
    // gets the full number of size retries.
    if (cam != camera) {
        if (cam)
            disconnect(cam, nullptr, this, nullptr);
        // Once streaming, the picture's size is known.
        if (camera)
            connect(camera, &CameraObjectIntf::cameraConnected, this, &ComparsionVisionItem::arrange);
        sizeRetries = 0;
    }
    cam = camera;
    if (viewWidget && viewWidget != view) {
        if (view == widget)
            widget->hide();
        if (viewWidget->parentWidget() != this)
            viewWidget->setParent(this);
        view = viewWidget;
    }
    if (cam) {
        const QString cameraName = cam->getCameraName();
        nameShadow->setText(cameraName);
        name->setText(cameraName);
        // A web camera never shows the focus button; other kinds show it if they report support.
        if (cam->getCameraType() != KiruCamera::KindWebCamera) {
            panel->btnAutoFocus->setVisible(cam->isAutoFocusSupported());
            panel->btnAutoFocus->raise();
        } else {
            panel->btnAutoFocus->hide();
        }
        nameShadow->show();
        name->show();
    } else {
        nameShadow->hide();
        name->hide();
    }
    if (view)
        view->setVisible(cam != nullptr);
    // The picture's shape depends on the new camera, so the layout comes after the camera and view
    // are in place.
    camPanel->setPriority(VisionMainIntf::CameraPriority(indexOfItem()));
    update();
    arrange();
}

void ComparsionVisionItem::setButtonEnable(bool enabled)
{
    // The fit button is left out because it acts on the layout, not on the camera.
    for (QToolButton* button : panel->buttons()) {
        if (button != panel->btnFitScreen)
            button->setEnabled(enabled);
    }
}

void ComparsionVisionItem::updateString()
{
    // This covers only texts from the form; the source button is made in code and is translated
    // separately.
    retranslateUi(this);
    btnSource->setText(tr("Source"));
    btnSource->setAccessibleName(btnSource->text());
    camPanel->updateString();
    panel->updateString();
}

void ComparsionVisionItem::handleCapturedWidgets(bool hide)
{
    btnSource->setVisible(!hide);
    border->setVisible(!hide);
    // The panel is hidden both before and after a capture, so ending one does not bring it back.
    panel->hide();
}

// --- camera commands ---------------------------------------------------------------

void ComparsionVisionItem::zoomIn()
{
    if (cam)
        cam->zoomIn();
}

void ComparsionVisionItem::zoomOut()
{
    if (cam)
        cam->zoomOut();
}

void ComparsionVisionItem::resetZoom()
{
    if (cam)
        cam->zoomReset();
}

void ComparsionVisionItem::rotate()
{
    if (cam)
        cam->rotateRight();
}

void ComparsionVisionItem::antiRotate()
{
    if (cam)
        cam->rotateLeft();
}

void ComparsionVisionItem::autoFocus()
{
    if (cam)
        cam->autoFocus();
}

void ComparsionVisionItem::fitToScreen(bool)
{
    // The layout resizes the pane and its view widget.
}

void ComparsionVisionItem::showSelectPanel()
{
    const QPoint g = btnSource->mapToGlobal(QPoint(0, 0));
    camPanel->show();
    // The panel hangs below the button with their right edges in line: a button at x 900, 70 wide,
    // and a panel 300 wide give 900 + 70 - 300 = 670.
    camPanel->move(g.x() + btnSource->width() - camPanel->width(), g.y() + btnSource->height());
}

// --- look and input ---------------------------------------------------------------------

QRect ComparsionVisionItem::pictureRect()
{
    // The view widget paints its frames stretched over itself, so it gets
    // the largest rectangle of the picture's shape, centred in the pane.
    int w = 0;
    int h = 0;
    // A result other than 0 or a size that is not positive means the size is unknown.
    if (!cam || cam->getVideoSize(&w, &h) != 0 || w <= 0 || h <= 0) {
        // No picture size yet: the whole pane until the stream tells.
        if (cam && sizeRetries < MaxSizeRetries) {
            // The timer calls arrange, which comes back here, so the attempts repeat until a size
            // arrives or the limit is reached. After that, a resize or the camera's connected
            // signal still brings a new layout.
            ++sizeRetries;
            QTimer::singleShot(SizeRetryMs, this, &ComparsionVisionItem::arrange);
        }
        return rect();
    }
    sizeRetries = 0;
    // A 1920 x 1080 picture in an 800 x 600 pane becomes 800 x 450 and starts at y = (600 - 450) /
    // 2 = 75.
    const QSize fitted = QSize(w, h).scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void ComparsionVisionItem::arrange()
{
    const int W = width();
    if (view)
        view->setGeometry(pictureRect());
    arrangeFrameAndPanel();
    // For a pane 800 wide the name spans 420 to 720 and the button 725 to 795, leaving 5 pixels
    // between them. The shadow sits 2 pixels lower than the name.
    const int x = W - 10 - LabelWidth - SourceWidth;
    nameShadow->move(x, 12);
    name->move(x, 10);
    // Everything raised here would otherwise be covered by the view widget. The name is raised
    // after its shadow so that it lies on top.
    nameShadow->raise();
    name->raise();
    btnSource->move(W - 5 - SourceWidth, 10);
    btnSource->raise();
}

void ComparsionVisionItem::resizeEvent(QResizeEvent* event)
{
    ComparsionItem::resizeEvent(event);
    arrange();
}

void ComparsionVisionItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // This black also forms the bars beside a picture whose shape differs from the pane's.
    painter.fillRect(rect(), Qt::black);
    if (cam)
        return; // the view widget shows the picture
    painter.setPen(Qt::red);
    painter.setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 20));
    painter.drawText(rect(), Qt::AlignCenter, tr("Please select camera source"));
}

void ComparsionVisionItem::mousePressEvent(QMouseEvent* event)
{
    if (event->spontaneous()) {
        // Ignoring the event lets Qt offer it to the parent widget instead.
        event->ignore();
        return;
    }
    // Sent before any button is tried, so a press on the panel or the source button also makes
    // this pane current.
    emit pressed(indexOfItem());
    const QPoint p = panePoint(event);
    if (forwardToPanel(QEvent::MouseButtonPress, p))
        return;
    // A made event is delivered to the pane and not to its child, so the button's area is tested
    // by hand. While the button is hidden for a capture, it cannot be triggered.
    if (btnSource->isVisible() && btnSource->geometry().contains(p))
        btnSource->click();
}

void ComparsionVisionItem::mouseMoveEvent(QMouseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    forwardToPanel(QEvent::MouseMove, panePoint(event));
}

// Buttons already act on the press, so a made release needs no work here.
void ComparsionVisionItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->spontaneous())
        event->ignore();
}
