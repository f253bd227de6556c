/*
 * Plays computed pictures into PipeWire as a driver stream. start() connects and sets the stream
 * up on a thread loop, whose thread then runs the callbacks: once the format is agreed the buffer
 * layout is answered, and each timer tick triggers a cycle in which one buffer is filled and
 * queued. The node id and the picture count reach the caller's thread through atomics, while calls
 * on the stream from outside the loop are made under its lock. stop() takes everything down, also
 * after a failed start(), and the destructor calls it.
 */
#include "PipeWireVideoSource.h"

#include <QString>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <cstring>

// Its address is the data pointer of every callback, so it must outlive the loop thread; the
// destructor ensures that by calling stop() first. Size, colour and bars are set before that
// thread exists and only read afterwards, and shift is used by onProcess() alone.
struct PipeWireVideoSource::Private
{
    QSize size;
    QColor colour;
    bool bars = false;
    bool silent = false;
    int shift = 0;
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    spa_hook listener{};
    spa_source* timer = nullptr;
    // SPA_ID_INVALID has the same value as NoNode, so node() can return this field unchanged.
    std::atomic<quint32> nodeId{SPA_ID_INVALID};
    std::atomic<quint64> sent{0};

    static void onState(void* data, pw_stream_state, pw_stream_state state, const char*)
    {
        auto* self = static_cast<Private*>(data);
        // The stream has its node id in these states; before them the field keeps its invalid
        // start value.
        if (state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING)
            self->nodeId = pw_stream_get_node_id(self->stream);
    }

    static void onParam(void* data, uint32_t id, const spa_pod* param)
    {
        auto* self = static_cast<Private*>(data);
        // A null param means that the format was cleared, which needs no buffers. Other params are
        // ignored.
        if (!param || id != SPA_PARAM_Format)
            return;
        const int stride = self->size.width() * 4;
        uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_pod* params[1];
        // One block is enough because BGRx packs all channels in one plane. For 640 x 360 the
        // stride is 2560 bytes and the size 921600. Four buffers are preferred, two to eight
        // accepted, in memory the CPU can write.
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
            SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
            SPA_POD_Int(stride * self->size.height()), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(stride),
            SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
        pw_stream_update_params(self->stream, params, 1);
    }

    static void onProcess(void* data)
    {
        auto* self = static_cast<Private*>(data);
        pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream);
        // No buffer is free while the consumer holds them all; this tick then sends nothing and is
        // not counted.
        if (!buffer)
            return;
        spa_data& plane = buffer->buffer->datas[0];
        if (plane.data) {
            const int stride = self->size.width() * 4;
            // The value 0xffRRGGBB lies in little-endian memory as B, G, R, x, which is BGRx. A
            // colour of 250, 250, 250 gives 0xfffafafa.
            const quint32 bgrx = 0xff000000u | (quint32(self->colour.red()) << 16)
                | (quint32(self->colour.green()) << 8) | quint32(self->colour.blue());
            auto* pixels = static_cast<quint32*>(plane.data);
            const int width = self->size.width();
            // The rows are limited to what the buffer holds: 921600 / 4 / 640 = 360. qMax keeps a
            // zero width from dividing by zero.
            const int rows = qMin<int>(int(plane.maxsize / 4) / qMax(1, width), self->size.height());
            const int count = rows * width;
            if (!self->bars) {
                for (int i = 0; i < count; ++i)
                    pixels[i] = bgrx;
            } else {
                static const quint32 colours[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u};
                // The bars move 8 pixels per picture and wrap at the width, so at 640 pixels the
                // pattern repeats after 80 pictures.
                self->shift = (self->shift + 8) % qMax(1, width);
                quint32* row = pixels;
                // Adding width keeps the remainder from going negative. With width 640 and shift
                // 8, x = 8 gives index 0 (red), and x = 7 gives 639 * 4 / 640 = 3 (yellow), the
                // last bar wrapped round.
                for (int x = 0; x < width; ++x)
                    row[x] = colours[((x - self->shift + width) % width) * 4 / width];
                // The bars are vertical, so every further row is a copy of the first.
                for (int y = 1; y < rows; ++y)
                    std::memcpy(pixels + y * width, row, size_t(width) * 4);
            }
            // The chunk tells the consumer which part of the buffer holds the picture.
            plane.chunk->offset = 0;
            plane.chunk->stride = stride;
            plane.chunk->size = uint32_t(count * 4);
            ++self->sent;
        }
        // Queued even when it had no mapped memory, since a dequeued buffer that is not returned
        // would be lost to the stream.
        pw_stream_queue_buffer(self->stream, buffer);
    }

    static void onTimer(void* data, uint64_t)
    {
        auto* self = static_cast<Private*>(data);
        if (self->stream)
            pw_stream_trigger_process(self->stream);
    }

    static const pw_stream_events* events()
    {
        // The listener keeps a pointer to this table, so it is a static that outlives every
        // stream.
        static const pw_stream_events e = [] {
            pw_stream_events x{};
            x.version = PW_VERSION_STREAM_EVENTS;
            x.state_changed = &onState;
            x.param_changed = &onParam;
            x.process = &onProcess;
            return x;
        }();
        return &e;
    }
};

PipeWireVideoSource::PipeWireVideoSource(QSize size, QColor colour, bool bars)
    : d(std::make_unique<Private>())
{
    d->size = size;
    d->colour = colour;
    d->bars = bars;
    pw_init(nullptr, nullptr);
}

PipeWireVideoSource::~PipeWireVideoSource()
{
    stop();
}

void PipeWireVideoSource::withholdPictures()
{
    // start() reads this flag once, when it decides about the timer, so a later call has no
    // effect.
    d->silent = true;
}

bool PipeWireVideoSource::start(QString* error)
{
    d->loop = pw_thread_loop_new("kiru-test-video", nullptr);
    d->context = pw_context_new(pw_thread_loop_get_loop(d->loop), nullptr, 0);
    pw_thread_loop_start(d->loop);
    // The loop thread is already running. Holding the lock keeps callbacks out until stream,
    // listener and timer are all in place.
    pw_thread_loop_lock(d->loop);
    d->core = pw_context_connect(d->context, nullptr, 0);
    // Loop and context stay set on this path, and stop() frees them later.
    if (!d->core) {
        pw_thread_loop_unlock(d->loop);
        *error = QStringLiteral("no PipeWire to connect to");
        return false;
    }
    d->stream = pw_stream_new(d->core, "kiru-test-screen",
                              pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_MEDIA_TYPE, "Video",
                                                PW_KEY_MEDIA_CATEGORY, "Source", nullptr));
    // Attached before connecting, so that no state or format change is missed.
    pw_stream_add_listener(d->stream, &d->listener, Private::events(), d.get());
    uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    const spa_rectangle size = SPA_RECTANGLE(uint32_t(d->size.width()), uint32_t(d->size.height()));
    const spa_fraction rate = SPA_FRACTION(30, 1);
    const spa_pod* params[1];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_Id(SPA_VIDEO_FORMAT_BGRx), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)));
    // DRIVER lets this stream start the cycles itself, and MAP_BUFFERS makes the plane's data
    // pointer usable in onProcess().
    const int connected = pw_stream_connect(d->stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                                            pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS),
                                            params, 1);
    // The driver's clock: a picture every 33 ms.
    if (!d->silent) {
        d->timer = pw_loop_add_timer(pw_thread_loop_get_loop(d->loop), &Private::onTimer, d.get());
        timespec value{0, 33 * 1000 * 1000};
        timespec interval{0, 33 * 1000 * 1000};
        // The times are relative (false): the first tick comes after 33 ms, then one every 33 ms,
        // about 30 a second as the format offers.
        pw_loop_update_timer(pw_thread_loop_get_loop(d->loop), d->timer, &value, &interval, false);
    }
    pw_thread_loop_unlock(d->loop);
    if (connected < 0) {
        *error = QStringLiteral("PipeWire refused the source: %1").arg(QString::fromUtf8(strerror(-connected)));
        return false;
    }
    // True means only that the connection was requested. The node id arrives later on the loop
    // thread, so callers wait for node().
    return true;
}

quint32 PipeWireVideoSource::node() const
{
    return d->nodeId.load();
}

quint64 PipeWireVideoSource::framesSent() const
{
    return d->sent.load();
}

void PipeWireVideoSource::stop()
{
    // Never started or already stopped: this makes a second call, such as the destructor's,
    // harmless.
    if (!d->loop)
        return;
    pw_thread_loop_lock(d->loop);
    // The timer goes first, so no tick can reach a stream that is being destroyed.
    if (d->timer)
        pw_loop_destroy_source(pw_thread_loop_get_loop(d->loop), d->timer);
    d->timer = nullptr;
    if (d->stream) {
        // Unhooked before the destruction, so that it brings no more callbacks.
        spa_hook_remove(&d->listener);
        pw_stream_destroy(d->stream);
        d->stream = nullptr;
    }
    if (d->core)
        pw_core_disconnect(d->core);
    d->core = nullptr;
    pw_thread_loop_unlock(d->loop);
    // Stopping joins the loop thread, which may need the lock to finish, so the lock is released
    // first. The context is destroyed once no thread runs it, and the loop last because the
    // context uses it.
    pw_thread_loop_stop(d->loop);
    pw_context_destroy(d->context);
    pw_thread_loop_destroy(d->loop);
    d->context = nullptr;
    d->loop = nullptr;
}
