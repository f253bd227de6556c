#pragma once
// The recorder program's service (docs/recorder-protocol.md): its server
// name, service number, protocol version and message numbers, and the
// encoding of the payloads both ends share.

#include <QByteArray>
#include <QString>

namespace RecorderProtocol {

inline const QString ServerName = QStringLiteral("VelorRecorder");
// The recorder helper program, installed beside the suite's programs.
inline const QString HelperProgram = QStringLiteral("velorrecorder");
constexpr quint16 Service = 0x8003;
constexpr quint16 Version = 100;

// Requests to the recorder program.
enum Request : quint16 {
    LoadRecordStatus = 0x3001,
    StartFullScreenRecording = 0x6000,
    StopFullScreenRecording = 0x6001,
    StartMultiScreenRecording = 0x6007,
    StartVisionRecording = 0x6100,
    StopVisionRecording = 0x6101,
    PauseVisionRecording = 0x6102,
    ResumeVisionRecording = 0x6103,
};

// Events from the recorder program.
enum Event : quint16 {
    ScreenRecordingStatus = 0x7080,
    RecordingStatus = 0x7081,
    StoppedTimer = 0x7085,
    OpenUrl = 0x7086,
    PauseStatus = 0x7088,
    StopRecordingRequest = 0x6200,
    PauseRecordingRequest = 0x6201,
    // A screen recording could not start or stopped by itself; int: why
    // (ScreenRecordingFailure).
    ScreenRecordingFailed = 0x7089,
};

// Why a screen recording failed (the payload of ScreenRecordingFailed).
enum ScreenRecordingFailure : int {
    FailureNoPortal = 1,    // no desktop portal for screen casts
    FailureCancelled = 2,   // the teacher cancelled the portal's dialog
    FailurePortal = 3,      // the portal refused
    FailureNoPipeWire = 4,  // the screen's stream could not be opened
    FailureStreamEnded = 5, // the screen's stream ended (the movie so far is kept)
    FailureNoFrame = 6,     // the screen's stream opened but no picture came through it
    FailureNoAnswer = 7,    // the portal did not answer in time (its request was closed)
};

// The eight values of the record status reply, in their order.
struct RecordStatus
{
    bool busyOne = false;
    bool busyTwo = false;
    bool paused = false;
    bool fourth = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool visionRecording = false;
};

QByteArray encodeBool(bool value);
QByteArray encodeInt(int value);
QByteArray encodeString(const QString& value);
QByteArray encodeScreenArea(int x, int y, int width, int height);
QByteArray encodeStatus(const RecordStatus& status);
// Each answers false (and leaves the output alone) when the payload does
// not hold the value.
bool decodeBool(const QByteArray& payload, bool* value);
bool decodeInt(const QByteArray& payload, int* value);
bool decodeString(const QByteArray& payload, QString* value);
bool decodeScreenArea(const QByteArray& payload, int* x, int* y, int* width, int* height);
bool decodeStatus(const QByteArray& payload, RecordStatus* status);

// Whether `path`, as a peer reported it, names an existing regular movie
// file that may be handed to the system's player.
bool isPlayableMovieFile(const QString& path);

}
