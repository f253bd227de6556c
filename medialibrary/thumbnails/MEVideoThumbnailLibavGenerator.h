#pragma once
// Video frames through FFmpeg's libraries (platform/media): the frame at time
// value 3 of the stream's time base, decoded in the worker and fitted into
// METhumbnailManager::VideoThumbnailSize, written as JPEG to the task's file.

#include "MEVideoThumbnailGenerator.h"

class MEVideoThumbnailLibavGenerator : public MEVideoThumbnailGenerator
{
    Q_OBJECT
public:
    using MEVideoThumbnailGenerator::MEVideoThumbnailGenerator;

    QImage doCreateThumbnail(const VideoThumbnailGenerationTask& task) override;
    QImage doCreateThumbnailDirectly(const VideoThumbnailGenerationTask& task) override { return doCreateThumbnail(task); }
};
