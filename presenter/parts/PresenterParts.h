#pragma once
// The presenter's parts of the live-view stage, added to any parts factory:
// the record, capture, text-to-speech and teaching-tools pages of the first
// row, the continuous-capture and speech effect popups of the second, the
// recording time label and the series progress label. Every page shares the controller the factory was made for.
// The program's factory is PresenterStageParts (over the live view's own
// parts); tests put these parts over the ports' stand-ins.

#include "CapCtrlContinue.h"
#include "CaptureBaseCtrl.h"
#include "RecordCtrlBase.h"
#include "StagePartsFactory.h"
#include "TTSBaseCtrl.h"
#include "TTSCtrlOptions.h"
#include "TeachToolCtrlBase.h"
#include "TimeLapseStatus.h"
#include "TimerBase.h"

#include <utility>

template <class Base>
class PresenterPartsOf : public Base
{
public:
    template <class... BaseArguments>
    explicit PresenterPartsOf(VisionMainIntf* controller, BaseArguments&&... arguments)
        : Base(std::forward<BaseArguments>(arguments)...)
        , presenterController(controller)
    {
    }

    StageRecordPage* createRecordPage(QWidget* parent, QWidget* livePage) override
    {
        RecordCtrlBase::Services services;
        services.controller = presenterController;
        return new RecordCtrlBase(parent, livePage, services);
    }
    StageRecTimer* createRecTimer(QWidget* parent) override { return new TimerBase(parent); }
    StageCapturePage* createCapturePage(QWidget* parent) override
    {
        return new CaptureBaseCtrl(parent, presenterController);
    }
    StageSpeechPage* createSpeechPage(QWidget* parent) override { return new TTSBaseCtrl(parent); }
    StageTeachToolPage* createTeachToolPage(QWidget* parent) override
    {
        return new TeachToolCtrlBase(parent, presenterController);
    }
    StageContCapturePanel* createContCapturePanel(QWidget* parent) override
    {
        return new CapCtrlContinue(parent, presenterController);
    }
    QWidget* createTtsOptionsPanel(QWidget* parent) override { return new TTSCtrlOptions(parent); }
    StageTimeLapseStatus* createTimeLapseStatus(QWidget* parent) override { return new TimeLapseStatus(parent); }

    VisionMainIntf* controller() const { return presenterController; }

private:
    VisionMainIntf* presenterController;
};
