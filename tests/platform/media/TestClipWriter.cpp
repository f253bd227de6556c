/*
 * Draws a moving pattern, encodes it as MPEG-4 and writes it into a container, and can cut a
 * finished file short. One flag carries success through the steps: after a failure the later ones
 * are skipped, but the freeing at the end still runs. Encoded packets pass through a single drain
 * step, which also empties the encoder before the trailer is written.
 */
#include "TestClipWriter.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace TestClipWriter {

bool write(const QString& path, const Options& o)
{
    const QByteArray name = QFile::encodeName(path);
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, nullptr, name.constData()) < 0)
        return false;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* stream = avformat_new_stream(out, nullptr);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = o.width;
    enc->height = o.height;
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so the frame's index can serve as its timestamp.
    enc->time_base = AVRational{1, o.fps};
    enc->framerate = AVRational{o.fps, 1};
    enc->gop_size = o.fps;
    // Without B-frames the packets leave the encoder in display order.
    enc->max_b_frames = 0;
    if (out->oformat->flags & AVFMT_GLOBALHEADER)
        enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    bool ok = avcodec_open2(enc, codec, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, enc) >= 0;
    stream->time_base = enc->time_base;
    AVDictionary* options = nullptr;
    if (o.faststart)
        av_dict_set(&options, "movflags", "+faststart", 0);
    ok = ok && avio_open(&out->pb, name.constData(), AVIO_FLAG_WRITE) >= 0
        && avformat_write_header(out, &options) >= 0;
    av_dict_free(&options);
    AVFrame* frame = av_frame_alloc();
    frame->format = enc->pix_fmt;
    frame->width = o.width;
    frame->height = o.height;
    ok = ok && av_frame_get_buffer(frame, 0) >= 0;
    AVPacket* packet = av_packet_alloc();
    // Sends one frame and writes out the packets that are ready, which may be none. A null frame
    // tells the encoder to hand over what it still holds. Writing the header may have changed the
    // stream's time base, so the timestamps are converted for each packet.
    auto drain = [&](AVFrame* f) {
        if (avcodec_send_frame(enc, f) < 0)
            return false;
        while (avcodec_receive_packet(enc, packet) == 0) {
            av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(out, packet) < 0)
                return false;
        }
        return true;
    };
    for (int i = 0; ok && i < o.seconds * o.fps; ++i) {
        // The encoder may still refer to the buffer of the previous frame; this gives the frame
        // its own copy in that case.
        av_frame_make_writable(frame);
        for (int y = 0; y < o.height; ++y)
            for (int x = 0; x < o.width; ++x)
                frame->data[0][y * frame->linesize[0] + x] = uint8_t(x + y + i * 3);
        // In YUV 4:2:0 the colour planes have half the width and half the height.
        for (int y = 0; y < o.height / 2; ++y)
            for (int x = 0; x < o.width / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = 128;
                frame->data[2][y * frame->linesize[2] + x] = uint8_t(64 + i);
            }
        frame->pts = i;
        ok = drain(frame);
    }
    ok = ok && drain(nullptr) && av_write_trailer(out) >= 0;
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&enc);
    avio_closep(&out->pb);
    avformat_free_context(out);
    return ok;
}

bool truncateCopy(const QString& source, const QString& target, double fraction)
{
    QFile in(source), out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = in.readAll();
    // The byte count is rounded down, and a copy that comes out empty counts as failure.
    return out.write(data.left(qsizetype(data.size() * fraction))) > 0;
}

}
