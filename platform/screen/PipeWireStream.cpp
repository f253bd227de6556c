/*
 * Connects to one PipeWire node and keeps a copy of its newest picture. open() builds loop,
 * context, core, registry and stream in that order, and close() takes them down again, also when
 * open() fails halfway. In between, callbacks on PipeWire's thread settle the format, copy frames
 * into `latest` under the lock, and notice the end of the cast. started() and ended() are queued
 * to the owner's thread, while latestFrame() may be called from another thread.
 */
#include "PipeWireStream.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <unistd.h>

// The PipeWire side of the stream. Its callbacks run on the loop's thread and get this object as
// `data`; open() and close() touch the same fields only while that thread is not running or its
// lock is held.
struct PipeWireStream::Private
{
    PipeWireStream* owner = nullptr;
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    pw_registry* registry = nullptr;
    spa_hook coreListener{};
    spa_hook streamListener{};
    spa_hook registryListener{};
    uint32_t node = 0;
    spa_video_info_raw format{};
    QImage::Format imageFormat = QImage::Format_Invalid;
    int minFrameMs = 0;
    QElapsedTimer sinceKept;
    // True also after close(), and made false again by open(), so each opening tells its end at
    // most once.
    bool endedTold = false;

    // One end often shows up several ways, such as a removed node followed by a stream error; only
    // the first reason is told. The signal is queued because this runs on PipeWire's thread.
    void tellEnded(const QString& why)
    {
        if (endedTold)
            return;
        endedTold = true;
        QMetaObject::invokeMethod(owner, [o = owner, why] { emit o->ended(why); }, Qt::QueuedConnection);
    }

    // Alpha is ignored: the fourth byte of BGRA or RGBA is treated as padding. A format outside
    // these four gives Format_Invalid, and onProcess() then keeps no picture.
    static QImage::Format imageFormatOf(uint32_t video)
    {
        // Byte order in memory; Qt's RGB32 is B, G, R, x on little-endian machines.
        switch (video) {
        case SPA_VIDEO_FORMAT_BGRx:
        case SPA_VIDEO_FORMAT_BGRA:
            return QImage::Format_RGB32;
        case SPA_VIDEO_FORMAT_RGBx:
        case SPA_VIDEO_FORMAT_RGBA:
            return QImage::Format_RGBX8888;
        default:
            return QImage::Format_Invalid;
        }
    }

    static void onCoreError(void* data, uint32_t id, int, int res, const char* message)
    {
        auto* self = static_cast<Private*>(data);
        // Only an error on the core itself ends the stream; errors with other ids concern single
        // objects and are passed over.
        if (id == PW_ID_CORE)
            self->tellEnded(QStringLiteral("PipeWire: %1 (%2)").arg(QString::fromUtf8(message)).arg(res));
    }

    // The cast's node removed: the compositor ended the cast (the stream
    // itself only pauses then).
    static void onGlobalRemoved(void* data, uint32_t id)
    {
        auto* self = static_cast<Private*>(data);
        if (id == self->node)
            self->tellEnded(QStringLiteral("the screen's PipeWire node %1 went away").arg(id));
    }

    static void onStateChanged(void* data, pw_stream_state, pw_stream_state state, const char* error)
    {
        auto* self = static_cast<Private*>(data);
        if (state == PW_STREAM_STATE_ERROR)
            self->tellEnded(QStringLiteral("stream error: %1").arg(QString::fromUtf8(error ? error : "?")));
        else if (state == PW_STREAM_STATE_UNCONNECTED)
            self->tellEnded(QStringLiteral("stream unconnected"));
    }

    static void onParamChanged(void* data, uint32_t id, const spa_pod* param)
    {
        auto* self = static_cast<Private*>(data);
        // Other parameters arrive here too, and a null one carries no format to read.
        if (!param || id != SPA_PARAM_Format)
            return;
        spa_video_info_raw info{};
        if (spa_format_video_raw_parse(param, &info) < 0)
            return;
        self->format = info;
        self->imageFormat = imageFormatOf(info.format);
        self->owner->agreed = true;
        // Mapped memory only: the pixels are read by the CPU.
        uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        const spa_pod* params[1];
        params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
            &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
            SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
        pw_stream_update_params(self->stream, params, 1);
    }

    static void onProcess(void* data)
    {
        auto* self = static_cast<Private*>(data);
        pw_buffer* last = nullptr;
        // Only the newest queued buffer matters.
        while (pw_buffer* next = pw_stream_dequeue_buffer(self->stream)) {
            // Each older buffer goes back at once: with A, B and C queued, A and B are returned
            // and C is read.
            if (last)
                pw_stream_queue_buffer(self->stream, last);
            last = next;
        }
        if (!last)
            return;
        const spa_buffer* buffer = last->buffer;
        // The timer is invalid until a picture is kept, so the first is due at once. With
        // minFrameMs at 33, a frame 20 ms after the last kept one is skipped and one after 40 ms
        // is kept; skipped frames do not restart the timer.
        const bool due = !self->sinceKept.isValid() || self->sinceKept.elapsed() >= self->minFrameMs;
        if (due && buffer->n_datas > 0 && buffer->datas[0].data && self->imageFormat != QImage::Format_Invalid) {
            const spa_data& plane = buffer->datas[0];
            const int width = int(self->format.size.width);
            const int height = int(self->format.size.height);
            // Without a positive stride the rows are taken as packed, four bytes a pixel: 7680
            // bytes for a width of 1920.
            const int stride = plane.chunk->stride > 0 ? plane.chunk->stride : width * 4;
            const auto* pixels = static_cast<const uchar*>(plane.data) + plane.chunk->offset;
            if (width > 0 && height > 0 && qint64(stride) * height <= qint64(plane.maxsize)) {
                // The QImage made from `pixels` only points into PipeWire's memory, so a deep copy
                // is needed before the buffer is given back below.
                QImage frame = QImage(pixels, width, height, stride, self->imageFormat).copy();
                // Read before the count goes up. Only this thread adds to it, so exactly one
                // picture after each open() finds 0 and causes started().
                const bool first = self->owner->kept.load() == 0;
                {
                    // The copying is done by now; the lock covers just the move, so latestFrame()
                    // hardly waits.
                    QMutexLocker guard(&self->owner->lock);
                    self->owner->latest = std::move(frame);
                }
                self->owner->kept.fetch_add(1);
                self->sinceKept.start();
                if (first)
                    QMetaObject::invokeMethod(self->owner, [o = self->owner] { emit o->started(); },
                                              Qt::QueuedConnection);
            }
        }
        // Given back whether or not it was kept; a buffer held here would be lost to the stream,
        // which has only a few.
        pw_stream_queue_buffer(self->stream, last);
    }

    // PipeWire keeps the pointer to this table, not a copy, so it must outlive the listener; hence
    // a static, filled once. The two tables below follow the same rule.
    static const pw_core_events* coreEvents()
    {
        static const pw_core_events events = [] {
            pw_core_events e{};
            e.version = PW_VERSION_CORE_EVENTS;
            e.error = &onCoreError;
            return e;
        }();
        return &events;
    }

    static const pw_registry_events* registryEvents()
    {
        static const pw_registry_events events = [] {
            pw_registry_events e{};
            e.version = PW_VERSION_REGISTRY_EVENTS;
            e.global_remove = &onGlobalRemoved;
            return e;
        }();
        return &events;
    }

    static const pw_stream_events* streamEvents()
    {
        static const pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.state_changed = &onStateChanged;
            e.param_changed = &onParamChanged;
            e.process = &onProcess;
            return e;
        }();
        return &events;
    }
};

PipeWireStream::PipeWireStream(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->owner = this;
    // The static makes pw_init() run once per process, however many streams are created.
    static const bool initialised = [] {
        pw_init(nullptr, nullptr);
        return true;
    }();
    Q_UNUSED(initialised);
}

PipeWireStream::~PipeWireStream()
{
    // The loop's thread writes to this object, so it has to end before the members go.
    close();
}

bool PipeWireStream::open(int fd, quint32 node, int minFrameMs, QString* error)
{
    // Opening again replaces the earlier connection; with its thread gone, the fields below can be
    // reset without a lock.
    close();
    d->endedTold = false;
    d->minFrameMs = qMax(0, minFrameMs);
    d->sinceKept.invalidate();
    kept = 0;
    agreed = false;
    // Clears up whatever was built so far. It must be called with the loop unlocked, because
    // close() waits for the loop's thread, which may need that lock to finish.
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        close();
        return false;
    };
    d->loop = pw_thread_loop_new("kiru-screencast", nullptr);
    // Until the core is connected the descriptor is still ours, so this and the next two failures
    // close it by hand.
    if (!d->loop) {
        ::close(fd);
        return fail(QStringLiteral("no PipeWire thread loop"));
    }
    d->context = pw_context_new(pw_thread_loop_get_loop(d->loop), nullptr, 0);
    if (!d->context) {
        ::close(fd);
        return fail(QStringLiteral("no PipeWire context"));
    }
    if (pw_thread_loop_start(d->loop) < 0) {
        ::close(fd);
        return fail(QStringLiteral("the PipeWire thread did not start"));
    }
    // The thread already runs; holding its lock keeps callbacks out until the listeners and the
    // node number are all in place.
    pw_thread_loop_lock(d->loop);
    // pw_context_connect_fd owns the descriptor from here, on failure too.
    d->core = pw_context_connect_fd(d->context, fd, nullptr, 0);
    if (!d->core) {
        // Saved first, since unlocking and cleaning up may change errno.
        const int code = errno;
        pw_thread_loop_unlock(d->loop);
        return fail(QStringLiteral("PipeWire refused the screen cast's remote: %1").arg(QString::fromUtf8(strerror(code))));
    }
    pw_core_add_listener(d->core, &d->coreListener, Private::coreEvents(), d.get());
    // Set before the registry listener is added, as onGlobalRemoved() compares against it.
    d->node = node;
    d->registry = pw_core_get_registry(d->core, PW_VERSION_REGISTRY, 0);
    if (d->registry)
        pw_registry_add_listener(d->registry, &d->registryListener, Private::registryEvents(), d.get());
    d->stream = pw_stream_new(d->core, "kiru-screen-recording",
                              pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                                PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    if (!d->stream) {
        pw_thread_loop_unlock(d->loop);
        return fail(QStringLiteral("PipeWire made no stream"));
    }
    pw_stream_add_listener(d->stream, &d->streamListener, Private::streamEvents(), d.get());

    uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    const spa_rectangle minSize = SPA_RECTANGLE(1, 1);
    const spa_rectangle defSize = SPA_RECTANGLE(1920, 1080);
    const spa_rectangle maxSize = SPA_RECTANGLE(16384, 16384);
    const spa_fraction minRate = SPA_FRACTION(0, 1);
    const spa_fraction defRate = SPA_FRACTION(30, 1);
    const spa_fraction maxRate = SPA_FRACTION(240, 1);
    const spa_pod* params[1];
    // What we accept, for the other side to choose from. The format choice counts 5 values for
    // four layouts because the first is the default and BGRx is then listed again among the
    // alternatives; size and rate are given as default, least and greatest.
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA,
                               SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defSize, &minSize, &maxSize),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&defRate, &minRate, &maxRate)));
    // The result is a negative errno value on failure. It is looked at after unlocking, so that
    // fail() can stop the thread. A success here means only that connecting began; the format and
    // pictures come later through the callbacks.
    const int connected = pw_stream_connect(d->stream, PW_DIRECTION_INPUT, node,
                                            pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
                                            params, 1);
    pw_thread_loop_unlock(d->loop);
    if (connected < 0)
        return fail(QStringLiteral("PipeWire refused the stream: %1").arg(QString::fromUtf8(strerror(-connected))));
    return true;
}

void PipeWireStream::close()
{
    // Stopping joins the thread, so no callback can run while the listeners are removed below.
    // What follows goes from the dependent objects to those they rest on: stream, registry, core,
    // context, loop. Null checks and resets let close() run on a half-built stream or twice.
    if (d->loop)
        pw_thread_loop_stop(d->loop);
    if (d->stream) {
        spa_hook_remove(&d->streamListener);
        pw_stream_destroy(d->stream);
        d->stream = nullptr;
    }
    if (d->registry) {
        spa_hook_remove(&d->registryListener);
        pw_proxy_destroy(reinterpret_cast<pw_proxy*>(d->registry));
        d->registry = nullptr;
    }
    if (d->core) {
        spa_hook_remove(&d->coreListener);
        pw_core_disconnect(d->core);
        d->core = nullptr;
    }
    if (d->context) {
        pw_context_destroy(d->context);
        d->context = nullptr;
    }
    if (d->loop) {
        pw_thread_loop_destroy(d->loop);
        d->loop = nullptr;
    }
    // Stopped on purpose: nothing more is told.
    d->endedTold = true;
}

// The returned image shares its pixels with `latest`, which is cheap; onProcess() replaces
// `latest` as a whole and never writes into it, so the caller's picture does not change.
QImage PipeWireStream::latestFrame() const
{
    QMutexLocker guard(&lock);
    return latest;
}
