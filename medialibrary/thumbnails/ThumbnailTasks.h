#pragma once
// What the thumbnail generators are asked to make.

#include <QString>

// kind: a type bit of MEFileKinds (1 folder, 2 video, 4 image).
struct ThumbnailGenerationTask
{
    unsigned int kind = 0;
    QString path;
};

// A video frame to grab into `thumbnailFile`. `epoch` is the cache's count of
// changes to the path when the request was made; a result of an older epoch
// is stale and dropped.
struct VideoThumbnailGenerationTask
{
    unsigned int kind = 0;
    QString videoPath;
    QString thumbnailFile;
    quint64 epoch = 0;
};
