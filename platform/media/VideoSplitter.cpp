/*
 * Measures a video's length and cuts it into segment files by copying packets, without decoding
 * them. After the source is opened and its length has set the number of segments, one loop reads
 * packets and hands them to the Output of the segment in the making. A video keyframe past the
 * next boundary finishes that Output, reports it to the sink and opens the next. Leaving early
 * destroys the current Output, which deletes its partial file, while segments already finished
 * stay on disk.
 */
#include "VideoSplitter.h"

#include "LibavSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
}

namespace VideoSplitter {

namespace {

// The log level is global to the library, and a function-local static sets it once, even with
// several threads calling.
void quietLibrary()
{
    // The library's own chatter about odd files goes nowhere; results say
    // what happened.
    static const bool once = (av_log_set_level(AV_LOG_QUIET), true);
    Q_UNUSED(once);
}

// Both public functions pass here before opening anything, so this is also where the library is
// quieted. stat follows symbolic links: a link to a regular file passes, a folder or pipe does
// not.
bool isRegularFile(const QString& path)
{
    quietLibrary();
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

qint64 durationOf(AVFormatContext* in, int videoIndex)
{
    // The container's duration counts in microseconds: 12,345,678 / 1000 gives 12345 ms. The video
    // stream's own duration, in its time base, is the fallback, and 0 means unknown.
    if (in->duration > 0 && in->duration != AV_NOPTS_VALUE)
        return in->duration / (AV_TIME_BASE / 1000);
    const AVStream* video = in->streams[videoIndex];
    if (video->duration > 0 && video->duration != AV_NOPTS_VALUE)
        return av_rescale_q(video->duration, video->time_base, AVRational{1, 1000});
    return 0;
}

// A non-null context marks a segment as unfinished. finish() and discard() both null it, so the
// destructor deletes the file only when neither has run.
struct Output
{
    AVFormatContext* context = nullptr;
    QString file;
    std::vector<int64_t> offsets; // per input stream, the first dts of the segment
    std::vector<int> map;         // input stream -> output stream, -1 when left out

    ~Output() { discard(); }

    void discard()
    {
        if (!context)
            return;
        if (!(context->oformat->flags & AVFMT_NOFILE))
            avio_closep(&context->pb);
        avformat_free_context(context);
        context = nullptr;
        QFile::remove(file);
    }

    // Needs a header already written by openOutput. Even on failure the context is gone
    // afterwards, so the destructor no longer removes the file and the caller has to.
    bool finish()
    {
        const bool ok = av_write_trailer(context) >= 0;
        if (!(context->oformat->flags & AVFMT_NOFILE))
            avio_closep(&context->pb);
        avformat_free_context(context);
        context = nullptr;
        return ok;
    }
};

// On false, whatever was allocated stays in `out`, whose destructor cleans it up. The container
// format follows from the extension of `file`.
bool openOutput(AVFormatContext* in, const QString& file, Output* out)
{
    out->file = file;
    const QByteArray name = QFile::encodeName(file);
    if (avformat_alloc_output_context2(&out->context, nullptr, nullptr, name.constData()) < 0 || !out->context)
        return false;
    out->map.assign(in->nb_streams, -1);
    out->offsets.assign(in->nb_streams, AV_NOPTS_VALUE);
    int next = 0;
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        const AVCodecParameters* par = in->streams[i]->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_VIDEO && par->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        // Streams the container does not definitely accept are left out rather than failing the
        // segment; their map entry stays -1.
        if (avformat_query_codec(out->context->oformat, par->codec_id, FF_COMPLIANCE_NORMAL) != 1)
            continue;
        AVStream* stream = avformat_new_stream(out->context, nullptr);
        if (!stream || avcodec_parameters_copy(stream->codecpar, par) < 0)
            return false;
        // The source container's tag may not be valid in this one; 0 lets the muxer choose.
        stream->codecpar->codec_tag = 0;
        // Only a hint: writing the header may change it, so split() rescales to the value the
        // stream has afterwards.
        stream->time_base = in->streams[i]->time_base;
        out->map[i] = next++;
    }
    if (!(out->context->oformat->flags & AVFMT_NOFILE)
        && avio_open(&out->context->pb, name.constData(), AVIO_FLAG_WRITE) < 0)
        return false;
    return avformat_write_header(out->context, nullptr) >= 0;
}

}

qint64 durationMs(const QString& path)
{
    if (!isRegularFile(path))
        return 0;
    int error = 0;
    Libav::FormatContext in = Libav::openInput(path, nullptr, &error);
    if (!in)
        return 0;
    const int video = av_find_best_stream(in.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video < 0)
        return 0;
    return durationOf(in.get(), video);
}

int split(const QString& path, int segmentSeconds, const QString& outFolder, const std::atomic_bool& stop,
          const Sink& sink)
{
    if (!isRegularFile(path) || segmentSeconds <= 0)
        return CannotOpen;
    int error = 0;
    Libav::FormatContext in = Libav::openInput(path, &stop, &error);
    if (!in)
        return stop.load() ? Canceled : CannotOpen;
    const int videoIndex = av_find_best_stream(in.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0)
        return CannotOpen;
    const qint64 totalMs = durationOf(in.get(), videoIndex);
    // An unknown length of 0 gives no segments, so such a file is refused before any output is
    // created.
    const int count = segmentCount(totalMs, segmentSeconds);
    if (count <= 0)
        return CannotOpen;

    const QFileInfo source(path);
    // The source's extension is kept, which also keeps its container: "talk.v2.mp4" gives
    // "talk.v2_000.mp4".
    const QString ext = source.suffix().isEmpty() ? QStringLiteral("mkv") : source.suffix();
    auto segmentFile = [&](int k) {
        return QDir(outFolder).filePath(
            QStringLiteral("%1_%2.%3").arg(source.completeBaseName()).arg(k, 3, 10, QLatin1Char('0')).arg(ext));
    };
    const AVStream* video = in->streams[videoIndex];
    // Files need not start at timestamp zero; subtracting this makes atMs a position from the
    // beginning of the video.
    const int64_t start = in->start_time != AV_NOPTS_VALUE ? av_rescale_q(in->start_time, AV_TIME_BASE_Q, AVRational{1, 1000}) : 0;
    const qint64 segmentMs = qint64(segmentSeconds) * 1000;

    int current = 0;
    auto out = std::make_unique<Output>();
    if (!openOutput(in.get(), segmentFile(0), out.get()))
        return WriteFailed;
    int lastPercent = -1;
    Libav::Packet packet(av_packet_alloc());
    for (;;) {
        if (stop.load())
            return Canceled;
        const int read = av_read_frame(in.get(), packet.get());
        if (read == AVERROR_EOF)
            break;
        if (read < 0)
            return stop.load() ? Canceled : ReadFailed;
        const int index = packet->stream_index;
        const AVStream* stream = in->streams[index];
        const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        const qint64 atMs = ts != AV_NOPTS_VALUE ? av_rescale_q(ts, stream->time_base, AVRational{1, 1000}) - start : -1;
        // With 10-second segments and keyframes at 0, 8, 16 and 24 s, the cuts fall at 16 and 24
        // s. The check against count keeps a late keyframe from opening a surplus segment. The
        // keyframe itself goes on below as the new segment's first video packet.
        if (index == videoIndex && (packet->flags & AV_PKT_FLAG_KEY) && current + 1 < count
            && atMs >= qint64(current + 1) * segmentMs) {
            if (!out->finish()) {
                // finish() has already dropped the context, so the destructor would leave this
                // broken file behind.
                QFile::remove(out->file);
                return WriteFailed;
            }
            if (sink.progress)
                sink.progress(current, 100);
            if (sink.segmentDone)
                sink.segmentDone(current, out->file);
            ++current;
            lastPercent = -1;
            // The replaced Output has no context any more, so destroying it leaves the finished
            // file in place.
            out = std::make_unique<Output>();
            if (!openOutput(in.get(), segmentFile(current), out.get()))
                return WriteFailed;
        }
        const int target = out->map[index];
        if (target < 0) {
            av_packet_unref(packet.get());
            continue;
        }
        // Kept in the input stream's time base and taken from its first packet in this segment. A
        // first packet with dts 90000 and pts 93000 becomes 0 and 3000, keeping the gap between
        // decoding and display.
        int64_t& offset = out->offsets[index];
        if (offset == AV_NOPTS_VALUE)
            offset = packet->dts != AV_NOPTS_VALUE ? packet->dts : (packet->pts != AV_NOPTS_VALUE ? packet->pts : 0);
        if (packet->pts != AV_NOPTS_VALUE)
            packet->pts -= offset;
        if (packet->dts != AV_NOPTS_VALUE)
            packet->dts -= offset;
        AVStream* outStream = out->context->streams[target];
        av_packet_rescale_ts(packet.get(), stream->time_base, outStream->time_base);
        packet->stream_index = target;
        // The byte position in the source means nothing in the new file.
        packet->pos = -1;
        // Takes over the packet's data and leaves the packet blank, so no unref is needed here,
        // and the progress below relies on atMs computed earlier.
        if (av_interleaved_write_frame(out->context, packet.get()) < 0)
            return WriteFailed;
        if (index == videoIndex && atMs >= 0 && sink.progress) {
            const qint64 from = qint64(current) * segmentMs;
            // The last segment may be shorter: for 25 s in 10-second segments, segment 2 runs from
            // 20000 to 25000, and 22500 gives 50 percent. The cap of 99 leaves 100 for a finished
            // file.
            const qint64 to = qMin<qint64>(totalMs, from + segmentMs);
            const int percent = to > from ? int(qBound<qint64>(0, (atMs - from) * 100 / (to - from), qint64(99))) : 0;
            if (percent != lastPercent) {
                lastPercent = percent;
                sink.progress(current, percent);
            }
        }
    }
    if (!out->finish()) {
        QFile::remove(out->file);
        return WriteFailed;
    }
    if (sink.progress)
        sink.progress(current, 100);
    if (sink.segmentDone)
        sink.segmentDone(current, out->file);
    (void)video;
    // A 25-second video with keyframes at 0 and 12 s should give three 10-second segments but ends
    // with current at 1. Both files are complete and reported; the code tells the caller that
    // fewer came out.
    return current + 1 < count ? ShortOfSegments : Ok;
}

}
