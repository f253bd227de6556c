#pragma once
// What the upload tests share: files to send, a folder for them, and the
// sites pointed at the local peers.

#include "SocialNetwork.h"
#include "SocialNetworkManager.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>

namespace UploadTestSupport {

inline QString writePicture(const QString& path, int width = 640, int height = 480)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(QRandomGenerator::global()->bounded(256), 120, 200));
    return image.save(path) ? path : QString();
}

inline bool sameBytes(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

}
