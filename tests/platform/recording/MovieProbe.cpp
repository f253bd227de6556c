/*
 * Opens a movie, decodes its best video and audio stream to the end and gathers what it saw in a
 * MovieInfo. Packets go to the decoder of their stream, and a shared step takes out the finished
 * frames and updates counts, brightness, length and sound peak. After the last packet both
 * decoders are emptied, since they may hold frames back. If the file cannot be opened or its
 * streams cannot be read, the result keeps its defaults with opened false.
 */
#include "MovieProbe.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>

namespace {
// Owns the codec context and frees it at the end, also when open() gave up halfway. The stream
// index can be set although open() failed, so the reading loop checks the context as well.
struct Decoder
{
    AVCodecContext* context = nullptr;
    int stream = -1;
    ~Decoder() { avcodec_free_context(&context); }
    bool open(AVFormatContext* format, AVMediaType type)
    {
        stream = av_find_best_stream(format, type, -1, -1, nullptr, 0);
        if (stream < 0)
            return false;
        const AVCodecParameters* parameters = format->streams[stream]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (!codec)
            return false;
        context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(context, parameters);
        return avcodec_open2(context, codec, nullptr) >= 0;
    }
};
}

MovieInfo probeMovie(const QString& path)
{
    MovieInfo info;
    AVFormatContext* format = nullptr;
    const QByteArray name = QFile::encodeName(path);
    // A failed open leaves no context behind, while the failure after it has to close the file.
    if (avformat_open_input(&format, name.constData(), nullptr, nullptr) < 0)
        return info;
    if (avformat_find_stream_info(format, nullptr) < 0) {
        avformat_close_input(&format);
        return info;
    }
    info.opened = true;
    info.container = QString::fromLatin1(format->iformat->name);
    Decoder video;
    Decoder audio;
    if (video.open(format, AVMEDIA_TYPE_VIDEO)) {
        info.videoCodec = QString::fromLatin1(video.context->codec->name);
        info.size = QSize(video.context->width, video.context->height);
    }
    if (audio.open(format, AVMEDIA_TYPE_AUDIO)) {
        info.hasAudio = true;
        info.audioCodec = QString::fromLatin1(audio.context->codec->name);
        // Moves from -1 (no sound) to 0, so a silent track differs from a missing one.
        info.audioPeak = 0;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    double lastPicture = -1;
    double frameSeconds = 0;
    if (video.stream >= 0) {
        const AVRational rate = format->streams[video.stream]->avg_frame_rate;
        // Duration of one picture: a rate of 30/1 gives 1/30 s. An unknown rate gives 0 and avoids
        // a division by zero.
        frameSeconds = rate.num > 0 ? double(rate.den) / rate.num : 0;
    }
    // Takes frames until the decoder wants more input or is finished. One packet may yield none or
    // several.
    auto take = [&](Decoder& decoder) {
        while (avcodec_receive_frame(decoder.context, frame) == 0) {
            if (&decoder == &video) {
                ++info.pictures;
                if (frame->format == AV_PIX_FMT_YUV420P && frame->width > 0 && frame->height > 0) {
                    double sum = 0;
                    for (int y = 0; y < frame->height; y += 4)
                        for (int x = 0; x < frame->width; x += 4)
                            sum += frame->data[0][y * frame->linesize[0] + x];
                    // Every fourth pixel of every fourth row was added. Rounding up matches the
                    // loops: a height of 5 reads rows 0 and 4, and (5 + 3) / 4 is 2.
                    info.lastPictureLuma = sum / (((frame->height + 3) / 4) * ((frame->width + 3) / 4));
                    if (info.pictures == 1)
                        info.firstPictureLuma = info.lastPictureLuma;
                }
                const AVRational base = format->streams[video.stream]->time_base;
                const int64_t pts = frame->best_effort_timestamp;
                if (pts != AV_NOPTS_VALUE)
                    lastPicture = std::max(lastPicture, pts * av_q2d(base));
            } else if (frame->format == AV_SAMPLE_FMT_FLTP) {
                // Planar sound keeps each channel in its own array.
                for (int c = 0; c < frame->ch_layout.nb_channels; ++c) {
                    const float* s = reinterpret_cast<const float*>(frame->data[c]);
                    for (int i = 0; i < frame->nb_samples; ++i)
                        info.audioPeak = std::max(info.audioPeak, double(std::fabs(s[i])));
                }
            }
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        Decoder* decoder = packet->stream_index == video.stream   ? &video
                           : packet->stream_index == audio.stream ? &audio
                                                                  : nullptr;
        if (decoder && decoder->context) {
            if (avcodec_send_packet(decoder->context, packet) < 0)
                ++info.decodeErrors;
            take(*decoder);
        }
        av_packet_unref(packet);
    }
    for (Decoder* decoder : {&video, &audio}) {
        if (decoder->context) {
            // An empty packet tells the decoder that the input is over. Without it the last
            // pictures could be missing from count and length.
            avcodec_send_packet(decoder->context, nullptr);
            take(*decoder);
        }
    }
    if (lastPicture >= 0)
        info.seconds = lastPicture + frameSeconds;
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
    return info;
}
