/*
 * Hands out one shared media library, made at the first acquire and deleted when its last holder
 * releases it, and logs each path asked for a video thumbnail.
 */
#include "FakeMediaLibrary.h"

int FakeMediaLibrary::holders = 0;
QStringList FakeMediaLibrary::thumbnailsAsked;

static FakeMediaLibrary* g_library = nullptr;

MediaLibraryIntf* acquireMediaLibraryImpl()
{
    if (!g_library)
        g_library = new FakeMediaLibrary;
    ++FakeMediaLibrary::holders;
    return g_library;
}

void FakeMediaLibrary::release()
{
    if (--holders == 0) {
        // Cleared before the delayed deletion, so an acquire in between makes a new library.
        g_library = nullptr;
        deleteLater();
    }
}

QImage FakeMediaLibrary::getVideoThumbnail(QString path)
{
    thumbnailsAsked.append(path);
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return image;
}
