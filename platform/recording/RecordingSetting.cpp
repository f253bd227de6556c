/*
 * Works out an even frame size of fixed width for a source area.
 */
#include "RecordingSetting.h"

QSize RecordingSetting::encodedSizeFor(const QRect& sourceArea, int quality)
{
    int w = sourceArea.width();
    int h = sourceArea.height();
    if (w <= 0 || h <= 0) {
        w = 4;
        h = 3;
    }
    const int width = quality == 0 ? 1024 : quality == 1 ? 800 : 640;
    // 64-bit arithmetic avoids overflow; 1366 x 768 at quality 1 gives 449, then 450.
    int height = int(qint64(width) * h / w);
    if (height % 2)
        ++height;
    return QSize(width, height);
}
