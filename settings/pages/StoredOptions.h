#pragma once
// The capture and recording records as the broker keeps them, read and
// written in one piece.

#include "VelorDataManager.h"

#include <QString>

struct CaptureOptions
{
    QString prefix;
    QString folder;
    bool alwaysSave = false;
    bool openViewer = false;
    QString format; // "jpg", "tiff", "png", "bmp"
    int suffixStyle = 0;

    // False when the broker could not be read (the record is then untouched).
    bool read(VelorDataManager& broker);
    void write(VelorDataManager& broker) const;
};

struct RecordOptions
{
    QString prefix;
    QString folder;
    int quality = 0; // VelorDataManager::RECORD_QUALITY
    bool openPlayer = false;
    int suffixStyle = 0;
    QString microphone; // audio input id
    int extra = 0;      // not shown; written back as read

    bool read(VelorDataManager& broker);
    void write(VelorDataManager& broker) const;
};
