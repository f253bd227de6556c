#pragma once

#include <QtGlobal>

// The one list of USB ids that make a V4L2 camera a document camera
// (kind 0); every other capture device is a web camera (kind 2). Ids from
// KIRU_DOCUMENT_CAMERA_IDS ("vvvv:pppp,...", hex) are added to it.
namespace DocumentCameraIds {
bool isDocumentCamera(quint16 vendorId, quint16 productId);
} // namespace DocumentCameraIds
