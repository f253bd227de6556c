#pragma once
// Reads a movie back with libavformat and decodes every picture, for the
// recording tests and benchmarks: size, length, streams, and whether the
// whole file decodes.

#include <QSize>
#include <QString>

struct MovieInfo
{
    bool opened = false;
    QString container;      // the demuxer's names ("mov,mp4,m4a,3gp,3g2,mj2")
    QString videoCodec;     // "h264"
    QSize size;
    double seconds = 0;     // last decoded picture's time plus one frame
    int pictures = 0;       // pictures decoded
    int decodeErrors = 0;
    bool hasAudio = false;
    QString audioCodec;     // "aac"
    // Mean luma (0 to 255) of the last decoded picture; -1 without one.
    double lastPictureLuma = -1;
    // The same of the first picture (decoders give them in showing order).
    double firstPictureLuma = -1;
    // Peak of the decoded sound (0 silence, 1 full scale); -1 without sound.
    double audioPeak = -1;
};

MovieInfo probeMovie(const QString& path);
