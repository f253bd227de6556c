/*
 * Turns pictures and 16-bit sound into one movie file through FFmpeg's libraries. open() builds
 * the encoders, the frames they reuse and the file; writeVideo() and writeAudio() convert their
 * input, send it to an encoder and call drain(), which moves finished packets into the muxer.
 * finish() empties both encoders, writes the trailer and closes. Everything lives in State, whose
 * `format` pointer also tells whether a movie is open, so the failure paths after its allocation
 * go through close().
 */
#include "MovWriter.h"

#include "RecordingLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cerrno>
#include <mutex>

// Everything one movie needs; close() frees it and resets it for the next open(), apart from
// `config`.
struct MovWriter::State
{
    Config config;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    // The streams belong to `format` and go with it, so close() only clears these two pointers.
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* videoFrame = nullptr;
    AVFrame* audioFrame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    // The picture size `scaler` was built for; a picture of another size makes writeVideo() build
    // a new one.
    QSize scalerInput;
    // Planar float samples waiting for a whole encoder frame.
    std::vector<std::vector<float>> pending;
    // Timestamp of the next sound frame, counted in samples per channel.
    qint64 audioPts = 0;
    // Set as the last step of open(); finish() flushes and writes a trailer only when it is true.
    bool headerWritten = false;
};

namespace {
// Prefers libx264 by name because the preset, tune and crf options in open() are set for that
// encoder alone; any other H.264 encoder runs on its own defaults.
const AVCodec* videoEncoder()
{
    if (const AVCodec* x264 = avcodec_find_encoder_by_name("libx264"))
        return x264;
    return avcodec_find_encoder(AV_CODEC_ID_H264);
}

const AVCodec* audioEncoder()
{
    return avcodec_find_encoder(AV_CODEC_ID_AAC);
}

// libav's own messages go to the recording module's log, at the matching
// level, rather than to the program's standard error.
void forwardLibavLine(void* context, int level, const char* format, va_list args)
{
    // libav's levels grow with detail, so this drops its verbose and debug lines before any
    // formatting is done.
    if (level > AV_LOG_INFO)
        return;
    const int ours = level <= AV_LOG_FATAL ? LogSystem::LevelCritical
        : level <= AV_LOG_ERROR           ? LogSystem::LevelError
        : level <= AV_LOG_WARNING         ? LogSystem::LevelWarning
                                          : LogSystem::LevelInfo;
    if (ours > LogSystem::getSysLogSystem()->logLevel())
        return;
    char line[1024];
    // Set to 1 for each call, so that every line starts with the name of the libav part it came
    // from.
    int prefix = 1;
    // Cuts a message longer than the buffer and always ends it with a zero byte.
    av_log_format_line2(context, level, format, args, line, sizeof(line), &prefix);
    QByteArray trimmed = QByteArray(line).trimmed();
    if (!trimmed.isEmpty())
        _RecordingLog::log(ours, "libav: %s", trimmed.constData());
}

QString text(int code)
{
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof(buffer));
    return QString::fromUtf8(buffer);
}
}

MovWriter::MovWriter()
    : d(std::make_unique<State>())
{
}

// finish() already closes, so the close() after it finds nothing left to free; it is harmless to
// call twice.
MovWriter::~MovWriter()
{
    if (isOpen())
        finish();
    close();
}

bool MovWriter::encodersPresent()
{
    return videoEncoder() && audioEncoder();
}

// libav hands system errors back as negated errno values, which AVERROR() reproduces for the
// comparison. Whatever is not listed, an I/O error for example, counts as AccessDenied.
RecResult MovWriter::classify(int averror)
{
    switch (averror) {
    case AVERROR(ENOSPC):
    case AVERROR(EDQUOT):
    case AVERROR(EFBIG):
        return RecordingCode::DiskFull;
    case AVERROR(ENOENT):
    case AVERROR(ENOTDIR):
        return RecordingCode::FolderMissing;
    default:
        return RecordingCode::AccessDenied;
    }
}

bool MovWriter::isOpen() const
{
    return d->format != nullptr;
}

bool MovWriter::hasAudio() const
{
    return d->audio != nullptr;
}

// The write position in the output, which includes bytes still in libav's buffer. It is 0 while no
// file is attached.
qint64 MovWriter::bytesWritten() const
{
    return d->format && d->format->pb ? avio_tell(d->format->pb) : 0;
}

// Checks the settings, then sets up the encoders, and creates the file only after that, so refused
// encoder settings leave no empty file behind. Once the file exists, each later failure removes it
// again.
RecResult MovWriter::open(const Config& config)
{
    static std::once_flag logging;
    // The log callback is one for the whole process, so it is set once however many writers there
    // are.
    std::call_once(logging, [] { av_log_set_callback(forwardLibavLine); });
    // Drops a movie still open without flushing it or writing its trailer; call finish() first to
    // keep it.
    close();
    d->config = config;
    const QFileInfo target(config.path);
    if (!target.absoluteDir().exists())
        return RecordingCode::FolderMissing;
    // exists() follows links and is false for a link whose target is gone, hence the second test.
    if (target.exists() || target.isSymLink())
        return RecordingCode::AccessDenied; // a movie never replaces a file
    // YUV420P keeps one colour sample for each 2 x 2 block of pixels, so both sides must be even:
    // 640 x 480 passes, 640 x 481 is refused.
    if (config.size.width() <= 0 || config.size.height() <= 0 || config.size.width() % 2
        || config.size.height() % 2 || config.frameRate <= 0)
        return RecordingCode::BadSetting;
    const AVCodec* h264 = videoEncoder();
    const AVCodec* aac = config.audio ? audioEncoder() : nullptr;
    if (!h264 || (config.audio && !aac))
        return RecordingCode::CodecMissing;

    const QByteArray path = QFile::encodeName(config.path);
    if (avformat_alloc_output_context2(&d->format, nullptr, "mov", path.constData()) < 0 || !d->format)
        return RecordingCode::EncoderFailed;

    // --- video
    d->video = avcodec_alloc_context3(h264);
    d->video->width = config.size.width();
    d->video->height = config.size.height();
    d->video->pix_fmt = AV_PIX_FMT_YUV420P;
    // Timestamps count frames: at 30 frames a second, pts 45 stands for 1.5 seconds.
    d->video->time_base = AVRational{1, config.frameRate};
    d->video->framerate = AVRational{config.frameRate, 1};
    // A key frame a second: each starts a fragment of the file.
    d->video->gop_size = config.frameRate;
    // Without B-frames no picture depends on a later one, so packets come out in the order the
    // pictures went in.
    d->video->max_b_frames = 0;
    // The container keeps the codec's parameters in its header instead of repeating them in the
    // stream. The flag must be set before avcodec_open2(), which produces them.
    if (d->format->oformat->flags & AVFMT_GLOBALHEADER)
        d->video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* videoOptions = nullptr;
    if (QByteArray(h264->name) == "libx264") {
        av_dict_set(&videoOptions, "preset", Preset, 0);
        av_dict_set(&videoOptions, "tune", Tune, 0);
        av_dict_set(&videoOptions, "crf", QByteArray::number(Crf).constData(), 0);
    }
    int rc = avcodec_open2(d->video, h264, &videoOptions);
    // avcodec_open2() leaves the options it did not use in the dictionary, so it is freed on
    // success and failure alike.
    av_dict_free(&videoOptions);
    if (rc < 0) {
        _RecordingLog::log(2, "video encoder refused its settings: %s", qPrintable(text(rc)));
        close();
        return RecordingCode::EncoderFailed;
    }
    d->videoStream = avformat_new_stream(d->format, nullptr);
    d->videoStream->time_base = d->video->time_base;
    // Copied only after the encoder is opened, since opening fills in the global header data the
    // muxer needs.
    avcodec_parameters_from_context(d->videoStream->codecpar, d->video);

    // --- sound
    if (aac) {
        d->audio = avcodec_alloc_context3(aac);
        d->audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        d->audio->sample_rate = config.sampleRate;
        av_channel_layout_default(&d->audio->ch_layout, config.channels);
        d->audio->bit_rate = AudioBitRate;
        d->audio->time_base = AVRational{1, config.sampleRate};
        if (d->format->oformat->flags & AVFMT_GLOBALHEADER)
            d->audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        rc = avcodec_open2(d->audio, aac, nullptr);
        if (rc < 0) {
            _RecordingLog::log(2, "sound encoder refused its settings: %s", qPrintable(text(rc)));
            close();
            return RecordingCode::EncoderFailed;
        }
        d->audioStream = avformat_new_stream(d->format, nullptr);
        d->audioStream->time_base = d->audio->time_base;
        avcodec_parameters_from_context(d->audioStream->codecpar, d->audio);
        // One plane for each channel; writeAudio() takes the channel count from the size of this
        // vector.
        d->pending.assign(size_t(config.channels), {});
        d->audioFrame = av_frame_alloc();
        d->audioFrame->format = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_copy(&d->audioFrame->ch_layout, &d->audio->ch_layout);
        d->audioFrame->sample_rate = config.sampleRate;
        // An encoder that accepts any number of samples reports a frame size of 0; 1024 is used
        // then.
        d->audioFrame->nb_samples = d->audio->frame_size > 0 ? d->audio->frame_size : 1024;
        if (av_frame_get_buffer(d->audioFrame, 0) < 0) {
            close();
            return RecordingCode::EncoderFailed;
        }
    }

    d->videoFrame = av_frame_alloc();
    d->videoFrame->format = AV_PIX_FMT_YUV420P;
    d->videoFrame->width = config.size.width();
    d->videoFrame->height = config.size.height();
    if (av_frame_get_buffer(d->videoFrame, 0) < 0) {
        close();
        return RecordingCode::EncoderFailed;
    }
    d->packet = av_packet_alloc();

    // --- the file: created here, never over an existing one
    QFile create(config.path);
    // NewOnly makes the creation fail if something has taken the path since the check above, which
    // avio_open() would simply overwrite. On failure nothing is removed, because the file there
    // may not be ours.
    if (!create.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const RecResult why = QFileInfo::exists(config.path) ? RecordingCode::AccessDenied
                              : create.error() == QFileDevice::ResourceError ? RecordingCode::DiskFull
                                                                             : RecordingCode::AccessDenied;
        close();
        return why;
    }
    create.close();
    // Reopens the empty file just created, this time for libav to write through.
    rc = avio_open(&d->format->pb, path.constData(), AVIO_FLAG_WRITE);
    if (rc < 0) {
        close();
        QFile::remove(config.path);
        return classify(rc);
    }
    AVDictionary* muxOptions = nullptr;
    // empty_moov writes the movie's description at the start without any samples, and
    // frag_keyframe begins a new fragment at each video key frame. A recording cut short therefore
    // stays readable up to its last whole fragment.
    av_dict_set(&muxOptions, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    av_dict_set(&muxOptions, "flush_packets", "1", 0);
    rc = avformat_write_header(d->format, &muxOptions);
    av_dict_free(&muxOptions);
    if (rc < 0) {
        const RecResult why = classify(rc);
        close();
        QFile::remove(config.path);
        return why;
    }
    d->headerWritten = true;
    return RecordingCode::Ok;
}

// Takes packets until the encoder wants more input (EAGAIN) or is fully flushed (EOF); both are
// the normal end. Called after every frame sent, so the encoder's output never piles up. The
// pointers are void so that the header needs no libav types.
RecResult MovWriter::drain(void* codecPointer, void* streamPointer)
{
    auto* codec = static_cast<AVCodecContext*>(codecPointer);
    auto* stream = static_cast<AVStream*>(streamPointer);
    for (;;) {
        int rc = avcodec_receive_packet(codec, d->packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return RecordingCode::Ok;
        if (rc < 0)
            return RecordingCode::EncoderFailed;
        // A picture lasts one frame time (the codec's time base); saying so
        // spares the muxer guessing the last one's in each fragment.
        if (codec == d->video && d->packet->duration <= 0)
            d->packet->duration = 1;
        // The muxer may replace the stream's time base when it writes the header, so the encoder's
        // ticks are converted each time: with 1/30 and 1/15360, frame 30 becomes 15360.
        av_packet_rescale_ts(d->packet, codec->time_base, stream->time_base);
        d->packet->stream_index = stream->index;
        // Holds packets back as needed to write sound and video in time order. It takes over the
        // packet's data, so the unref below only resets the packet for the next round.
        rc = av_interleaved_write_frame(d->format, d->packet);
        av_packet_unref(d->packet);
        if (rc < 0)
            return classify(rc);
        // A failed write to the file can stay in the I/O context while the call above reports
        // success, so it is asked for separately.
        if (d->format->pb && d->format->pb->error < 0)
            return classify(d->format->pb->error);
    }
}

// Scales the picture to the movie's size and sends it with `index` as its timestamp. Indexes must
// rise but may skip: 10 followed by 12 puts the pictures two frame times apart. A null picture or
// a closed writer is no error and writes nothing.
RecResult MovWriter::writeVideo(const QImage& picture, qint64 index)
{
    if (!isOpen() || picture.isNull())
        return RecordingCode::Ok;
    QImage source = picture;
    // These three formats share one 32-bit layout and YUV420P has no alpha, so the scaler can read
    // them all alike; other formats are converted first.
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32
        && source.format() != QImage::Format_ARGB32_Premultiplied)
        source = source.convertToFormat(QImage::Format_RGB32);
    if (!d->scaler || d->scalerInput != source.size()) {
        sws_freeContext(d->scaler);
        d->scaler = sws_alloc_context();
        d->scalerInput = source.size();
        if (!d->scaler)
            return RecordingCode::EncoderFailed;
        // QImage stores a pixel as the native word 0xAARRGGBB. On a little-endian machine
        // 0xFF102030 lies in memory as 30 20 10 FF, which is the order BGRA names.
        const AVPixelFormat from = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;
        av_opt_set_int(d->scaler, "srcw", source.width(), 0);
        av_opt_set_int(d->scaler, "srch", source.height(), 0);
        av_opt_set_pixel_fmt(d->scaler, "src_format", from, 0);
        av_opt_set_int(d->scaler, "dstw", d->config.size.width(), 0);
        av_opt_set_int(d->scaler, "dsth", d->config.size.height(), 0);
        av_opt_set_pixel_fmt(d->scaler, "dst_format", AV_PIX_FMT_YUV420P, 0);
        av_opt_set_int(d->scaler, "sws_flags", SWS_BILINEAR, 0);
        // Slices of the picture scaled side by side: the same work in a
        // shorter time, so a busy computer drops fewer frames.
        av_opt_set_int(d->scaler, "threads", 0, 0);
        if (sws_init_context(d->scaler, nullptr, nullptr) < 0) {
            sws_freeContext(d->scaler);
            d->scaler = nullptr;
            return RecordingCode::EncoderFailed;
        }
    }
    // The encoder may still hold the buffers of the previous picture; this gives the frame new
    // ones in that case instead of overwriting them.
    if (av_frame_make_writable(d->videoFrame) < 0)
        return RecordingCode::EncoderFailed;
    // The picture lent to the scaler without a copy; the image outlives it.
    AVFrame* lent = av_frame_alloc();
    if (!lent)
        return RecordingCode::EncoderFailed;
    lent->format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;
    lent->width = source.width();
    lent->height = source.height();
    lent->data[0] = const_cast<uint8_t*>(source.constBits());
    lent->linesize[0] = int(source.bytesPerLine());
    // The free callback is empty because `source` owns the pixels; the wrapper only supplies the
    // buffer reference that goes with a frame.
    lent->buf[0] = av_buffer_create(lent->data[0], int(source.sizeInBytes()), [](void*, uint8_t*) {}, nullptr,
                                    AV_BUFFER_FLAG_READONLY);
    const int scaled = lent->buf[0] ? sws_scale_frame(d->scaler, d->videoFrame, lent) : -1;
    av_frame_free(&lent);
    if (scaled < 0)
        return RecordingCode::EncoderFailed;
    d->videoFrame->pts = index;
    if (avcodec_send_frame(d->video, d->videoFrame) < 0)
        return RecordingCode::EncoderFailed;
    return drain(d->video, d->videoStream);
}

// Cuts the pending samples into frames of the encoder's size. With 1024 samples a frame and 2500
// pending, two frames go out and 452 samples wait; with `flush` those go out too, followed by 572
// zeros. The planes always have equal length, so the first one speaks for all.
RecResult MovWriter::encodeAudioFrames(bool flush)
{
    if (!d->audio)
        return RecordingCode::Ok;
    const size_t frameSize = size_t(d->audioFrame->nb_samples);
    while (!d->pending.empty() && (d->pending[0].size() >= frameSize || (flush && !d->pending[0].empty()))) {
        const size_t n = std::min(frameSize, d->pending[0].size());
        if (av_frame_make_writable(d->audioFrame) < 0)
            return RecordingCode::EncoderFailed;
        for (size_t c = 0; c < d->pending.size(); ++c) {
            auto* out = reinterpret_cast<float*>(d->audioFrame->data[c]);
            std::copy(d->pending[c].begin(), d->pending[c].begin() + qsizetype(n), out);
            // A short last frame is padded with silence.
            std::fill(out + n, out + frameSize, 0.0f);
            d->pending[c].erase(d->pending[c].begin(), d->pending[c].begin() + qsizetype(n));
        }
        d->audioFrame->pts = d->audioPts;
        // Advances by a whole frame even for a padded one, since the padding is encoded as sound
        // too.
        d->audioPts += qint64(frameSize);
        if (avcodec_send_frame(d->audio, d->audioFrame) < 0)
            return RecordingCode::EncoderFailed;
        const RecResult rc = drain(d->audio, d->audioStream);
        if (rc != RecordingCode::Ok)
            return rc;
    }
    return RecordingCode::Ok;
}

// Splits interleaved samples into one float plane per channel, as the encoder's format requires. A
// null `samples` appends `frames` of silence, which keeps the sound's length right.
RecResult MovWriter::writeAudio(const qint16* samples, qint64 frames)
{
    if (!isOpen() || !d->audio || frames <= 0)
        return RecordingCode::Ok;
    const size_t channels = d->pending.size();
    for (size_t c = 0; c < channels; ++c) {
        std::vector<float>& plane = d->pending[c];
        plane.reserve(plane.size() + size_t(frames));
        // Dividing by 32768 maps -32768 to -1.0, 16384 to 0.5 and 32767 to just under 1.0.
        for (qint64 i = 0; i < frames; ++i)
            plane.push_back(samples ? samples[size_t(i) * channels + c] / 32768.0f : 0.0f);
    }
    return encodeAudioFrames(false);
}

// A null frame tells the encoder that no more pictures follow, so it releases what it holds back;
// it takes no further pictures after this.
RecResult MovWriter::flushVideo()
{
    avcodec_send_frame(d->video, nullptr);
    return drain(d->video, d->videoStream);
}

// Both encoders are emptied before the trailer, since no packet can follow it. A failure on the
// way does not stop the later steps, and the first one met, video before sound, is returned.
RecResult MovWriter::finish()
{
    if (!isOpen())
        return RecordingCode::Ok;
    RecResult rc = RecordingCode::Ok;
    if (d->headerWritten) {
        rc = flushVideo();
        if (d->audio) {
            const RecResult audioRc = encodeAudioFrames(true);
            avcodec_send_frame(d->audio, nullptr);
            const RecResult flushRc = drain(d->audio, d->audioStream);
            if (rc == RecordingCode::Ok)
                rc = audioRc != RecordingCode::Ok ? audioRc : flushRc;
        }
        const int trailer = av_write_trailer(d->format);
        if (rc == RecordingCode::Ok && trailer < 0)
            rc = classify(trailer);
    }
    close();
    return rc;
}

// Frees in any state, even a half-built one, because the libav calls here accept null. It neither
// writes a trailer nor removes the file.
void MovWriter::close()
{
    if (d->format) {
        // Freeing the format context does not close its file, so that is done first.
        if (d->format->pb)
            avio_closep(&d->format->pb);
        avformat_free_context(d->format);
        d->format = nullptr;
    }
    avcodec_free_context(&d->video);
    avcodec_free_context(&d->audio);
    av_frame_free(&d->videoFrame);
    av_frame_free(&d->audioFrame);
    av_packet_free(&d->packet);
    // Takes the pointer by value, unlike the calls above, so it has to be cleared by hand.
    sws_freeContext(d->scaler);
    d->scaler = nullptr;
    d->scalerInput = QSize();
    d->videoStream = nullptr;
    d->audioStream = nullptr;
    d->pending.clear();
    d->audioPts = 0;
    d->headerWritten = false;
}
