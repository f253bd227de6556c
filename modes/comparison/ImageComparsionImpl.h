#pragma once
// The comparison module: a counted singleton that makes comparison screens
// on request, relays their signals as its own and forwards every other
// operation to the first screen it made. The host makes that screen when a
// comparison first starts (setScreenProvider); other operations that need a
// screen do nothing (or answer false or 0) while there is none. The
// recording states a screen shows are kept and handed to a screen made
// later.

#include "ImageComparsionIntf.h"
#include "ModulePattern.h"
#include "ModeScreenList.h"

#include <QList>

#include <optional>

class ImageComparsionWidget;

class ImageComparsionImpl : public ImageComparsionIntf
{
    Q_OBJECT
public:
    void release() override;
    QWidget* allocateComparsioWidget(QWidget* parent) override;
    // Forgets every entry of `widget` and gives back the screen's use once.
    void releaseComparsionWidget(QWidget* widget) override;
    void showViewBar(bool show) override;
    void enterFullScreen() override;
    void leaveFullScreen() override;
    // An empty list does nothing.
    void startNewComparsion(QList<QImage> images) override;
    bool addNewImage(QImage image) override;
    void updateLanguageUI() override;
    bool isImageComparsionStart() override;
    void printImageComparsion() override;
    void startKiruCamComparison() override;
    void startWebCamComparison() override;
    int getCurrentItemNum() override;
    bool insertImage(QImage image) override;
    void resetVision() override;
    void recordStatusChanged(bool recording) override;
    void visionRecordingStatusChanged(bool recording) override;
    void updateVisionItemNum(int count) override;
    void startTwoCamComparison() override;
    bool getHasVision(int priority) override;
    void setScreenProvider(std::function<void()> provider) override;

    // The screens made, first first.
    const QList<ImageComparsionWidget*>& screens() const { return list.all(); }
    static int useCount() { return ModuleInstance<ImageComparsionImpl>::useCount(); }

private:
    friend class ModuleInstance<ImageComparsionImpl>;
    ImageComparsionImpl();
    ~ImageComparsionImpl() override;
    ImageComparsionWidget* screen() const;
    // The screen a start works on, asked of the provider when there is none.
    ImageComparsionWidget* startingScreen();

    ModeScreenList<ImageComparsionWidget> list;
    std::optional<bool> recording;
    std::optional<bool> visionRecording;
};
