/*
 * Opens media files through libavformat and gives its C objects owning pointers, so early returns
 * release them. openInput() installs the interrupt callback before opening, since the open itself
 * can block, and then reads the stream information.
 */
#include "LibavSupport.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace Libav {

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

void FormatContextCloser::operator()(AVFormatContext* context) const
{
    // The library nulls the pointer it is given, which here is only the local parameter.
    avformat_close_input(&context);
}

void CodecContextFreer::operator()(AVCodecContext* context) const
{
    avcodec_free_context(&context);
}

void FrameFreer::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

void PacketFreer::operator()(AVPacket* packet) const
{
    av_packet_free(&packet);
}

static int interruptWhenStopped(void* opaque)
{
    const auto* stop = static_cast<const std::atomic_bool*>(opaque);
    // A nonzero answer makes libavformat abort the blocking operation.
    return stop && stop->load() ? 1 : 0;
}

FormatContext openInput(const QString& path, const std::atomic_bool* stop, int* error)
{
    AVFormatContext* context = avformat_alloc_context();
    if (!context) {
        if (error)
            *error = AVERROR(ENOMEM);
        return {};
    }
    if (stop) {
        context->interrupt_callback.callback = interruptWhenStopped;
        // The context keeps this raw pointer, so the flag must outlive the returned context.
        context->interrupt_callback.opaque = const_cast<std::atomic_bool*>(stop);
    }
    const QByteArray name = QFile::encodeName(path);
    // avformat_open_input frees the context itself when it fails.
    int result = avformat_open_input(&context, name.constData(), nullptr, nullptr);
    if (result < 0) {
        if (error)
            *error = result;
        return {};
    }
    // From here the context has an owner, so a failure below closes the input.
    FormatContext owned(context);
    result = avformat_find_stream_info(context, nullptr);
    if (result < 0) {
        if (error)
            *error = result;
        return {};
    }
    if (error)
        *error = 0;
    return owned;
}

}
