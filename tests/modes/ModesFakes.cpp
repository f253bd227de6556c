/*
 * Defines the fakes' constructors, their process-wide instances and the acquire functions, which
 * count each use.
 */
#include "ModesFakes.h"

ModesFakeCamera::ModesFakeCamera(int cameraKind, QString cameraId, QString cameraName)
    : kind(cameraKind)
    , id(std::move(cameraId))
    , name(cameraName.isEmpty() ? id : std::move(cameraName))
{
}

ModesFakeCamera::~ModesFakeCamera() = default;

ModesFakeClass& ModesFakeClass::instance()
{
    static auto* module = new ModesFakeClass; // lives for the process, like the module
    return *module;
}

ModesFakeMediaLibrary& ModesFakeMediaLibrary::instance()
{
    static auto* module = new ModesFakeMediaLibrary;
    return *module;
}

ClassIntf* acquireClassImpl()
{
    ++ModesFakeClass::instance().uses;
    return &ModesFakeClass::instance();
}

MediaLibraryIntf* acquireMediaLibraryImpl()
{
    ++ModesFakeMediaLibrary::instance().uses;
    return &ModesFakeMediaLibrary::instance();
}
