#pragma once

#include "KiruVisionCameraBase.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>

class CameraBackend;
class CameraViewWidget;
class KiruCameraObject;

// The camera engine behind KiruVisionCameraBase. Backends are handed in (the
// acquire function builds them from KIRU_CAMERA_BACKEND), so tests can run an
// engine over exactly the backends they need.
class KiruVisionCameraBaseImpl : public KiruVisionCameraBase
{
    Q_OBJECT
public:
    // Takes ownership of the backends and starts them.
    explicit KiruVisionCameraBaseImpl(const QList<CameraBackend*>& backends, QObject* parent = nullptr);
    ~KiruVisionCameraBaseImpl() override;

    // Backends named by `plan` ("synthetic,wireless"; empty: the default).
    static QList<CameraBackend*> backendsFromList(const QString& plan);

    void release() override;
    void init() override;
    void setLanguage(const QString& code) override;
    AnnouncedState announcedState() const override;
    QString language() const { return m_language; }

    QList<CameraObjectIntf*> getCameraList(int kind) override;
    QWidget* allocateCameraView(QWidget* parent, int viewKind) override;
    void releaseCameraView(QWidget* view) override;
    void setViewCamera(QWidget* view, CameraObjectIntf* camera) override;
    void setMainCamera(CameraObjectIntf* camera) override;
    CameraObjectIntf* mainCamera() const;
    QSize getFitVisionSize(int width, int height, CameraObjectIntf* camera) override;

    void captureImage(QImage* image = nullptr) override;
    void getPushImage(QImage* image = nullptr) override;
    void captureHQImage() override;
    void captureVisionArea(int viewWidth, int viewHeight, QRect area) override;

    void startTimeLapseCapture(int totalSeconds, int intervalSeconds) override;
    void stopTimeLapseCapture() override;
    void startTimeLapseHQCapture(int totalSeconds, int intervalSeconds) override;
    void stopTimeLapseHQCapture() override;
    bool isTimeLapseCaptureRunning() const override;
    bool isTimeLapseHQCaptureRunning() const override;
    // Length of a time-lapse "second" in ms (1000); tests shorten it.
    void setTimeLapseUnitMs(int ms) { m_timeLapseUnitMs = ms; }

    void beginVisionRecording() override;
    void endVisionRecording() override;
    bool isRecording() const override { return m_recording; }
    void stopRecording() override;

    void searchCameraByIp(const QString& address) override;
    void setWirelessChoicePending(bool pending) override;
    bool wirelessChoicePending() const { return m_wirelessChoicePending; }

    // The action status word last emitted.
    quint32 currentActionStatus() const { return m_lastStatus; }

private:
    struct Series;

    void addCamera(KiruCameraObject* camera);
    void removeCamera(KiruCameraObject* camera);
    void forwardReport(KiruCameraObject* camera, int what);
    void emitAllMainReports();
    void emitActionStatus();
    void startSeries(bool hq, int totalSeconds, int intervalSeconds);
    void stopSeries(bool hq);
    void seriesTick(bool hq);
    void deliverHQ(bool inSeries);
    void askForWirelessChoice();

    QList<CameraBackend*> m_backends;
    QList<KiruCameraObject*> m_cameras;
    QList<QPointer<CameraViewWidget>> m_views;
    QPointer<KiruCameraObject> m_main;
    QString m_language;
    bool m_recording = false;
    bool m_hqRunning = false;
    quint32 m_lastStatus = 0;
    bool m_statusAnnounced = false;
    int m_timeLapseUnitMs = 1000;
    std::unique_ptr<Series> m_series;
    std::unique_ptr<Series> m_hqSeries;
    // Firmware offers already announced: (camera id, version).
    QSet<QPair<QString, QString>> m_firmwareAnnounced;
    bool m_wirelessChoicePending = false;
    bool m_wirelessChoiceAsked = false;
};
