// canvas-tool: opens a canvas file into an offscreen drawing surface and saves
// it again, so that files can be checked from outside.
//
//   canvas-tool <input.xml> <output.xml>
//
// Exit status 0 on success; 1 when the input cannot be read (the reader's
// message goes to stderr); 2 when the output cannot be written; 64 on wrong
// usage.

#include "AnnotationImpl.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "usage: canvas-tool <input> <output>\n";
        return 64;
    }
    auto* service = static_cast<AnnotationImpl*>(acquireAnnotationImpl());
    QWidget* surface = service->allocateCanvasWidget(QSize(1024, 768), nullptr, 0, false);
    int status = 0;
    if (!service->openFile(*surface, args.at(1))) {
        err << "canvas-tool: cannot read " << args.at(1) << ": " << service->lastFileError() << "\n";
        status = 1;
    } else if (!service->saveFile(*surface, args.at(2))) {
        err << "canvas-tool: cannot write " << args.at(2) << ": " << service->lastFileError() << "\n";
        status = 2;
    }
    service->releaseCanvasWidget(surface);
    service->release();
    return status;
}
