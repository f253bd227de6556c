#pragma once
// What a JPEG's markers tell before it is decoded: its frame (size, and
// whether it is progressive) and how many scans it has. A decoder holds the
// whole picture's coefficients for a JPEG of several scans, and works over
// all of them for each scan, so the class server bounds both before it lets
// libjpeg start (StudentImageAssembler::decode). Reads the bytes only; safe
// on any thread.

#include <QByteArray>
#include <QSize>

struct JpegFrame
{
    // A start-of-frame marker was found before the end of the data.
    bool valid = false;
    QSize size;
    // Progressive (SOF2, SOF6, SOF10, SOF14).
    bool progressive = false;
    // Start-of-scan markers up to the end-of-image marker.
    int scans = 0;

    // Several scans: the decoder keeps every coefficient of the picture.
    bool wholeImage() const { return progressive || scans > 1; }

    static JpegFrame read(const QByteArray& data);
};
