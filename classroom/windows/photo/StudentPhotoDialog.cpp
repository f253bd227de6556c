/*
 * Lets the user pick a picture and place it under a frame, then hands back its path and crop. The
 * slider drives the zoom of picCut, which holds the picture and the live crop, while the dialog
 * holds the path and, after OK, a copy of the crop. A caller with a crop to restore calls
 * setPhoto() first and setCropRegion() next, before the picture is laid out, because the slider
 * value is worked out from the loaded picture's size.
 */
#include "StudentPhotoDialog.h"

#include "ClassWindowSupport.h"
#include "PicCut.h"

#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

namespace {
// Slider values are hundredths of the zoom factor, so this range means 1.0 to 10.0, the upper end
// matching PicCutGeometry::MaxZoom.
constexpr int SliderMinimum = 100;
constexpr int SliderMaximum = 1000;
}

StudentPhotoDialog::StudentPhotoDialog(QWidget* parent, QString title)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    ClassWindows::ensureResources();
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    label_6->setText(title);
    setWindowTitle(title);
    zoomSlider->setRange(SliderMinimum, SliderMaximum);
    // Set before valueChanged is connected, so it does not call zoom().
    zoomSlider->setValue(SliderMinimum);
    connect(btnChoose, &QPushButton::clicked, this, &StudentPhotoDialog::openFile);
    connect(btnOkay, &QPushButton::clicked, this, &StudentPhotoDialog::saveAndReturn);
    connect(btnCancel, &QPushButton::clicked, this, &StudentPhotoDialog::abort);
    connect(btnClose, &QToolButton::clicked, this, &StudentPhotoDialog::abort);
    // Pressing and releasing the handle only switch the shade's strength; the zooming itself
    // follows valueChanged, which also fires for keyboard steps and setValue().
    connect(zoomSlider, &QSlider::sliderReleased, this, &StudentPhotoDialog::leaveZooming);
    connect(zoomSlider, &QSlider::sliderPressed, this, &StudentPhotoDialog::enterZooming);
    connect(zoomSlider, &QSlider::valueChanged, this, &StudentPhotoDialog::zoom);
    ClassWindows::enlargeFonts(this, 2);
}

StudentPhotoDialog::~StudentPhotoDialog() = default;

QString StudentPhotoDialog::imageFilter()
{
    // The name is translated; the patterns and format names stay as they are.
    return tr("Images")
        + QStringLiteral(" (*.png *.bmp *.jpg *.jpeg *.tiff *.tif *.gif);;JPG (*.jpg *.jpeg);;BMP (*.bmp);;"
                         "TIF (*.tif *.tiff);;GIF (*.gif);;PNG (*.png)");
}

void StudentPhotoDialog::setPhoto(QString path)
{
    m_photoPath = path;
    picCut->loadImage(path);
}

void StudentPhotoDialog::setCropRegion(QRect crop)
{
    picCut->cropRegion = crop;
    picCut->cropGiven = true;
    // This can fire zoom(), but a picture that is loaded and not yet laid out ignores it, so the
    // exact crop sets the first layout and not the slider's rounded value.
    zoomSlider->setValue(picCut->retRatioSliderValue());
}

QRect StudentPhotoDialog::cropRegion() const
{
    // After OK picCut no longer shows a picture and would answer with a null rectangle, so the
    // stored copy is returned.
    return m_accepted ? m_acceptedCrop : picCut->returnCropRegion();
}

void StudentPhotoDialog::updateString()
{
    // retranslateUi() resets the texts that come from the form, so the title given by the caller
    // is saved and put back.
    const QString title = label_6->text();
    retranslateUi(this);
    label_6->setText(title);
    setWindowTitle(title);
}

void StudentPhotoDialog::zoom(int value)
{
    picCut->zoomEvent(value / 100.0);
}

void StudentPhotoDialog::leaveZooming()
{
    picCut->leaveZooming();
}

void StudentPhotoDialog::enterZooming()
{
    picCut->enterZooming();
}

void StudentPhotoDialog::saveAndReturn()
{
    // The crop is read before the picture is let go.
    m_acceptedCrop = picCut->returnCropRegion();
    m_accepted = true;
    picCut->resetPicLoadState();
    accept();
}

void StudentPhotoDialog::abort()
{
    picCut->resetPicLoadState();
    // After cancelling, photoPath() is empty, even if setPhoto() had supplied a picture to start
    // from.
    m_photoPath.clear();
    reject();
}

void StudentPhotoDialog::openFile()
{
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).absolutePath();
    const QString chosen = ClassWindows::chooseOpenFile(this, tr("Open"), folder, imageFilter());
    // An empty name leaves everything untouched, including the current crop and zoom.
    if (chosen.isEmpty())
        return;
    // A file that is no picture leaves the current picture and path as
    // they were.
    QImageReader probe(chosen);
    if (!probe.canRead()) {
        ClassWindows::warn(this, tr("The chosen file is not a picture."));
        return;
    }
    m_photoPath = chosen;
    // Drops a crop still waiting for the old picture; otherwise the new one would be laid out by
    // it instead of centred.
    picCut->resetPicLoadState();
    picCut->loadImage(chosen);
    // Centring shows the picture at zoom 1.0, so the slider returns to its minimum to agree with
    // it.
    zoomSlider->setValue(SliderMinimum);
    picCut->update();
}

void StudentPhotoDialog::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event, topFrame);
}

void StudentPhotoDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void StudentPhotoDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}
