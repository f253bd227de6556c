/*
 * Anchors the shared engine interface's constructor and destructor, which add no behaviour.
 */
#include "KiruVisionCameraBase.h"

KiruVisionCameraBase::KiruVisionCameraBase(QObject* parent)
    : QObject(parent)
{
}

KiruVisionCameraBase::~KiruVisionCameraBase() = default;
