#pragma once
// The pictures of a student in the class views: the boy and girl pictures
// shown when there is no usable photo (read from the resources once per
// run, whoever asks first), and a face read from a photo file with its
// stored crop. GUI thread only.

#include <QImage>
#include <QSize>
#include <QString>

namespace StudentPictures {

// Largest decoded picture, in MiB: a file whose header claims more is
// refused instead of being allocated.
inline constexpr int DecodeLimitMb = 256;

// The default picture: the boy for a male student, the girl otherwise.
QImage defaultPicture(bool male);
// How often a default picture was read from the resources in this run.
int defaultPictureReads();

// The face of the photo at `path`: the crop (x, y, width, height) when it
// lies inside the picture, the whole picture for a crop of width and height
// 0, decoded directly at the size that fits `box` (proportions kept, small
// pictures enlarged). A null image when the file is missing, no picture,
// over the decode limit, or the crop does not fit.
QImage readFace(const QString& path, qint64 x, qint64 y, qint64 width, qint64 height, const QSize& box);

// The same for a picture already in memory: the crop (or the whole picture
// for an empty crop) scaled smoothly to fit `box`; null when the crop does
// not fit or the picture is null.
QImage cutFace(const QImage& picture, qint64 x, qint64 y, qint64 width, qint64 height, const QSize& box);

} // namespace StudentPictures
