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
    static const SuiteModules::LoadedTable<MediaModuleOperations> loaded = [] {
        SuiteModules::LoadedTable<MediaModuleOperations> result = SuiteModules::loadTable<MediaModuleOperations>(Name, Entry);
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
