#pragma once
// Reading a person's photo: a picture file plus a crop rectangle in the
// picture's pixels (all 0 for the whole picture). The file is never changed.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace PhotoDecode {

// The part `crop` of the picture at `path` (the whole picture when `crop`
// is empty; a crop reaching outside the picture is cut to it), scaled to
// `size` without keeping the proportions, or at full size when `size` is
// empty. The file is decoded at the size asked for where the format allows
// it, so a large photo costs little. A null image when the file is missing
// or no readable picture.
QImage read(const QString& path, const QRect& crop = QRect(), const QSize& size = QSize());

// A picture of at most `bound` in each dimension (proportions kept) and the
// picture's full size; for views that show a picture and compute in its
// full-size pixels. A null image when the file is no readable picture.
QImage readBounded(const QString& path, const QSize& bound, QSize* fullSize);

} // namespace PhotoDecode
