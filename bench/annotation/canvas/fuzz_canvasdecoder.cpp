// Fuzz target for the canvas file reader: any bytes go through the document
// check and Canvas::decode, the shapes of what was read are computed (hit
// tests and the eraser use them) and it is written back.
//
// Built with libFuzzer when the tree is configured with clang and
// -DCANVAS_FUZZ=ON (see fuzz_canvasdecoder.sh); otherwise it is built as a
// replay program that runs the files named on its command line once each.

#include "Canvas.h"
#include "CanvasCodec.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QGraphicsItem>

#include <cstddef>
#include <cstdint>

namespace {

QApplication* application()
{
    static int argc = 1;
    static char name[] = "fuzz_canvasdecoder";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

void decodeOnce(const QByteArray& data)
{
    Canvas canvas;
    QBuffer input;
    input.setData(data);
    input.open(QIODevice::ReadOnly);
    CanvasDecoder decoder;
    decoder.startDecode(&input);
    canvas.decode(decoder);
    const auto items = canvas.items();
    for (QGraphicsItem* item : items) {
        (void)item->boundingRect();
        (void)item->shape();
    }

    QBuffer output;
    output.open(QIODevice::WriteOnly);
    CanvasEncoder encoder(&output);
    canvas.encode(encoder);
    encoder.writeEndDocument();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    application();
    decodeOnce(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}

#ifndef CANVAS_FUZZ_LIBFUZZER
int main(int argc, char** argv)
{
    application();
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (file.open(QIODevice::ReadOnly))
            decodeOnce(file.readAll());
    }
    return 0;
}
#endif
