#pragma once
// JPEG encoding of captured pictures straight from their 32-bit pixels.
//
// Qt's JPEG writer first copies every row of a 32-bit picture pixel by pixel
// into a packed RGB row, which costs about a quarter of a 1080p encode at
// quality 100. libjpeg-turbo reads the 32-bit rows as they are and does the
// same colour conversion, so the file comes out byte for byte the same: the
// same encoder (Qt's plugin uses the system's libjpeg), the same settings
// (baseline, standard tables scaled to the quality, 4:2:0, no optimised
// tables) and the same JFIF header (density from the picture's dots per
// metre, in dots per inch or per centimetre as Qt chooses).

#include <QByteArray>
#include <QImage>

namespace CaptureJpeg {

// Whether `picture` can be encoded here exactly as Qt's writer would: an
// RGB32 or ARGB32 (plain or premultiplied; Qt drops alpha unblended, as
// here) picture without text entries and without a colour space, which
// Qt's writer would add as markers. Anything else goes to QImageWriter.
bool canEncode(const QImage& picture);

// The JPEG file of `picture` at `quality` (0-100, clamped; negative gives
// 75 as in Qt), or an empty array when it cannot be encoded (see canEncode)
// or the encoder failed.
QByteArray encode(const QImage& picture, int quality);

}
