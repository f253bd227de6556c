// The camera engine over the synthetic backend: detection, plugging, views,
// captures, series, adjustments and the reports of the main camera.
#include "CameraBackend.h"
#include "CameraConstants.h"
#include "CameraViewWidget.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBaseImpl.h"
#include "SyntheticCameraBackend.h"
#include "SyntheticPage.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace KiruCamera;

namespace {

// Mean grey value from 0 to 255, sampled at every second pixel of every second row. A null image
// gives 0.0 / 0, which is NaN, so a greater-than or less-than check on the result fails instead of
// passing by accident.
double meanLuma(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    quint64 sum = 0;
    for (int y = 0; y < img.height(); y += 2) {
        // Reading the line as QRgb values needs 32-bit pixels, which is why the image is converted
        // to RGB32 first.
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); x += 2)
            sum += qGray(line[x]);
    }
    // The sample counts round up to match the loops: a width of 5 is read at x = 0, 2 and 4, and
    // (5 + 1) / 2 = 3.
    return double(sum) / (((img.height() + 1) / 2) * ((img.width() + 1) / 2));
}

// Bright pixels (the white frame counter) in a region of the desk.
int brightPixels(const QImage& img, const QRect& r)
{
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops. The rectangle has to lie within the image, as pixel() does not accept positions
    // outside it.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) > 200)
                ++n;
    return n;
}

// The first frame numbered above `after`; a null image after 30 s (a loaded
// machine may run the camera thread rarely; a working camera answers at once).
QImage waitForFrame(CameraObjectIntf* camera, quint64 after = 0)
{
    auto* object = qobject_cast<KiruCameraObject*>(camera);
    QImage frame;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        // The serial is checked before the picture is fetched, so the picture is at least as new
        // as the serial that passed. A return of 0 means success; anything else is retried until
        // the deadline.
        if (object->frameSerial() > after && camera->getCurrentImage(frame) == 0)
            return frame;
        // qWait() runs the event loop, so signals queued from other threads are delivered to this
        // thread during the wait.
        QTest::qWait(5);
    }
    return QImage();
}

// The first frame made wholly after a setting changed. The camera thread may
// be processing a frame with the old setting while it changes; that frame is
// numbered after the change, so the one after it is the first sure to show it.
QImage frameAfterChange(CameraObjectIntf* camera)
{
    // With the serial at 10, frame 11 may still be made with the old setting, so waitForFrame() is
    // asked for a frame above 11 and returns number 12 or later.
    return waitForFrame(camera, qobject_cast<KiruCameraObject*>(camera)->frameSerial() + 1);
}

} // namespace

// Most tests build an engine over one synthetic backend with makeEngine(), pick cameras from its
// list, put a QSignalSpy on the engine's signals and then act. Checks made straight after a call
// require the signal to be emitted inside that call; QTRY checks allow it to come later through
// the event loop. Cameras come and go through the static plug() and unplug() of the backend, which
// address them by ids such as "SYN-1".
class TestSyntheticCamera : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void detectsConfiguredCamerasThroughAcquire();
    void backendListFromEnvironment_data();
    void backendListFromEnvironment();
    void parsesDescriptions_data();
    void parsesDescriptions();
    void pageReusesOnlyFramesNobodyHolds();
    void plugAndUnplugEmitDetectionSignals();
    void oneCameraFeedsTwoViews();
    void captureDeliversFrameOfCameraSize();
    void brightnessRaisesMeanBrightness();
    void rotationAndMirrorChangeTheFrame();
    void actionStatusFollowsMainCamera();
    void mainCameraValuesAreReported();
    void areaCaptureMapsViewToPicture();
    void highQualityCaptureUsesLargestSize();
    void timeLapseSeriesRunsToItsEnd();
    void timeLapseStopsWhenCameraLeaves();
    void specialModelsSwitchFormats();
    void recordingEndsWhenMainCameraLeaves();

private:
    // The engine is kept in m_engine so that cleanup() can release it even when a failed check
    // returns early from the test. Call this once per test: a second call replaces the pointer,
    // and cleanup() releases just the engine stored last.
    KiruVisionCameraBaseImpl* makeEngine(const QString& description)
    {
        m_engine = new KiruVisionCameraBaseImpl({new SyntheticCameraBackend(description)});
        return m_engine;
    }
    KiruVisionCameraBaseImpl* m_engine = nullptr;
};

void TestSyntheticCamera::init()
{
    m_engine = nullptr;
}

// Qt Test runs this after each test function and each data row, failed ones included. The null
// check covers tests that did not call makeEngine().
void TestSyntheticCamera::cleanup()
{
    if (m_engine)
        m_engine->release();
    m_engine = nullptr;
}

void TestSyntheticCamera::detectsConfiguredCamerasThroughAcquire()
{
    // Both variables have to be set before the first acquire, as the engine obtained there takes
    // its backend and cameras from them. They are removed at the end so that they do not reach
    // later tests.
    qputenv(BackendEnvVar, "synthetic");
    qputenv(SyntheticCamerasEnvVar, "doc:KiruVision ZX3:1024x768;web:Desk Webcam:640x480@15");
    KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
    // The second acquire returns the same engine and counts as one more reference. The release
    // below gives that one back, so base stays usable until the release at the end of the test.
    QCOMPARE(acquireKiruVisionCameraBaseImpl(QString()), base); // shared
    base->release();

    const QList<CameraObjectIntf*> all = base->getCameraList(KindAllCameras);
    QCOMPARE(all.size(), 2);
    // Ids are numbered in the order of the entries in the description.
    QCOMPARE(all[0]->getCameraId(), QStringLiteral("SYN-1"));
    QCOMPARE(all[0]->getCameraName(), QStringLiteral("KiruVision ZX3"));
    QCOMPARE(all[0]->getCameraType(), int(KindDocumentCamera));
    QCOMPARE(all[1]->getCameraId(), QStringLiteral("SYN-2"));
    QCOMPARE(all[1]->getCameraName(), QStringLiteral("Desk Webcam"));
    QCOMPARE(all[1]->getCameraType(), int(KindWebCamera));
    // Filtering by kind returns the same object as the full list, not a second one for the same
    // camera.
    QCOMPARE(base->getCameraList(KindWebCamera), QList<CameraObjectIntf*>{all[1]});
    QVERIFY(base->getCameraList(KindWirelessCamera).isEmpty());
    base->release();
    qunsetenv(BackendEnvVar);
    qunsetenv(SyntheticCamerasEnvVar);
}

void TestSyntheticCamera::backendListFromEnvironment_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QStringList>("names");
    // A null QString stands for a variable that is not set, which differs from the explicit "none"
    // below: the first gives the default backends, the second an empty list.
    QTest::newRow("unset: USB and wireless") << QString() << QStringList{"v4l2", "wireless"};
    QTest::newRow("synthetic only") << "synthetic" << QStringList{"synthetic"};
    // Names are trimmed and compared without regard to case, and the backends keep the order of
    // the list.
    QTest::newRow("list, spaces and case") << " Synthetic , wireless" << QStringList{"synthetic", "wireless"};
    QTest::newRow("none") << "none" << QStringList{};
    QTest::newRow("unknown names dropped") << "webcams,synthetic" << QStringList{"synthetic"};
}

void TestSyntheticCamera::backendListFromEnvironment()
{
    QFETCH(QString, plan);
    QFETCH(QStringList, names);
    // The list is passed in directly, so this test does not depend on the environment. The
    // backends belong to the caller, which is why they are deleted below once their names are
    // read.
    const QList<CameraBackend*> backends = KiruVisionCameraBaseImpl::backendsFromList(plan);
    QStringList got;
    for (CameraBackend* b : backends)
        got << b->backendName();
    qDeleteAll(backends); // never started
    QCOMPARE(got, names);

    // Without a backend that knows addresses, a search answers "not found".
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:320x240");
    // The spy is connected before the search starts, so an answer is counted whether it comes
    // during the call or later from the event loop.
    QSignalSpy result(base, &KiruVisionCameraBase::searchByIpResult);
    base->searchCameraByIp(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(result.size(), 1);
    QCOMPARE(result[0][0].toBool(), false);
}

// The page draws into a frame of its own again once nobody holds it: what a
// holder keeps never changes, and every frame is what a fresh page draws.
void TestSyntheticCamera::pageReusesOnlyFramesNobodyHolds()
{
    const QSize size(320, 240);
    SyntheticPage page;
    // Holding this image keeps frame 1 in use for the whole test, so the page has to draw the
    // later frames somewhere else.
    const QImage held = page.render(size, 1);
    // copy() duplicates the pixels. A plain assignment would share them with held, and drawing
    // over the frame would then change both sides of the final comparison alike.
    const QImage heldCopy = held.copy();
    const uchar* heldBits = held.constBits();
    QSet<const uchar*> buffers;
    for (quint64 n = 2; n < 8; ++n) {
        // Frame n is dropped at the end of each round, which leaves its buffer free for the page
        // to use again.
        const QImage frame = page.render(size, n);
        // constBits() gives the address of the pixels without detaching the image, so the set
        // collects the buffers the page really drew into.
        buffers.insert(frame.constBits());
        QVERIFY2(frame.constBits() != heldBits, "a held frame is never drawn over");
        // A fresh page has no earlier frame to draw over. Anything left behind from frame n - 1 in
        // a reused buffer would show up as a difference here.
        SyntheticPage fresh;
        QCOMPARE(frame, fresh.render(size, n));
    }
    QCOMPARE(held, heldCopy);
    // Six frames are drawn in the loop. With a new buffer kept for each there could be six
    // addresses; two at most show that buffers are taken up again.
    QVERIFY2(buffers.size() <= 2, "frames nobody holds are drawn into again");
}

void TestSyntheticCamera::parsesDescriptions_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("firstSize");
    QTest::addColumn<int>("firstFps");

    // An empty description still yields one camera, while the descriptions further down whose
    // single entry is bad yield none.
    QTest::newRow("empty gives the default camera") << QString() << 1 << QSize(1920, 1080) << 30;
    QTest::newRow("two entries") << "doc:A:800x600@10;web:B:640x480" << 2 << QSize(800, 600) << 10;
    QTest::newRow("size list keeps first") << "doc:A:1024x768|1920x1080" << 1 << QSize(1024, 768) << 30;
    // A bad entry is dropped by itself: the web camera after it is kept and becomes plans[0], so
    // its 640 x 480 and the default 30 frames per second are expected.
    QTest::newRow("bad kind dropped") << "cam:A:800x600;web:B:640x480" << 1 << QSize(640, 480) << 30;
    // For rows with a count of 0 the size and rate are placeholders; parsesDescriptions() compares
    // them only when there is a first plan.
    QTest::newRow("bad size dropped") << "doc:A:800by600" << 0 << QSize() << 0;
    QTest::newRow("missing field dropped") << "doc:800x600" << 0 << QSize() << 0;
    QTest::newRow("absurd fps dropped") << "doc:A:800x600@0" << 0 << QSize() << 0;
}

void TestSyntheticCamera::parsesDescriptions()
{
    QFETCH(QString, description);
    QFETCH(int, count);
    QFETCH(QSize, firstSize);
    QFETCH(int, firstFps);
    const auto plans = SyntheticCameraBackend::parse(description);
    QCOMPARE(plans.size(), count);
    if (count > 0) {
        QCOMPARE(plans[0].sizes.first(), firstSize);
        QCOMPARE(plans[0].fps, firstFps);
    }
}

void TestSyntheticCamera::plugAndUnplugEmitDetectionSignals()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:320x240");
    QSignalSpy detected(base, &KiruVisionCameraBase::cameraDetected);
    QSignalSpy removed(base, &KiruVisionCameraBase::cameraRemoved);

    const QString id = SyntheticCameraBackend::plug("web:Plugged:320x240");
    // The configured camera took SYN-1, so the plugged one gets the next number. The detection
    // signal has already been emitted when plug() returns, as the next check does not wait.
    QCOMPARE(id, QStringLiteral("SYN-2"));
    QCOMPARE(detected.size(), 1);
    auto* camera = detected[0][0].value<CameraObjectIntf*>();
    QCOMPARE(camera->getCameraName(), QStringLiteral("Plugged"));
    QCOMPARE(base->getCameraList(KindAllCameras).size(), 2);

    // A holder keeps the object alive past its removal.
    camera->incRef();
    // The camera is streaming when it is unplugged, so the checks below also cover a stream ended
    // by removal: the camera is no longer occupied, and starting it again reports StartFailed.
    QVERIFY(camera->startStreaming() == StartOk);
    QVERIFY(SyntheticCameraBackend::unplug(id));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][0].value<CameraObjectIntf*>(), camera);
    QCOMPARE(base->getCameraList(KindAllCameras).size(), 1);
    QVERIFY(!camera->isOccupied());
    QCOMPARE(camera->startStreaming(), int(StartFailed));
    camera->release();

    // The id is gone after the first unplug, so a second one returns false. A description that
    // cannot be parsed adds no camera and returns an empty id.
    QVERIFY(!SyntheticCameraBackend::unplug(id));
    QVERIFY(SyntheticCameraBackend::plug("nonsense").isEmpty());
}

void TestSyntheticCamera::oneCameraFeedsTwoViews()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:640x480");
    CameraObjectIntf* camera = base->getCameraList(KindAllCameras).first();
    QSignalSpy connected(base, &KiruVisionCameraBase::cameraConnected);

    // The window is not shown; grab() renders a child widget without that, so both views can be
    // checked off screen.
    QWidget window;
    window.resize(700, 300);
    auto* first = qobject_cast<CameraViewWidget*>(base->allocateCameraView(&window, 0));
    auto* second = qobject_cast<CameraViewWidget*>(base->allocateCameraView(&window, 1));
    QVERIFY(first && second);
    first->setGeometry(0, 0, 320, 240);
    second->setGeometry(340, 0, 160, 120);
    base->setViewCamera(first, camera);
    base->setViewCamera(second, camera);

    QCOMPARE(camera->startStreaming(), int(StartOk));
    waitForFrame(camera);
    // The first frame can be readable before cameraConnected has been delivered to this thread, so
    // the signal gets extra time.
    QTRY_COMPARE(connected.size(), 1);
    QCOMPARE(connected[0][0].toString(), camera->getCameraId());
    QVERIFY(camera->isConnected());

    // Both views paint the live page (the paper is light, the empty view black).
    QVERIFY(meanLuma(first->grab().toImage()) > 100);
    QVERIFY(meanLuma(second->grab().toImage()) > 100);
    // Taking the camera from one view blanks that view while the camera goes on streaming for the
    // other.
    base->setViewCamera(second, nullptr);
    QCOMPARE(meanLuma(second->grab().toImage()), 0.0);

    QSignalSpy disconnected(base, &KiruVisionCameraBase::cameraDisconnected);
    camera->stopStreaming();
    // No waiting here: stopStreaming() has to report the disconnect and clear the remaining view
    // before it returns.
    QCOMPARE(disconnected.size(), 1);
    QCOMPARE(meanLuma(first->grab().toImage()), 0.0);
    // The views go back to the engine before window leaves its scope, because a QWidget deletes
    // the children it still has.
    base->releaseCameraView(first);
    base->releaseCameraView(second);
}

void TestSyntheticCamera::captureDeliversFrameOfCameraSize()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:1920x1080");
    CameraObjectIntf* camera = base->getCameraList(KindAllCameras).first();
    QSignalSpy captured(base, &KiruVisionCameraBase::imageCaptured);

    base->captureImage(); // no main camera: nothing
    base->setMainCamera(camera);
    base->captureImage(); // not streaming: nothing
    // Captures are delivered from the event loop, so a count of 0 right after the calls would
    // prove nothing. The wait gives a wrongly queued picture time to arrive.
    QTest::qWait(50);
    QCOMPARE(captured.size(), 0);

    camera->startStreaming();
    waitForFrame(camera);
    base->captureImage();
    QCOMPARE(captured.size(), 0); // delivered later, from the event loop
    QTRY_COMPARE(captured.size(), 1);
    QCOMPARE(captured[0][0].value<QImage>().size(), QSize(1920, 1080));
    // The second argument is false for a single picture; timeLapseSeriesRunsToItsEnd() expects
    // true for pictures of a series.
    QCOMPARE(captured[0][1].toBool(), false);

    base->getPushImage();
    QTRY_COMPARE(captured.size(), 2);
    QCOMPARE(captured[1][1].toBool(), false);

    int w = 0;
    int h = 0;
    QCOMPARE(camera->getVideoSize(&w, &h), 0);
    QCOMPARE(QSize(w, h), QSize(1920, 1080));
    // The picture is fitted into the given box with its shape kept: 800 wide gives 800 * 1080 /
    // 1920 = 450 high. Without a camera there is no shape to keep, so the box comes back as it is.
    QCOMPARE(base->getFitVisionSize(800, 800, camera), QSize(800, 450));
    QCOMPARE(base->getFitVisionSize(800, 800, nullptr), QSize(800, 800));
}

void TestSyntheticCamera::brightnessRaisesMeanBrightness()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:640x480");
    CameraObjectIntf* camera = base->getCameraList(KindAllCameras).first();
    camera->startStreaming();
    // The neutral mean is measured first, as both later checks are relative to it. The margin of
    // 20 grey levels keeps small differences between frames, such as the changing counter, from
    // deciding the result.
    const double neutral = meanLuma(waitForFrame(camera));

    camera->setBrightness(BrightnessMax);
    const double brighter = meanLuma(frameAfterChange(camera));
    QVERIFY2(brighter > neutral + 20, qPrintable(QStringLiteral("%1 -> %2").arg(neutral).arg(brighter)));

    camera->setBrightness(BrightnessMin);
    const double darker = meanLuma(frameAfterChange(camera));
    QVERIFY2(darker < neutral - 20, qPrintable(QStringLiteral("%1 -> %2").arg(neutral).arg(darker)));
}

void TestSyntheticCamera::rotationAndMirrorChangeTheFrame()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:640x480");
    CameraObjectIntf* camera = base->getCameraList(KindAllCameras).first();
    base->setMainCamera(camera);
    QSignalSpy rotation(base, &KiruVisionCameraBase::rotationValueChanged);
    QSignalSpy mirror(base, &KiruVisionCameraBase::mirrorChanged);
    camera->startStreaming();

    // The frame counter sits on the desk at the top left.
    const QRect topLeft(0, 0, 200, 30);
    // The mirror image of topLeft in a picture 640 wide: 640 - 200 = 440. Mirroring has to move
    // the bright counter pixels from one region to the other.
    const QRect topRight(440, 0, 200, 30);
    QImage frame = waitForFrame(camera);
    QVERIFY(brightPixels(frame, topLeft) > 20);
    QCOMPARE(brightPixels(frame, topRight), 0);

    camera->setMirror(true);
    frame = frameAfterChange(camera);
    QCOMPARE(brightPixels(frame, topLeft), 0);
    QVERIFY(brightPixels(frame, topRight) > 20);
    QCOMPARE(mirror.size(), 1);
    QCOMPARE(mirror[0][0].toBool(), true);
    // Mirroring is switched off again so that the turns below start from the plain picture.
    camera->setMirror(false);

    camera->rotateRight();
    // The picture is 640 x 480, so a quarter turn is visible in the size alone. The new size
    // appears in a frame made after the turn, hence frameAfterChange().
    frame = frameAfterChange(camera);
    QCOMPARE(frame.size(), QSize(480, 640));
    QCOMPARE(rotation.last()[0].toUInt(), 90u);
    // From 90 degrees, the first turn left leads to 0 and the second wraps round to 270 instead of
    // going negative. The turn right after that wraps from 270 to 0.
    camera->rotateLeft();
    camera->rotateLeft();
    QCOMPARE(rotation.last()[0].toUInt(), 270u);
    camera->rotateRight();
    frame = frameAfterChange(camera);
    QCOMPARE(frame.size(), QSize(640, 480));
    QCOMPARE(rotation.last()[0].toUInt(), 0u);
}

void TestSyntheticCamera::actionStatusFollowsMainCamera()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Doc:320x240;web:Web:320x240");
    const auto cameras = base->getCameraList(KindAllCameras);
    QSignalSpy status(base, &KiruVisionCameraBase::actionStatusChanged);
    QSignalSpy source(base, &KiruVisionCameraBase::cameraSourceChanged);

    base->setMainCamera(cameras[0]);
    // Choosing the main camera reports its status exactly once, before setMainCamera() returns.
    // The value is a set of Act bits, tested one by one below.
    QCOMPARE(status.size(), 1);
    const uint doc = status.last()[0].toUInt();
    QVERIFY(doc & ActAutoFocus);
    QVERIFY(doc & ActManualFocus);
    QVERIFY(doc & ActMacroMode);
    QVERIFY(doc & ActHQCapture);
    QVERIFY(doc & ActRotate);
    // The capability bit ActHQCapture and the bit for a capture in progress are separate: the
    // camera can do it, but none is running yet.
    QVERIFY(!(doc & ActHQCaptureRunning));
    QCOMPARE(source.last()[0].toInt(), 1);

    base->setMainCamera(cameras[1]);
    const uint web = status.last()[0].toUInt();
    // The synthetic web camera lacks focus control and high quality capture, so those bits have to
    // disappear when it takes over from the document camera.
    QVERIFY(!(web & ActAutoFocus));
    QVERIFY(!(web & ActManualFocus));
    QVERIFY(!(web & ActHQCapture));
    QVERIFY(web & ActBrightness); // in software
    QVERIFY(web & ActZoomIn);
    QVERIFY(!cameras[1]->isAutoFocusSupported());

    // Losing the main camera has to clear the whole status, both in the signal and in what
    // currentActionStatus() returns, so that no action stays offered without a camera.
    SyntheticCameraBackend::unplug(cameras[1]->getCameraId());
    QCOMPARE(status.last()[0].toUInt(), 0u);
    QCOMPARE(base->currentActionStatus(), 0u);
}

void TestSyntheticCamera::mainCameraValuesAreReported()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Doc:320x240;web:Web:320x240");
    const auto cameras = base->getCameraList(KindAllCameras);
    CameraObjectIntf* doc = cameras[0];
    // The main camera is chosen before the spies are connected, so reports that come with the
    // choice itself are not counted.
    base->setMainCamera(doc);
    QSignalSpy brightness(base, &KiruVisionCameraBase::brightnessValueChanged);
    QSignalSpy contrast(base, &KiruVisionCameraBase::contrastValueChanged);
    QSignalSpy autoWb(base, &KiruVisionCameraBase::autoWhiteBalanceValueChanged);
    QSignalSpy wbLevel(base, &KiruVisionCameraBase::whiteBalanceLevelChanged);
    QSignalSpy deskew(base, &KiruVisionCameraBase::deskweDegreeChanged);
    QSignalSpy zoom(base, &KiruVisionCameraBase::zoomRatioValueChanged);
    QSignalSpy modeChanging(base, &KiruVisionCameraBase::docCamModeChanging);
    QSignalSpy mode(base, &KiruVisionCameraBase::docCamModeValueChanged);
    QSignalSpy exposure(base, &KiruVisionCameraBase::autoExposureValueChanged);

    doc->setBrightness(70);
    QCOMPARE(brightness.last()[0].toInt(), 70);
    doc->setBrightness(500); // clamped
    QCOMPARE(brightness.last()[0].toInt(), BrightnessMax);
    doc->setContrast(8);
    QCOMPARE(contrast.last()[0].toUInt(), 8u);

    // Choosing a fixed level turns automatic white balance off, and turning automatic back on
    // reports LEVEL_NONE. The two settings exclude each other, so each call has to report both
    // sides.
    doc->setWhiteBalanceLevel(4);
    QCOMPARE(autoWb.last()[0].toBool(), false);
    QCOMPARE(wbLevel.last()[0].value<CameraObjectIntf::TUNELEVEL>(), CameraObjectIntf::LEVEL_4);
    doc->setAutoWhiteBalance(true);
    QVERIFY(doc->isAutoWhiteBalance());
    QCOMPARE(wbLevel.last()[0].value<CameraObjectIntf::TUNELEVEL>(), CameraObjectIntf::LEVEL_NONE);

    doc->setDeskewDegree(7);
    QCOMPARE(deskew.last()[0].toInt(), 7);
    int angle = 0;
    // The angle comes back through the reference argument; the return value of 0 means success.
    // The angle starts at 0 so that a getter leaving it alone would be noticed.
    QCOMPARE(doc->getDeskewDegree(angle), 0);
    QCOMPARE(angle, 7);
    // Values beyond the range are held at the limit rather than refused, so -99 reports DeskewMin.
    doc->setDeskewDegree(-99);
    QCOMPARE(deskew.last()[0].toInt(), DeskewMin);

    doc->zoomIn();
    QCOMPARE(zoom.last()[0].toDouble(), 1.25);
    doc->zoomReset();
    QCOMPARE(doc->getZoomRatio(), 1.0);

    // A manual step takes exposure out of automatic mode, and that change is reported although no
    // call asked for it directly.
    doc->increaseExposure();
    QCOMPARE(exposure.last()[0].toBool(), false);
    QVERIFY(!doc->isAutoExposure());

    doc->setDocCamMode(ModeMacro);
    // A mode change takes time: docCamModeChanging is emitted inside the call and isAdjusting()
    // holds meanwhile. The new mode is reported later, and docCamModeChanging has by then been
    // emitted again with false.
    QCOMPARE(modeChanging.size(), 1);
    QVERIFY(doc->isAdjusting());
    QTRY_COMPARE(mode.size(), 1);
    QCOMPARE(mode.last()[0].toInt(), int(ModeMacro));
    QCOMPARE(modeChanging.last()[0].toBool(), false);

    // A camera that is not the main camera reports nothing.
    const int before = brightness.size();
    cameras[1]->setBrightness(30);
    cameras[1]->setDocCamMode(ModeMacro); // a web camera has no macro mode
    // The count from before is compared, not zero, because the spy already holds the reports of
    // the document camera from above.
    QCOMPARE(brightness.size(), before);
    QVERIFY(!cameras[1]->isAdjusting());
}

void TestSyntheticCamera::areaCaptureMapsViewToPicture()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:1920x1080");
    CameraObjectIntf* camera = base->getCameraList(KindAllCameras).first();
    base->setMainCamera(camera);
    camera->startStreaming();
    waitForFrame(camera);
    QSignalSpy area(base, &KiruVisionCameraBase::saveAreaImageWithAnnotation);

    base->captureVisionArea(960, 540, QRect(10, 10, 100, 50));
    QTRY_COMPARE(area.size(), 1);
    QCOMPARE(area[0][0].value<QImage>().size(), QSize(1920, 1080));
    // The rectangle is given in view pixels and returned in picture pixels. A view 960 wide shows
    // a picture 1920 wide, so all four values double. The whole picture is delivered along with
    // it, not a cropped one.
    QCOMPARE(area[0][1].toRect(), QRect(20, 20, 200, 100));

    // Outside the view: clipped to the picture; wholly outside: nothing.
    base->captureVisionArea(960, 540, QRect(900, 500, 200, 200));
    QTRY_COMPARE(area.size(), 2);
    // Doubled, the request is (1800, 1000) with 400 x 400, but the picture ends at 1920 x 1080,
    // which leaves 120 x 80.
    QCOMPARE(area[1][1].toRect(), QRect(1800, 1000, 120, 80));
    base->captureVisionArea(960, 540, QRect(2000, 2000, 10, 10));
    // Nothing may arrive, and that can be seen only by letting the event loop run for a while and
    // counting again.
    QTest::qWait(50);
    QCOMPARE(area.size(), 2);
}

void TestSyntheticCamera::highQualityCaptureUsesLargestSize()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:KiruVision ZX3:1024x768");
    CameraObjectIntf* camera = base->getCameraList(KindAllCameras).first();
    base->setMainCamera(camera);
    camera->startStreaming();
    waitForFrame(camera);
    QSignalSpy hq(base, &KiruVisionCameraBase::hqImageCaptured);
    QSignalSpy status(base, &KiruVisionCameraBase::actionStatusChanged);

    base->captureHQImage();
    // The running bit has to be set before captureHQImage() returns, so that a caller can see at
    // once that a capture is under way.
    QVERIFY(base->currentActionStatus() & ActHQCaptureRunning);
    QTRY_COMPARE_WITH_TIMEOUT(hq.size(), 1, 10000);
    // The camera streams at 1024 x 768, the one size in its description, but the picture has to
    // come at a larger size than the stream. That takes longer than a normal capture, hence the
    // longer timeout above.
    QCOMPARE(hq[0][0].value<QImage>().size(), QSize(2592, 1944));
    QCOMPARE(hq[0][1].toBool(), false);
    // Once the picture has been seen, the latest status report must no longer carry the running
    // bit.
    QVERIFY(!(status.last()[0].toUInt() & ActHQCaptureRunning));
}

void TestSyntheticCamera::timeLapseSeriesRunsToItsEnd()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:320x240");
    // Shortens the unit of the series to 40 ms, so the test takes fractions of a second. It is set
    // before the series starts.
    base->setTimeLapseUnitMs(40);
    CameraObjectIntf* camera = base->getCameraList(KindAllCameras).first();
    base->setMainCamera(camera);
    camera->startStreaming();
    waitForFrame(camera);
    QSignalSpy captured(base, &KiruVisionCameraBase::imageCaptured);
    QSignalSpy progress(base, &KiruVisionCameraBase::timeLapseCaptureProgressUpdated);
    QSignalSpy ended(base, &KiruVisionCameraBase::timeLapseImageCaptureAborted);

    // The interval of 2 fits three times into a length of 7, which gives the 3 pictures counted
    // below; the remainder adds no fourth.
    base->startTimeLapseCapture(7, 2); // 3 pictures
    QVERIFY(base->isTimeLapseCaptureRunning());
    // Despite its name, this signal also marks the regular end of a series, so it serves here to
    // wait for completion before the pictures are counted.
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(!base->isTimeLapseCaptureRunning());
    QCOMPARE(captured.size(), 3);
    for (const auto& args : captured)
        QCOMPARE(args[1].toBool(), true);
    QCOMPARE(progress.size(), 3);
    // Progress carries the number of the picture and the total: the first report says 1, the last
    // one 3 of 3.
    QCOMPARE(progress[0][0].toUInt(), 1u);
    QCOMPARE(progress[2][0].toUInt(), 3u);
    QCOMPARE(progress[2][1].toUInt(), 3u);

    // A stopped series ends at once and says so.
    base->startTimeLapseCapture(100, 1);
    // The three reports of the first series are still in the spy, so a fourth shows that the new
    // series has taken its first picture and is really running when it is stopped.
    QTRY_COMPARE(progress.size(), 4);
    base->stopTimeLapseCapture();
    QCOMPARE(ended.size(), 2);
    // 120 ms is three units, enough for several more pictures at an interval of 1 if the timer
    // were still going.
    QTest::qWait(120);
    QCOMPARE(progress.size(), 4);
}

void TestSyntheticCamera::timeLapseStopsWhenCameraLeaves()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:320x240");
    base->setTimeLapseUnitMs(40);
    CameraObjectIntf* camera = base->getCameraList(KindAllCameras).first();
    base->setMainCamera(camera);
    camera->startStreaming();
    waitForFrame(camera);
    QSignalSpy hqEnded(base, &KiruVisionCameraBase::timeLapseHQImageCaptureAborted);
    // With a length of 100 units of 40 ms, the series lasts about 4 seconds. It cannot have ended
    // by itself when the camera is unplugged straight afterwards.
    base->startTimeLapseHQCapture(100, 1);
    QVERIFY(base->isTimeLapseHQCaptureRunning());
    SyntheticCameraBackend::unplug(camera->getCameraId());
    // The series ends inside unplug(), reported through the signal for high quality series, which
    // is separate from the one for normal pictures.
    QCOMPARE(hqEnded.size(), 1);
    QVERIFY(!base->isTimeLapseHQCaptureRunning());
}

void TestSyntheticCamera::specialModelsSwitchFormats()
{
    KiruVisionCameraBaseImpl* base
        = makeEngine("doc:KiruVision ZX3:1024x768;doc:KiruVision HQ8N:1280x720;web:Plain:640x480");
    const auto cameras = base->getCameraList(KindAllCameras);
    CameraObjectIntf* zx3 = cameras[0];
    CameraObjectIntf* hq8n = cameras[1];
    auto* zx3Object = qobject_cast<KiruCameraObject*>(zx3);
    QVERIFY(zx3->hasHighResolutionFormat());
    QVERIFY(hq8n->hasHighResolutionFormat());
    // The plain web camera is the counter-example: a high resolution format belongs to particular
    // models, not to all cameras.
    QVERIFY(!cameras[2]->hasHighResolutionFormat());

    base->setMainCamera(zx3);
    QSignalSpy zx3Format(base, &KiruVisionCameraBase::openZX3VideoFormatChanged);
    QSignalSpy resolution(base, &KiruVisionCameraBase::visionResolutionChanged);
    zx3->startStreaming();
    waitForFrame(zx3);
    QCOMPARE(zx3->getVideoSetting(), 0);
    // The argument is an index into the formats of the model, not a size; index 3 leads to 1920 x
    // 1080 here. The format signal comes at once, but frames of the old size may still be on their
    // way, so the frame size is waited for.
    zx3->setResolution(3);
    QCOMPARE(zx3Format.last()[0].toInt(), 3);
    QVERIFY(zx3->isHighResolutionFormat());
    QTRY_COMPARE(zx3Object->latestFrame().size(), QSize(1920, 1080));
    // The emptiness check comes first because last() on an empty spy is not allowed, and this
    // condition is evaluated repeatedly until the report arrives.
    QTRY_VERIFY(!resolution.isEmpty() && resolution.last()[0].toInt() == 1920);
    QCOMPARE(resolution.last()[1].toInt(), 1080);
    zx3->setResolution(9); // no such index
    // An index out of range is ignored without a report, so the count stays at the one from the
    // valid change.
    QCOMPARE(zx3Format.size(), 1);

    // Changes are reported for the main camera, so the other model has to take that place before
    // its own format signal can be expected.
    base->setMainCamera(hq8n);
    QSignalSpy hq8nFormat(base, &KiruVisionCameraBase::openHQ8NVideoFormatChanged);
    hq8n->setQuality(2);
    QCOMPARE(hq8nFormat.last()[0].toInt(), 2);
    // This camera has not been started: the chosen setting is stored and reported without a
    // running stream.
    QCOMPARE(hq8n->getVideoSetting(), 2);
}

void TestSyntheticCamera::recordingEndsWhenMainCameraLeaves()
{
    KiruVisionCameraBaseImpl* base = makeEngine("doc:Desk:320x240");
    CameraObjectIntf* camera = base->getCameraList(KindAllCameras).first();
    base->setMainCamera(camera);
    camera->startStreaming();
    waitForFrame(camera);
    QSignalSpy aborted(base, &KiruVisionCameraBase::visionRecordAborted);

    base->beginVisionRecording();
    QVERIFY(base->isRecording());
    // A regular end has to stay silent on visionRecordAborted. The count of exactly 1 after the
    // unplug below would be 2 if this call emitted it as well.
    base->endVisionRecording();
    QVERIFY(!base->isRecording());

    base->beginVisionRecording();
    // A frame can be readable before the camera counts as connected, so this makes sure that the
    // unplug hits a connected camera during a recording.
    QTRY_VERIFY(camera->isConnected());
    SyntheticCameraBackend::unplug(camera->getCameraId());
    QCOMPARE(aborted.size(), 1);
    QVERIFY(!base->isRecording());
}

// An application object is needed here, unlike for tests of plain images: the views are widgets,
// and many reports arrive through the event loop.
QTEST_MAIN(TestSyntheticCamera)
#include "tst_syntheticcamera.moc"
