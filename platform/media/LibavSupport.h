#pragma once
// Small shared pieces for the code that opens media files with libavformat:
// error texts, owned contexts, and an interrupt flag that lets a caller stop
// a blocking open or read from another thread.

#include <QString>

#include <atomic>
#include <memory>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace Libav {

// The library's text for an AVERROR code, for logs and results.
QString errorText(int code);

struct FormatContextCloser { void operator()(AVFormatContext* context) const; };
struct CodecContextFreer { void operator()(AVCodecContext* context) const; };
struct FrameFreer { void operator()(AVFrame* frame) const; };
struct PacketFreer { void operator()(AVPacket* packet) const; };

using FormatContext = std::unique_ptr<AVFormatContext, FormatContextCloser>;
using CodecContext = std::unique_ptr<AVCodecContext, CodecContextFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// Opens a local file for reading. When `stop` is given, a blocking open or
// read returns as soon as the flag becomes true (libavformat's interrupt
// callback watches it). The file name goes through QFile::encodeName, so
// names that are not valid UTF-8 open too. On failure returns null and sets
// `error` to the AVERROR code.
FormatContext openInput(const QString& path, const std::atomic_bool* stop, int* error);

}
