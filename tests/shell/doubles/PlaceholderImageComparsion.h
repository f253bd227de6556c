#pragma once
// Recording double of the comparison module for the host's tests: it records what
// the host asks of it in PlaceholderLog and offers the state switches those
// tests need. Its own object file, so a program linking the real module never
// pulls it in.

#include "ImageComparsionIntf.h"
#include "ModulePattern.h"

class PlaceholderImageComparsion : public ImageComparsionIntf
{
    Q_OBJECT
public:
    PlaceholderImageComparsion();
    ~PlaceholderImageComparsion() override;
    void release() override;
    QWidget* allocateComparsioWidget(QWidget* parent) override;
    void releaseComparsionWidget(QWidget* widget) override;
    void showViewBar(bool show) override { viewBarShown = show; }
    void enterFullScreen() override;
    void leaveFullScreen() override;
    void startNewComparsion(QList<QImage>) override {}
    bool addNewImage(QImage) override { return false; }
    void updateLanguageUI() override;
    bool isImageComparsionStart() override { return started; }
    void printImageComparsion() override;
    void startKiruCamComparison() override {}
    void startWebCamComparison() override {}
    int getCurrentItemNum() override { return 0; }
    bool insertImage(QImage) override { return false; }
    void resetVision() override {}
    void recordStatusChanged(bool) override {}
    void visionRecordingStatusChanged(bool) override {}
    void updateVisionItemNum(int) override {}
    // Asks the host for a screen when there is none, as the module does.
    void startTwoCamComparison() override;
    bool getHasVision(int) override { return false; }

    void setScreenProvider(std::function<void()> provider) override { m_provider = std::move(provider); }

    bool started = false;
    bool viewBarShown = true;

private:
    ModuleWidgetList m_widgets;
    std::function<void()> m_provider;
};
