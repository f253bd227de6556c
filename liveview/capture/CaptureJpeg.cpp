#include "CaptureJpeg.h"

#include <QColorSpace>
#include <QtGlobal>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>
#include <jerror.h> // after jpeglib.h, whose types its macros use

#include <new>

namespace CaptureJpeg {

namespace {

// A 32-bit pixel as the bytes lie in memory: 0xAARRGGBB in the machine's
// byte order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE PixelLayout = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE PixelLayout = JCS_EXT_XRGB;
#endif

// Rows handed to the encoder per call.
constexpr int RowBatch = 16;

struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void bail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings of the encoder are not a capture's business: the result or the
// failure is what counts.
void quiet(j_common_ptr) {}

// The encoder's output goes straight into the array, which grows by
// doubling.
struct Destination
{
    jpeg_destination_mgr base;
    QByteArray* data;
    qsizetype firstSize;
};

void startOutput(j_compress_ptr info)
{
    auto* out = reinterpret_cast<Destination*>(info->dest);
    bool made = true;
    try {
        out->data->resize(out->firstSize);
    } catch (const std::bad_alloc&) {
        made = false;
    }
    if (!made)
        ERREXIT(info, JERR_OUT_OF_MEMORY);
    out->base.next_output_byte = reinterpret_cast<JOCTET*>(out->data->data());
    out->base.free_in_buffer = size_t(out->data->size());
}

boolean growOutput(j_compress_ptr info)
{
    // Called only when the whole array is full.
    auto* out = reinterpret_cast<Destination*>(info->dest);
    const qsizetype used = out->data->size();
    // No exception may cross the encoder's C frames: a failed allocation
    // ends the encode through its own error path.
    bool grown = true;
    try {
        out->data->resize(used * 2);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown)
        ERREXIT(info, JERR_OUT_OF_MEMORY);
    out->base.next_output_byte = reinterpret_cast<JOCTET*>(out->data->data()) + used;
    out->base.free_in_buffer = size_t(out->data->size() - used);
    return TRUE;
}

void endOutput(j_compress_ptr info)
{
    auto* out = reinterpret_cast<Destination*>(info->dest);
    out->data->resize(out->data->size() - qsizetype(out->base.free_in_buffer));
}

// Everything the encoder changes lives here, in the caller's frame, so that
// nothing the jump back from an error skips over is left undefined.
struct Job
{
    jpeg_compress_struct info;
    ErrorManager error;
    Destination destination;
};

// The JFIF density: whole dots per inch when the picture's resolution is
// nearer to those than to whole dots per centimetre, else dots per
// centimetre (the choice and the rounding Qt's writer makes).
void setDensity(jpeg_compress_struct& info, const QImage& picture)
{
    const int x = picture.dotsPerMeterX();
    const int y = picture.dotsPerMeterY();
    const double offInch = qAbs(x * 2.54 / 100. - qRound(x * 2.54 / 100.))
                         + qAbs(y * 2.54 / 100. - qRound(y * 2.54 / 100.));
    const double offCm = (qAbs(x / 100. - qRound(x / 100.)) + qAbs(y / 100. - qRound(y / 100.))) * 2.54;
    if (offInch < offCm) {
        info.density_unit = 1;
        info.X_density = UINT16(qRound(x * 2.54 / 100.));
        info.Y_density = UINT16(qRound(y * 2.54 / 100.));
    } else {
        info.density_unit = 2;
        info.X_density = UINT16((x + 50) / 100);
        info.Y_density = UINT16((y + 50) / 100);
    }
}

bool compress(Job* job, const QImage& picture, int quality)
{
    jpeg_compress_struct& info = job->info;
    info.err = jpeg_std_error(&job->error.base);
    job->error.base.error_exit = bail;
    job->error.base.output_message = quiet;
    if (setjmp(job->error.jump)) {
        jpeg_destroy_compress(&job->info);
        return false;
    }
    jpeg_create_compress(&info);
    job->destination.base.init_destination = startOutput;
    job->destination.base.empty_output_buffer = growOutput;
    job->destination.base.term_destination = endOutput;
    info.dest = &job->destination.base;

    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 4;
    info.in_color_space = PixelLayout;
    jpeg_set_defaults(&info);
    setDensity(info, picture);
    jpeg_set_quality(&info, quality < 0 ? 75 : qMin(quality, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    JSAMPROW rows[RowBatch];
    while (info.next_scanline < info.image_height) {
        const JDIMENSION first = info.next_scanline;
        const JDIMENSION count = qMin(JDIMENSION(RowBatch), info.image_height - first);
        // The encoder only reads the rows.
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = const_cast<JSAMPROW>(picture.constScanLine(int(first + i)));
        jpeg_write_scanlines(&info, rows, count);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}

bool canEncode(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return false;
    }
    return !picture.isNull() && picture.textKeys().isEmpty() && !picture.colorSpace().isValid();
}

QByteArray encode(const QImage& picture, int quality)
{
    if (!canEncode(picture))
        return {};
    QByteArray data;
    Job job{};
    job.destination.data = &data;
    // A quarter of the pixel count holds most pictures at high quality in
    // one piece; busier ones grow it once or twice.
    job.destination.firstSize = qMax<qsizetype>(qsizetype(picture.width()) * picture.height() / 4, 64 * 1024);
    if (!compress(&job, picture, quality))
        return {};
    return data;
}

}
