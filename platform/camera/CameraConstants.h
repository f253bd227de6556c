#pragma once

// Values shared by the camera layer and its callers: camera kinds, result
// codes, the action status bits, adjustment ranges, the environment
// variables that choose backends, and the text of the synthetic page.

#include <QtGlobal>

#include <array>

namespace KiruCamera {

// CameraObjectIntf::getCameraType and KiruVisionCameraBase::getCameraList.
enum CameraKind : int {
    KindDocumentCamera = 0,
    KindWirelessCamera = 1,
    KindWebCamera = 2,
    KindAllCameras = 3, // getCameraList only
};

// CameraObjectIntf::startStreaming.
enum StartResult : int {
    StartOk = 0,
    StartOtherAccessPoint = 1,
    StartPasswordFailed = 2,
    StartTryLater = 5,
    StartFailed = 8,
    StartNoUsbBandwidth = 9,
};

// CameraObjectIntf::getConnectStatus.
enum ConnectStatus : int {
    ConnectFree = 0,
    ConnectConnected = 1, // streaming to this computer
    ConnectOccupied = 2,  // held by another presenter
};

// CameraObjectIntf::getOwnStatus.
enum OwnStatus : int {
    OwnMayStream = 0,
    OwnHeldByOther = 1,
};

// CameraObjectIntf::getVideoSize answers this when the camera has no size.
constexpr int NoVideoSize = -1000;

// Bits of the action status word (actionStatusChanged(uint)): a set bit says
// the action is available on the current camera; 0 means no camera.
enum ActionBit : quint32 {
    ActAutoFocus = 1u << 0,
    ActZoomIn = 1u << 1,
    ActZoomOut = 1u << 2,
    ActZoomReset = 1u << 3,
    ActPause = 1u << 4,
    ActRotate = 1u << 5, // rotation and straightening
    ActHQCapture = 1u << 7,
    ActBrightness = 1u << 8,
    ActContrast = 1u << 9,
    ActExposure = 1u << 10,
    ActExposureSteps = 1u << 11,
    ActWhiteBalance = 1u << 12,
    ActWhiteBalanceLevels = 1u << 13,
    ActManualFocus = 1u << 14,
    ActColorEffect = 1u << 15,
    ActBlackWhite = 1u << 16,
    ActNegative = 1u << 17,
    ActCameraModes = 1u << 19,
    ActTextMode = 1u << 20,
    ActMicroscopeMode = 1u << 22,
    ActInfiniteMode = 1u << 23,
    ActMacroMode = 1u << 24,
    ActImageAdjust = 1u << 26,
    ActHQCaptureRunning = 1u << 27,
    ActAutoAdjust = 1u << 28,
};

// Adjustment values as the panels send them.
constexpr int BrightnessMin = 10;     // "-40%"
constexpr int BrightnessNeutral = 50; // "0%"
constexpr int BrightnessMax = 90;     // "+40%"
constexpr int ContrastMin = 0;
constexpr int ContrastNeutral = 4;
constexpr int ContrastMax = 8;
constexpr int DeskewMin = -20;
constexpr int DeskewMax = 20;
constexpr int ExposureStepMin = -5;
constexpr int ExposureStepMax = 5;
constexpr double ZoomMin = 1.0;
constexpr double ZoomMax = 4.0;
constexpr double ZoomStep = 0.25;

// setColorEffect / colorEffectValueChanged.
enum ColorEffect : int {
    EffectColor = 1,
    EffectNegative = 2,
    EffectBlackWhite = 4,
};

// setDocCamMode / docCamModeValueChanged.
enum DocCamMode : int {
    ModeMotion = 0,
    ModeText = 1,
    ModeMicroscope = 4,
    ModeInfinite = 8,
    ModeMacro = 16,
};

// setVideoFormat: 0 normal (1024 x 768), 1 high resolution (1920 x 1080).
constexpr int VideoFormatNormal = 0;
constexpr int VideoFormatHigh = 1;

// setResolution index (the "KiruVision ZX3" model) -> frame size.
struct FrameSizeEntry { int width; int height; };
constexpr std::array<FrameSizeEntry, 6> Zx3Resolutions{{
    {1024, 768}, {1280, 720}, {1280, 960}, {1920, 1080}, {1920, 1200}, {2592, 1944},
}};
// setQuality index (the "KiruVision HQ8N" model): 0 low, 1 middle, 2 high.
constexpr std::array<FrameSizeEntry, 3> Hq8nQualities{{
    {1280, 720}, {1920, 1080}, {2592, 1944},
}};
inline constexpr const char* Zx3ModelName = "KiruVision ZX3";
inline constexpr const char* Hq8nModelName = "KiruVision HQ8N";

// Environment: KIRU_CAMERA_BACKEND is a comma-separated list of backends to
// run, from "synthetic", "v4l2", "wireless" and "none"; unset means
// "v4l2,wireless".
inline constexpr const char* BackendEnvVar = "KIRU_CAMERA_BACKEND";
// The synthetic cameras, ";"-separated, each "kind:name:WIDTHxHEIGHT[@fps]"
// with kind "doc" or "web", e.g.
//   "doc:KiruVision ZX3:1920x1080@30;web:Synthetic Webcam:1280x720"
// Unset: one document camera "KiruVision Synthetic" at 1920x1080, 30 fps.
inline constexpr const char* SyntheticCamerasEnvVar = "KIRU_SYNTHETIC_CAMERAS";
// Extra document-camera USB ids for the V4L2 backend, "vvvv:pppp,..." (hex).
inline constexpr const char* DocumentCameraIdsEnvVar = "KIRU_DOCUMENT_CAMERA_IDS";
// Where the wireless backend sends its discovery request, "host:port,...";
// unset: the IPv4 broadcast address on the discovery port.
inline constexpr const char* WirelessDiscoveryEnvVar = "KIRU_WIRELESS_DISCOVERY";

// The printed text of the synthetic page, one entry per line, top to bottom.
// Capitals in a large sans-serif face so that OCR reads it back exactly.
inline constexpr std::array<const char*, 4> SyntheticPageLines{{
    "KIRU CAMERA TEST PAGE",
    "THE QUICK BROWN FOX",
    "JUMPS OVER THE LAZY DOG",
    "READ THIS PAGE ALOUD",
}};

} // namespace KiruCamera
