/*
 * Handles one task in the calling worker thread: grabs a frame, writes it to the task's file and
 * returns the same image.
 */
#include "MEVideoThumbnailLibavGenerator.h"

#include "METhumbnailManager.h"
#include "ModuleLogs.h"
#include "ThumbnailImages.h"
#include "VideoFrameGrabber.h"

QImage MEVideoThumbnailLibavGenerator::doCreateThumbnail(const VideoThumbnailGenerationTask& task)
{
    // The stop flag is passed by address, so a running grab can see it change.
    const VideoFrameGrabber::Result grabbed =
        VideoFrameGrabber::grab(task.videoPath, METhumbnailManager::VideoThumbnailSize, &m_stop);
    if (grabbed.image.isNull()) {
        _visionWidgetLog::log(5, "No video thumbnail: %s (%s)", qUtf8Printable(task.videoPath),
                              qUtf8Printable(grabbed.error));
        return QImage();
    }
    // A thumbnail that cannot be written is still shown from memory.
    ThumbnailImages::writeJpeg(grabbed.image, task.thumbnailFile);
    return grabbed.image;
}
