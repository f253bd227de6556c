#pragma once
// Receiver of undo/redo availability, registered with the annotation service
// through AnnotationIntf::setStateUpdater. Tool bars and mode screens list it
// after their QWidget base; they are never deleted through this interface,
// hence the protected, non-virtual destructor.

class UpdateAnnoStateIntf
{
public:
    virtual void enableUndo(bool enabled) = 0;
    virtual void enableRedo(bool enabled) = 0;

protected:
    ~UpdateAnnoStateIntf() = default;
};
