// The program's side of the media module: the layer's functions forward to
// the module's table. The module's own copies of these functions (built from
// VideoSplitter.cpp and VideoFrameGrabber.cpp) do the work; each binary binds
// its own (the module is linked with -Bsymbolic and exports only its entry).
#include "MediaModule.h"

#include "SuiteModules.h"

#include <QtGlobal>

namespace MediaModule {

const MediaModuleOperations* operations(QString* error)
{
    struct Loaded
    {
        const MediaModuleOperations* table = nullptr;
        QString error;
    };
    static const Loaded loaded = [] {
        const SuiteModules::Entry entry = SuiteModules::resolve(Name, Entry);
        Loaded result;
        if (!entry.function) {
            result.error = entry.error;
        } else {
            const MediaModuleOperations* table = reinterpret_cast<EntryFunction>(entry.function)();
            if (table && table->version == MediaModuleOperations::CurrentVersion)
                result.table = table;
            else
                result.error = QStringLiteral("%1 belongs to another build").arg(SuiteModules::fileName(Name));
        }
        if (!result.table)
            qWarning("media: %s", qPrintable(result.error));
        return result;
    }();
    if (error)
        *error = loaded.error;
    return loaded.table;
}

}

qint64 VideoSplitter::durationMs(const QString& path)
{
    const MediaModuleOperations* ops = MediaModule::operations();
    return ops ? ops->durationMs(path) : 0;
}

int VideoSplitter::split(const QString& path, int segmentSeconds, const QString& outFolder,
                         const std::atomic_bool& stop, const Sink& sink)
{
    const MediaModuleOperations* ops = MediaModule::operations();
    return ops ? ops->split(path, segmentSeconds, outFolder, stop, sink) : CannotOpen;
}

VideoFrameGrabber::Result VideoFrameGrabber::grab(const QString& path, const QSize& bound, const std::atomic_bool* stop)
{
    QString error;
    const MediaModuleOperations* ops = MediaModule::operations(&error);
    if (!ops)
        return Result{QImage(), error};
    return ops->grab(path, bound, stop);
}
