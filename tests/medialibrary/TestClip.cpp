/*
 * Writes small QuickTime files by encoding generated frames with FFmpeg, one function for
 * plain-coloured video and one for silent audio. Both follow the same order through Muxer: open()
 * the container, add a stream, open the encoder, start() to write the header, drain() for each
 * frame, finish() for the trailer. A checked step that fails makes the function return false, and
 * Muxer's destructor frees what was built so far.
 */
#include "TestClip.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace TestClip {

namespace {
struct Muxer
{
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    // Belongs to format and is freed with it, so the destructor leaves it alone.
    AVStream* stream = nullptr;
    // Runs on early returns too, so it must cope with a half-built state; the output file is
    // closed first because freeing the context does not close it.
    ~Muxer()
    {
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
    bool open(const QString& path)
    {
        return avformat_alloc_output_context2(&format, nullptr, "mov", QFile::encodeName(path).constData()) >= 0;
    }
    bool start(const QString& path)
    {
        // Needs an opened encoder, whose settings are copied to the stream before the header
        // describes them.
        if (avcodec_parameters_from_context(stream->codecpar, codec) < 0)
            return false;
        if (avio_open(&format->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE) < 0)
            return false;
        return avformat_write_header(format, nullptr) >= 0;
    }
    bool drain(AVFrame* frame)
    {
        // A null frame tells the encoder to flush, and the loop below then collects the packets it
        // still held.
        if (avcodec_send_frame(codec, frame) < 0)
            return false;
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(codec, packet) == 0) {
            // The header may have given the stream a finer time base than the encoder's: frame 3
            // at 25 fps becomes 1536 when the stream counts in 1/12800.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            av_interleaved_write_frame(format, packet);
        }
        av_packet_free(&packet);
        return true;
    }
    bool finish() { return drain(nullptr) && av_write_trailer(format) >= 0; }
};

// RGB to the video range YUV of BT.601.
void yuv(const QColor& c, int* y, int* u, int* v)
{
    *y = qBound(16, int(16 + 0.257 * c.red() + 0.504 * c.green() + 0.098 * c.blue()), 235);
    *u = qBound(16, int(128 - 0.148 * c.red() - 0.291 * c.green() + 0.439 * c.blue()), 240);
    *v = qBound(16, int(128 + 0.439 * c.red() - 0.368 * c.green() - 0.071 * c.blue()), 240);
}
}

bool writeMov(const QString& path, int frames, const QSize& size, const QColor& colour, int fps)
{
    Muxer muxer;
    if (!muxer.open(path))
        return false;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder)
        return false;
    muxer.stream = avformat_new_stream(muxer.format, nullptr);
    muxer.codec = avcodec_alloc_context3(encoder);
    muxer.codec->width = size.width();
    muxer.codec->height = size.height();
    muxer.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    muxer.codec->time_base = AVRational{1, fps};
    muxer.codec->framerate = AVRational{fps, 1};
    muxer.codec->gop_size = 12;
    muxer.codec->bit_rate = 400000;
    // Must be decided before avcodec_open2(), which is where the encoder prepares its global
    // headers.
    if (muxer.format->oformat->flags & AVFMT_GLOBALHEADER)
        muxer.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(muxer.codec, encoder, nullptr) < 0)
        return false;
    muxer.stream->time_base = muxer.codec->time_base;
    if (!muxer.start(path))
        return false;
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = size.width();
    frame->height = size.height();
    av_frame_get_buffer(frame, 0);
    int y, u, v;
    yuv(colour, &y, &u, &v);
    bool ok = true;
    for (int i = 0; i < frames && ok; ++i) {
        // The encoder may still refer to the last frame's buffer, so a shared one is replaced
        // before it is written.
        av_frame_make_writable(frame);
        // Rows are filled one by one because linesize can be wider than the picture.
        for (int row = 0; row < size.height(); ++row)
            memset(frame->data[0] + row * frame->linesize[0], y, size.width());
        for (int row = 0; row < size.height() / 2; ++row) {
            memset(frame->data[1] + row * frame->linesize[1], u, size.width() / 2);
            memset(frame->data[2] + row * frame->linesize[2], v, size.width() / 2);
        }
        frame->pts = i;
        ok = muxer.drain(frame);
    }
    av_frame_free(&frame);
    return ok && muxer.finish();
}

bool writeAudioOnlyMov(const QString& path)
{
    Muxer muxer;
    if (!muxer.open(path))
        return false;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!encoder)
        return false;
    muxer.stream = avformat_new_stream(muxer.format, nullptr);
    muxer.codec = avcodec_alloc_context3(encoder);
    muxer.codec->sample_fmt = AV_SAMPLE_FMT_S16;
    muxer.codec->sample_rate = 8000;
    av_channel_layout_default(&muxer.codec->ch_layout, 1);
    muxer.codec->time_base = AVRational{1, 8000};
    if (avcodec_open2(muxer.codec, encoder, nullptr) < 0)
        return false;
    muxer.stream->time_base = muxer.codec->time_base;
    if (!muxer.start(path))
        return false;
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_SAMPLE_FMT_S16;
    frame->nb_samples = 800;
    frame->sample_rate = 8000;
    av_channel_layout_default(&frame->ch_layout, 1);
    av_frame_get_buffer(frame, 0);
    bool ok = true;
    for (int i = 0; i < 10 && ok; ++i) {
        av_frame_make_writable(frame);
        // 800 mono samples of 2 bytes make 1600 bytes, and ten such frames at 8000 Hz make one
        // second.
        memset(frame->data[0], 0, 1600);
        frame->pts = i * 800;
        ok = muxer.drain(frame);
    }
    av_frame_free(&frame);
    return ok && muxer.finish();
}

}
