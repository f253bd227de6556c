#pragma once
// Results and error codes of the recording engine.

#include <QMetaType>

// The engine's result and error type.
using RecResult = long;

namespace RecordingCode {
// Results of startRecording() and codes of the error(RecResult) signal.
constexpr RecResult Ok = 0;
constexpr RecResult FolderMissing = 1; // the output folder does not exist (or went away)
constexpr RecResult AccessDenied = 2;  // the output file cannot be created or written
constexpr RecResult DiskFull = 3;      // no room left for the movie
constexpr RecResult CodecMissing = 4;  // no H.264 or AAC encoder
constexpr RecResult MaximumSize = 5;   // the movie reached MaxMovieBytes
constexpr RecResult ModuleMissing = 6; // the recording module (RecordingModule.h) is missing or cannot be loaded
// Start refusals that are not file or codec problems.
constexpr RecResult Busy = -1;         // a recording is running already
constexpr RecResult BadSetting = -2;   // no frame source, no path or no frame size
constexpr RecResult EncoderFailed = -3; // the encoder refused its settings

// A movie stops here, under what FAT-formatted sticks can hold.
constexpr qint64 MaxMovieBytes = 4LL * 1024 * 1024 * 1024 - 64LL * 1024 * 1024;
}

// Registers "RecResult" as an alias of long, so error(RecResult) crosses
// threads. Safe to call any number of times.
void registerRecResultType();
