#pragma once
// The kind of every path the media explorer shows or makes a thumbnail for,
// and its type bit, the currency of filters, selections and thumbnail
// requests. Decided by the suffix (ignoring case) and by whether the path is
// a folder or the root of a mounted volume.

#include <QString>
#include <QStringList>

namespace MEFileKinds {

enum Kind { Folder = 0, Image = 1, Video = 2, Drive = 3, Other = 4 };

enum TypeBit : unsigned int {
    FolderBit = 0x1,
    VideoBit = 0x2,
    ImageBit = 0x4,
    DriveBit = 0x8,
    OtherBit = 0x10000000,
    AllBits = 0xFFFFFFFF,
};

// "mov".
const QStringList& videosSuffix();
// "bmp", "jpg", "jiff", "jpeg", "tif", "tiff", "png", "gif".
const QStringList& imagesSuffix();

// An empty path is Other. A folder that is the root of a mounted volume (or
// "/") is a Drive. Video suffixes are looked up before image suffixes.
int kindOf(const QString& path);
// The kind of a path known not to be a folder: by its suffix alone.
int kindOfFile(const QString& path);
unsigned int typeBit(int kind);
unsigned int fileType(const QString& path);

}
