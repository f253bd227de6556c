// The program's MovWriter: forwards to the recording module's writer
// (RecordingModule.h), made when the first movie is opened.
#include "RecordingModule.h"

#include "RecordingLog.h"
#include "SuiteModules.h"

namespace RecordingModule {

// The static local makes the load happen once, even with several threads calling. A failed load is
// remembered as well: later calls return null without trying again.
const RecordingModuleOperations* operations()
{
    static const RecordingModuleOperations* const loaded = [] {
        const SuiteModules::LoadedTable<RecordingModuleOperations> loaded =
            SuiteModules::loadTable<RecordingModuleOperations>(Name, Entry);
        if (!loaded.table)
            _RecordingLog::log(2, "no movie writer: %s", qUtf8Printable(loaded.error));
        return loaded.table;
    }();
    return loaded;
}

}

// Holds only a handle. `ops` is set before `writer`, so the methods below need to test `writer`
// alone.
struct MovWriter::State
{
    const RecordingModuleOperations* ops = nullptr;
    void* writer = nullptr; // the module's, from the first open()
};

MovWriter::MovWriter()
    : d(std::make_unique<State>())
{
}

// Destroyed through the table because the object was created inside the module.
MovWriter::~MovWriter()
{
    // The module's writer finishes an open movie as it goes.
    if (d->writer)
        d->ops->destroy(d->writer);
}

// Loads the module if nothing has yet; without it the answer is false.
bool MovWriter::encodersPresent()
{
    const RecordingModuleOperations* ops = RecordingModule::operations();
    return ops && ops->encodersPresent();
}

// Falls back to AccessDenied, which is also the module's answer for an error it does not list.
RecResult MovWriter::classify(int averror)
{
    const RecordingModuleOperations* ops = RecordingModule::operations();
    return ops ? ops->classify(averror) : RecordingCode::AccessDenied;
}

bool MovWriter::isOpen() const
{
    return d->writer && d->ops->isOpen(d->writer);
}

bool MovWriter::hasAudio() const
{
    return d->writer && d->ops->hasAudio(d->writer);
}

qint64 MovWriter::bytesWritten() const
{
    return d->writer ? d->ops->bytesWritten(d->writer) : 0;
}

// The module's writer is made once and reused by later calls. If the module is absent `writer`
// stays null, and the other methods then act as on a closed writer.
RecResult MovWriter::open(const Config& config)
{
    if (!d->writer) {
        d->ops = RecordingModule::operations();
        if (!d->ops)
            return RecordingCode::ModuleMissing; // the log names the module and why
        d->writer = d->ops->create();
    }
    return d->ops->open(d->writer, config);
}

// Without a writer this does nothing and reports Ok, as the module's own writer does when no movie
// is open.
RecResult MovWriter::writeVideo(const QImage& picture, qint64 index)
{
    return d->writer ? d->ops->writeVideo(d->writer, picture, index) : RecordingCode::Ok;
}

RecResult MovWriter::writeAudio(const qint16* samples, qint64 frames)
{
    return d->writer ? d->ops->writeAudio(d->writer, samples, frames) : RecordingCode::Ok;
}

RecResult MovWriter::finish()
{
    return d->writer ? d->ops->finish(d->writer) : RecordingCode::Ok;
}
