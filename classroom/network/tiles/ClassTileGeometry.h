#pragma once
// The arithmetic of the class tiles, apart from any widget: the cell's
// areas, where a picture sits in it, whether a stored crop may be used, and
// the face rectangle of a head shot. All of it is pure and GUI-thread free.

#include <QRect>
#include <QSize>
#include <QString>

namespace ClassTileGeometry {

// The picture area at the top of a 110 x 100 cell and the name strip below.
inline constexpr QSize GraphicAreaSize{110, 80};
inline constexpr QSize TextAreaSize{110, 20};
// The box that faces and pictures are fitted into.
inline constexpr QSize ThumbnailSize{90, 60};

// The centre of the picture area, (54, 39).
QPoint pictureCentre();
// The rectangle of `size` centred on pictureCentre() (halves truncated):
// a 90 x 60 picture lies at (10, 10).
QRect centredOnPicture(const QSize& size);
// The 95 x 20 rectangle the name is drawn in, centred on (54, 88).
QRect nameRect();
// The selection frame: the picture area less 10 in each direction, centred.
QRect selectionFrame();
// `source` scaled as large as fits `box`, proportions kept (small pictures
// are enlarged); an empty size for an empty source.
QSize fitInto(const QSize& source, const QSize& box = ThumbnailSize);

// Whether a stored crop may be cut from a picture of `picture` size: it
// must lie inside the picture. The sums are taken in 64 bits, so a crop
// near the 32-bit limit cannot wrap round into the picture; a negative
// origin never fits. A crop of width and height 0 means the whole picture
// and always fits.
bool cropFits(const QSize& picture, qint64 x, qint64 y, qint64 width, qint64 height);
// The rectangle to cut: the crop when it fits and is not empty, the whole
// picture for an empty crop, a null rectangle when it does not fit.
QRect cropRect(const QSize& picture, qint64 x, qint64 y, qint64 width, qint64 height);

// A head shot: the device shows its picture scaled by faceScale / 10000 in
// an 80 x 96 frame whose top-left corner lies at (faceLeft, faceTop) in the
// scaled picture. The result is the frame in the picture's own pixels,
// computed in 64 bits and clamped to the picture. A scale of 0, a frame
// that starts at or beyond the scaled picture's edge, or one that leaves
// nothing after clamping gives the whole picture (`whole` set, `reason`
// saying why, for the log); the crop of a whole picture is stored as zeros.
struct FaceCrop
{
    bool whole = false;
    QRect rect;
    QString reason;
};
FaceCrop headShotCrop(const QSize& picture, quint64 faceScale, quint64 faceLeft, quint64 faceTop);

} // namespace ClassTileGeometry
