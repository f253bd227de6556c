/*
 * Decodes one frame near the start of a video and scales it to fit a bound. grab() opens the file,
 * picks a video stream, seeks towards the target time and feeds packets to the decoder until a
 * frame at or after that time appears, keeping the latest earlier one as a fallback. convert()
 * then scales straight to the final size, which derives from displaySize(). Failures come back as
 * a null image with an error text.
 */
#include "VideoFrameGrabber.h"

#include "LibavSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace VideoFrameGrabber {

namespace {
// A file whose first frame is not found after this many packets of the video
// stream gives up (a damaged or endless stream never hangs the caller).
constexpr int MaxVideoPackets = 600;

Result failure(const QString& text)
{
    return Result{QImage(), text};
}

// Applies the pixel aspect to the width alone: 720x576 with 16:15 pixels gives 768x576. The
// stream's aspect takes precedence over the codec's, and an unknown one counts as square.
QSize displaySize(const AVCodecContext* codec, const AVStream* stream)
{
    AVRational aspect = stream->sample_aspect_ratio.num > 0 ? stream->sample_aspect_ratio : codec->sample_aspect_ratio;
    if (aspect.num <= 0 || aspect.den <= 0)
        aspect = AVRational{1, 1};
    const double width = codec->width * double(aspect.num) / double(aspect.den);
    return QSize(qMax(1, int(width + 0.5)), codec->height);
}

QImage convert(const AVFrame* frame, const QSize& target)
{
    QImage image(target, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // BGRA is how Format_RGB32 lies in memory on little-endian machines, so the scaler can write
    // directly into the image.
    SwsContext* scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), target.width(),
                                        target.height(), AV_PIX_FMT_BGRA, SWS_AREA, nullptr, nullptr, nullptr);
    if (!scaler)
        return QImage();
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    const int rows = sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(scaler);
    return rows > 0 ? image : QImage();
}
}

Result grab(const QString& path, const QSize& bound, const std::atomic_bool* stop)
{
    if (bound.isEmpty())
        return failure(QStringLiteral("empty bound"));
    int error = 0;
    Libav::FormatContext format = Libav::openInput(path, stop, &error);
    if (!format)
        return failure(Libav::errorText(error));
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder)
        return failure(QStringLiteral("no video stream"));
    AVStream* stream = format->streams[index];
    Libav::CodecContext codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0)
        return failure(QStringLiteral("decoder set-up failed"));
    codec->thread_count = 1; // thumbnails run many files at once, one thread each
    if ((error = avcodec_open2(codec.get(), decoder, nullptr)) < 0)
        return failure(Libav::errorText(error));

    // The frame time keeps the stream's time base: 3 units in, or its start
    // when the stream is not longer than that.
    const qint64 start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // With start 90 and duration 500 the target is 93; with duration 3, or an unknown one, it
    // stays 90.
    const qint64 target = stream->duration != AV_NOPTS_VALUE && stream->duration > FrameTimeValue ? start + FrameTimeValue
                                                                                                  : start;
    // A backward seek lands on a key frame at or before the target, from which decoding can reach
    // it. A failed seek is no error: reading simply goes on.
    if (target > start && av_seek_frame(format.get(), index, target, AVSEEK_FLAG_BACKWARD) >= 0)
        avcodec_flush_buffers(codec.get());

    Libav::Packet packet(av_packet_alloc());
    Libav::Frame frame(av_frame_alloc());
    if (!packet || !frame)
        return failure(QStringLiteral("out of memory"));
    Libav::Frame chosen;
    Libav::Frame earlier; // the latest frame before the frame time
    int videoPackets = 0;
    bool draining = false;
    while (!chosen) {
        // The interrupt callback covers libavformat's reading only, so the flag is also checked
        // between packets.
        if (stop && stop->load())
            return failure(QStringLiteral("stopped"));
        if (!draining) {
            const int read = av_read_frame(format.get(), packet.get());
            if (read < 0) {
                draining = true;
                // A null packet starts draining: the decoder hands out the frames it still holds.
                // Read errors are treated like the end of the file.
                avcodec_send_packet(codec.get(), nullptr);
            } else {
                const bool video = packet->stream_index == index;
                // Only packets of the chosen stream count, so interleaved audio does not use up
                // the limit; the 601st video packet fails.
                if (video && ++videoPackets > MaxVideoPackets)
                    return failure(QStringLiteral("no frame near the start"));
                if (video)
                    avcodec_send_packet(codec.get(), packet.get());
                av_packet_unref(packet.get());
                if (!video)
                    continue;
            }
        }
        for (;;) {
            const int received = avcodec_receive_frame(codec.get(), frame.get());
            // The decoder needs more input before it can deliver another frame, so go back to
            // reading.
            if (received == AVERROR(EAGAIN) && !draining)
                break;
            if (received < 0) {
                // The end of a stream that stops before the frame time: its
                // last frame stands in; no frame at all is a failure.
                if (!draining && received != AVERROR_EOF)
                    return failure(Libav::errorText(received));
                if (!earlier)
                    return failure(QStringLiteral("no frame"));
                chosen = std::move(earlier);
                break;
            }
            const qint64 time = frame->best_effort_timestamp;
            // A frame without a timestamp cannot be compared with the target and is taken at once.
            if (time == AV_NOPTS_VALUE || time >= target) {
                chosen.reset(av_frame_clone(frame.get()));
                av_frame_unref(frame.get());
                break;
            }
            // The clone holds its own reference to the picture, so `frame` can be reused for the
            // next one.
            earlier.reset(av_frame_clone(frame.get()));
            av_frame_unref(frame.get());
        }
    }

    // A 768x576 picture in a 100x100 bound becomes 100x75. Very thin pictures could round to zero
    // on one side, hence the minimum of one pixel.
    const QSize fitted = displaySize(codec.get(), stream).scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage image = convert(chosen.get(), fitted);
    if (image.isNull())
        return failure(QStringLiteral("conversion failed"));
    return Result{image, QString()};
}

}
