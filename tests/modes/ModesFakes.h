/*
 * The fakes keep their state in public fields that a test writes and reads directly, while the
 * code under test reaches the same objects through the interfaces' virtual methods. A camera is
 * created and deleted by the test; the class module and the media library are single instances
 * that live on from test to test, so what they hold carries over. Methods without a role in the
 * tests do nothing or return a fixed value.
 */
#pragma once
// Stand-ins for the modes' neighbours in tests: a camera whose kind, state
// and reference count the test sets and that records the commands it gets,
// a class module that keeps what is pushed, and a media library that shows
// and hides. Their acquire functions are defined in ModesFakes.cpp and win
// over the program's stand-ins (which the tests link last).

#include "CameraObjectIntf.h"
#include "ClassIntf.h"
#include "MediaLibraryIntf.h"

#include <QImage>
#include <QList>
#include <QStringList>

// The reference count is a plain number: release() never deletes the camera, so a test can still
// read `refs` after the last reference is gone and must delete the object itself.
class ModesFakeCamera : public CameraObjectIntf
{
    Q_OBJECT
public:
    ModesFakeCamera(int kind, QString id, QString name = QString());
    ~ModesFakeCamera() override;

    int kind = 0;
    QString id;
    QString name;
    // Handed out unchanged by getConnectStatus(). It is independent of `occupied`, so a test that
    // wants both to agree sets both.
    int connectStatus = 0;
    // Answers isConnected() and isOccupied() alike.
    bool occupied = false;
    bool autoFocusSupported = true;
    // Starts at 0, without a reference for the creator. After balanced incRef() and release()
    // calls it is 0 again; a release too many shows as a negative number.
    int refs = 0;
    // Commands in the order they came, such as "zoomIn", "rotateRight". Only focus, zoom and
    // rotation are recorded, so an empty list says nothing about the other setters.
    QStringList calls;

    int getCameraType() const override { return kind; }
    QString getCameraName() const override { return name; }
    QString getCameraId() const override { return id; }
    int getConnectStatus() const override { return connectStatus; }
    int getOwnStatus() const override { return 0; }
    bool isConnected() const override { return occupied; }
    bool isOccupied() const override { return occupied; }
    bool isAdjusting() const override { return false; }
    void incRef() override { ++refs; }
    void release() override { --refs; }
    int startStreaming() override { return 0; }
    void stopStreaming() override {}
    void setPasscode(const QString&) override {}
    void setBitrate(unsigned int) override {}
    void enableTextModeNoiseReduction() override {}
    void disableTextModeNoiseReduction() override {}
    void freeze() override {}
    void autoFocus() override { calls << QStringLiteral("autoFocus"); }
    bool isAutoFocusSupported() const override { return autoFocusSupported; }
    void focusNear() override {}
    void focusFar() override {}
    void autoAdjust() override {}
    void zoomIn() override { calls << QStringLiteral("zoomIn"); }
    void zoomOut() override { calls << QStringLiteral("zoomOut"); }
    void zoomReset() override { calls << QStringLiteral("zoomReset"); }
    double getZoomRatio() const override { return 1.0; }
    void rotateRight() override { calls << QStringLiteral("rotateRight"); }
    void rotateLeft() override { calls << QStringLiteral("rotateLeft"); }
    void setMirror(bool) override {}
    void setBrightness(int) override {}
    void setContrast(int) override {}
    void setColorEffect(int) override {}
    void setDocCamMode(int) override {}
    void increaseExposure() override {}
    void decreaseExposure() override {}
    void setAutoExposure(bool) override {}
    bool isAutoExposure() const override { return false; }
    void setWhiteBalanceLevel(int) override {}
    void increaseRed() override {}
    void decreaseRed() override {}
    void increaseBlue() override {}
    void decreaseBlue() override {}
    void setAutoWhiteBalance(bool) override {}
    bool isAutoWhiteBalance() const override { return false; }
    void setDeskewDegree(int) override {}
    int getDeskewDegree(int&) const override { return -1; }
    bool hasHighResolutionFormat() const override { return false; }
    bool isHighResolutionFormat() const override { return false; }
    int getVideoSetting() const override { return 0; }
    void setVideoFormat(int) override {}
    void setResolution(int) override {}
    void setQuality(int) override {}
    void startVideoRecording() override {}
    void stopVideoRecording() override {}
    // Both size pointers stay unwritten, so a caller has to look at the result before it reads
    // them.
    int getVideoSize(int*, int*) const override { return -1000; }
    // Fails without touching the image: this camera delivers no pictures.
    int getCurrentImage(QImage*) const override { return -1; }
};

class ModesFakeClass : public ClassIntf
{
    Q_OBJECT
public:
    static ModesFakeClass& instance();
    // Raised by acquireClassImpl() and lowered by release(); 0 means each use was given back.
    int uses = 0;
    // Pictures in the order they were pushed. They are kept even while pushing is disabled,
    // because pushDataToStudents() does not look at the flag.
    QList<QImage> pushed;
    void release() override { --uses; }
    int getSelectClass(KiruVisionClass&) override { return 0; }
    int getTotalStudents(KiruVisionClass, QList<KiruVisionStudent>&) override { return 0; }
    int createEvaluate(KiruVisionClass, KiruVisionStudent, KiruVisionEvaluation) override { return 0; }
    int checkStudentStatus(KiruVisionStudent) override { return 0; }
    void pushDataToStudents(QImage image) override { pushed << image; }
    // Stores the flag before the signal, so a slot that asks isPushDataEnabled() gets the new
    // value. The signal also comes when the value has not changed.
    void setPushDataEnabled(bool enabled) override
    {
        pushEnabled = enabled;
        emit pushDataEnabledChanged(enabled);
    }
    bool isPushDataEnabled() override { return pushEnabled; }
    bool isHeadShot() override { return false; }
    void lockToPush() override {}
    void refreshStatus(KiruVisionStudent, QImage) override {}
    int updateStudentHeadShot(KiruVisionStudent, QImage) override { return 0; }

private:
    bool pushEnabled = false;
};

class ModesFakeMediaLibrary : public MediaLibraryIntf
{
    Q_OBJECT
public:
    static ModesFakeMediaLibrary& instance();
    // Raised by acquireMediaLibraryImpl() and lowered by release().
    int uses = 0;
    // Changed by the show and hide calls without a widget or a signal; a test may also preset it.
    bool shown = false;
    void release() override { --uses; }
    QWidget* allocateMediaLibraryWidget(QWidget*) override { return nullptr; }
    void releaseMediaLibraryWidget(QWidget*) override {}
    void showMediaLibrary() override { shown = true; }
    void hideMediaLibrary() override { shown = false; }
    bool isMediaLibraryShow() override { return shown; }
    int lockFile(QList<QString>) override { return 1; }
    int unlockFile(QString) override { return 1; }
    int lockFiles(QList<QString>) override { return 1; }
    int unlockFiles(QList<QString>) override { return 1; }
    void updateLanguageUI() override {}
    QImage getVideoThumbnail(QString) override { return {}; }
    QImage getImageThumbnail(QString) override { return {}; }
};
