#pragma once

// Result codes of the document-camera library: signed 32-bit, 0 or more for
// success, negative for failure. Stream aborts are reported with their own
// codes through QImageFrameGrabber::videoStreamAborted.
namespace DocCamResult {

constexpr int Ok = 0;
constexpr int Failed = int(0xE0000001u);          // the camera refused or broke the request
constexpr int InvalidArgument = int(0xE0000002u); // null pointer, unknown mode, rotation off the 90-degree grid
constexpr int Unavailable = int(0xE0000003u);     // the camera has left the system
constexpr int Busy = int(0xE0000004u);            // not now: the camera answers later or is held; try again
constexpr int NotSupported = int(0xE0000005u);    // the camera has no such format or function
constexpr int PasswordRefused = int(0xE0030010u); // wireless access password wrong or missing

// videoStreamAborted codes.
constexpr int StreamLost = int(0xC0000005u);      // the picture stopped coming (network, device)
constexpr int StreamCameraRemoved = int(0xC0000006u); // the camera left the system
constexpr int StreamTakenOver = int(0xC0000007u); // another computer took the wireless camera over

// Owner addresses of wireless cameras (KiruWirelessDocCam::getOwnerIP), IPv4
// in network byte order as read on this (little-endian) machine.
constexpr unsigned int OwnerFree = 0;
constexpr unsigned int OwnerThisComputer = 0x0100007Fu; // 127.0.0.1
// Held by another computer that the camera does not name.
constexpr unsigned int OwnerUnknownHolder = 0xFFFFFFFFu;

} // namespace DocCamResult
