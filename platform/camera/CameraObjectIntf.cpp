/*
 * Hands the parent to QObject, so a parented camera object is deleted along with it.
 */
#include "CameraObjectIntf.h"

CameraObjectIntf::CameraObjectIntf(QObject* parent)
    : QObject(parent)
{
}

CameraObjectIntf::~CameraObjectIntf() = default;
