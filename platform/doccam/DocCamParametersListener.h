#pragma once

class GeneralCamera;

// Picture parameters a document camera reports to its registered listeners
// (KiruDocCam::registerParametersListener), in the GUI thread.
class DocCamParametersListener
{
public:
    virtual ~DocCamParametersListener() = default;

    // The picture was frozen or let go (setFreeze, DocCamVisionControl::freeze).
    virtual void freezeStatusChanged(GeneralCamera*, bool) {}
};
