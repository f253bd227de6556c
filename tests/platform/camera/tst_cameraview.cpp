// The live view over a synthetic camera: a shown view gets each frame made
// at its own size off the GUI thread and paints it as it is, follows
// resizes, leaves enlarging to Qt, and the full frame stays what captures
// get; hidden views cost the camera nothing, and a stopped camera's last
// frames do not come back.
#include "CameraViewWidget.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBaseImpl.h"
#include "SyntheticCameraBackend.h"

#include <QTest>

namespace {

// The newest frame of `camera` at `size` and in full, from one frame.
QPair<QImage, QImage> newestPair(KiruCameraObject* camera, const QSize& size)
{
    for (;;) {
        quint64 viewSerial = 0;
        quint64 fullSerial = 0;
        const QImage view = camera->latestViewFrame(size, &viewSerial);
        const QImage full = camera->latestFrame(&fullSerial);
        if (viewSerial == fullSerial)
            return {view, full};
    }
}

// True once a frame numbered after `serial` has been made at `size`.
bool madeAtSizeAfter(KiruCameraObject* camera, const QSize& size, quint64 serial)
{
    quint64 now = 0;
    return camera->latestViewFrame(size, &now).size() == size && now > serial;
}

int largestDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int i = 0; i < x.width() * 4; ++i)
            largest = std::max(largest, std::abs(x.constScanLine(row)[i] - y.constScanLine(row)[i]));
    return largest;
}

bool isBlack(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            if (qGray(img.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

class TestCameraView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void viewPaintsFramesMadeAtItsSize();
    void copiesFollowTheShownViews();
    void turnedFramesReachAViewOfTheOldShape();

private:
    KiruCameraObject* startCamera(const QString& description)
    {
        m_engine = new KiruVisionCameraBaseImpl({new SyntheticCameraBackend(description)});
        auto* camera = qobject_cast<KiruCameraObject*>(m_engine->getCameraList(3).value(0));
        if (camera)
            camera->startStreaming();
        return camera;
    }
    CameraViewWidget* makeView(KiruCameraObject* camera, const QSize& size)
    {
        auto* view = qobject_cast<CameraViewWidget*>(m_engine->allocateCameraView(nullptr, 0));
        view->resize(size);
        m_engine->setViewCamera(view, camera);
        view->show();
        return view;
    }
    KiruVisionCameraBaseImpl* m_engine = nullptr;
};

void TestCameraView::init()
{
    m_engine = nullptr;
}

void TestCameraView::cleanup()
{
    if (m_engine)
        m_engine->release();
    m_engine = nullptr;
}

void TestCameraView::viewPaintsFramesMadeAtItsSize()
{
    KiruCameraObject* camera = startCamera(QStringLiteral("doc:Desk:1280x720@30"));
    QVERIFY(camera);
    CameraViewWidget* view = makeView(camera, QSize(640, 360));
    QTRY_VERIFY_WITH_TIMEOUT(madeAtSizeAfter(camera, QSize(640, 360), 0), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(view->framesShown() > 0, 30000);

    // Paused, the pipeline drains: the view shows the newest frame, at its
    // size, as Qt's smooth scale of the full frame would (no shift, no
    // softer edges); the full frame is untouched for captures.
    camera->freeze();
    QTRY_VERIFY_WITH_TIMEOUT(view->grab().toImage() == camera->latestViewFrame(QSize(640, 360)).convertToFormat(
                                 view->grab().toImage().format()),
                             30000);
    const auto [shown, full] = newestPair(camera, QSize(640, 360));
    QCOMPARE(shown.size(), QSize(640, 360));
    QCOMPARE(full.size(), QSize(1280, 720));
    QImage captured;
    QCOMPARE(camera->getCurrentImage(&captured), 0);
    QCOMPARE(captured.size(), QSize(1280, 720));
    QVERIFY(largestDifference(shown, full.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) <= 4);
    camera->freeze();

    // Resized, the next frames come at the new size and no longer at the old.
    const quint64 unpaused = camera->frameSerial();
    view->resize(480, 270);
    QTRY_VERIFY_WITH_TIMEOUT(madeAtSizeAfter(camera, QSize(480, 270), unpaused), 30000);
    QCOMPARE(camera->latestViewFrame(QSize(640, 360)).size(), QSize(1280, 720));
    QCOMPARE(view->grab().toImage().size(), QSize(480, 270));

    // Larger than the frame: no copy, the view enlarges the frame itself.
    view->resize(1600, 900);
    const quint64 before = camera->frameSerial();
    QTRY_VERIFY_WITH_TIMEOUT(camera->frameSerial() > before + 1, 30000);
    QCOMPARE(camera->latestViewFrame(QSize(1600, 900)).size(), QSize(1280, 720));
    const QImage enlarged = view->grab().toImage();
    QCOMPARE(enlarged.size(), QSize(1600, 900));
    QVERIFY(!isBlack(enlarged));
    m_engine->releaseCameraView(view);
}

void TestCameraView::copiesFollowTheShownViews()
{
    KiruCameraObject* camera = startCamera(QStringLiteral("doc:Desk:1280x720@30"));
    QVERIFY(camera);
    const QSize size(320, 180);
    CameraViewWidget* first = makeView(camera, size);
    CameraViewWidget* second = makeView(camera, size);
    QTRY_VERIFY_WITH_TIMEOUT(madeAtSizeAfter(camera, size, 0), 30000);

    // Two views of one size share the copy: hiding one keeps it coming.
    second->hide();
    const quint64 oneHidden = camera->frameSerial();
    QTRY_VERIFY_WITH_TIMEOUT(madeAtSizeAfter(camera, size, oneHidden), 30000);
    // With none shown, none is made.
    first->hide();
    const quint64 hidden = camera->frameSerial();
    QTRY_VERIFY_WITH_TIMEOUT(camera->frameSerial() > hidden + 1, 30000);
    QCOMPARE(camera->latestViewFrame(size).size(), QSize(1280, 720));
    // Shown again, it is made again; a view that goes away takes its size along.
    const quint64 reshown = camera->frameSerial();
    first->show();
    QTRY_VERIFY_WITH_TIMEOUT(madeAtSizeAfter(camera, size, reshown), 30000);
    m_engine->releaseCameraView(second);

    // Stopped, the camera has no frame, and none still being scaled comes back.
    camera->stopStreaming();
    QVERIFY(camera->latestFrame().isNull());
    QVERIFY(isBlack(first->grab().toImage()));
    QTest::qWait(100);
    QVERIFY(camera->latestFrame().isNull());
    QVERIFY(camera->latestViewFrame(size).isNull());
    m_engine->releaseCameraView(first);
}

void TestCameraView::turnedFramesReachAViewOfTheOldShape()
{
    // A view made for the unturned frames, too wide for a turned one: no copy
    // is made for it after the turn, and the copy made before must not stand
    // in for the turned frames.
    KiruCameraObject* camera = startCamera(QStringLiteral("doc:Desk:1280x720@30"));
    QVERIFY(camera);
    const QSize size(960, 540);
    CameraViewWidget* view = makeView(camera, size);
    QTRY_VERIFY_WITH_TIMEOUT(madeAtSizeAfter(camera, size, 0), 30000);
    camera->rotateRight();
    QTRY_COMPARE_WITH_TIMEOUT(camera->latestFrame().size(), QSize(720, 1280), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(camera->latestViewFrame(size).size(), QSize(720, 1280), 30000);
    const quint64 shown = view->framesShown();
    QTRY_VERIFY_WITH_TIMEOUT(view->framesShown() > shown + 2, 30000);
    // Turned back, copies at the view's size come again.
    const quint64 back = camera->frameSerial();
    camera->rotateLeft();
    QTRY_VERIFY_WITH_TIMEOUT(madeAtSizeAfter(camera, size, back), 30000);
    m_engine->releaseCameraView(view);
}

QTEST_MAIN(TestCameraView)
#include "tst_cameraview.moc"
