/*
 * Moves the capture and recording options between plain structs and the broker, each record in one
 * call.
 */
#include "StoredOptions.h"

bool CaptureOptions::read(VelorDataManager& broker)
{
    // Filled apart and copied only on success, so a failed call cannot leave half-read options
    // behind.
    CaptureOptions read;
    if (broker.getVisionCaptureData(read.prefix, read.folder, read.alwaysSave, read.openViewer, read.format,
                                    read.suffixStyle)
        != VelorDataManager::Ok)
        return false;
    *this = read;
    return true;
}

void CaptureOptions::write(VelorDataManager& broker) const
{
    broker.setVisionCaptureData(prefix, folder, alwaysSave, openViewer, format, suffixStyle);
}

bool RecordOptions::read(VelorDataManager& broker)
{
    RecordOptions read;
    // The broker needs its own enum type here, while the struct keeps an int; write casts it back.
    VelorDataManager::RECORD_QUALITY q = VelorDataManager::RECORD_QUALITY_HIGH;
    if (broker.getVisionRecordData(read.prefix, read.folder, q, read.openPlayer, read.suffixStyle, read.microphone,
                                   read.extra)
        != VelorDataManager::Ok)
        return false;
    read.quality = int(q);
    *this = read;
    return true;
}

void RecordOptions::write(VelorDataManager& broker) const
{
    broker.setVisionRecordData(prefix, folder, VelorDataManager::RECORD_QUALITY(quality), openPlayer, suffixStyle,
                               microphone, extra);
}
