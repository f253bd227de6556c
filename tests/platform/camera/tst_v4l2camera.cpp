// The V4L2 backend against recorded device descriptions through the ioctl
// seam: identification, format negotiation, control mapping, software
// fall-back, capture, bandwidth failure, unplugging and the document-camera ids.
#include "CameraConstants.h"
#include "DocumentCameraIds.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBaseImpl.h"
#include "RecordedV4l2Io.h"
#include "V4l2CameraBackend.h"
#include "V4l2Device.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <linux/videodev2.h>

#include <functional>

using namespace KiruCamera;
using Writes = QList<QPair<quint32, int>>;
// The alias gives the macro one name without a comma; the bare QList<QPair<quint32, int>> would be
// split into two macro arguments. The metatype lets a test table carry a list of writes as a
// column.
Q_DECLARE_METATYPE(Writes)

namespace {
// RECORDED_DEVICES_DIR has to be defined as a string literal when this is compiled, since
// QStringLiteral takes nothing else.
const QString DevicesDir = QStringLiteral(RECORDED_DEVICES_DIR);
// Names without the .json ending, which init() adds. A recording listed here still needs its node
// file created in init() before the backend can find it.
const QStringList Recordings{QStringLiteral("uvc-webcam-720p"), QStringLiteral("uvc-metadata-node"),
                             QStringLiteral("uvc-document-camera-5mp"), QStringLiteral("usb-bandwidth-exhausted")};
// Cameras are looked up by USB bus position, not by node name, so these strings must equal the bus
// info in the recordings.
const QString WebcamBus = QStringLiteral("usb-0000:00:14.0-2");
const QString DocBus = QStringLiteral("usb-0000:00:14.0-4");
const QString NoBandwidthBus = QStringLiteral("usb-0000:00:14.0-3");
} // namespace

class TestV4l2Camera : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void describesRecordedDevices_data();
    void describesRecordedDevices();
    void backendFollowsDeviceNodes();
    void controlMapping_data();
    void controlMapping();
    void softwareStandsInForMissingControls();
    void actionStatusFromDeviceControls();
    void streamsFramesOfNegotiatedSize();
    void exhaustedBandwidthAnswers9();
    void unplugDuringStreamAborts();
    void documentCameraIds_data();
    void documentCameraIds();

private:
    // Gives null when no camera has the id or when the object is not a KiruCameraObject. Several
    // tests use the result unchecked, so a wrong id there shows up as a crash, not as a failed
    // comparison.
    KiruCameraObject* camera(const QString& id)
    {
        for (CameraObjectIntf* c : m_engine->getCameraList(KindAllCameras))
            if (c->getCameraId() == id)
                return qobject_cast<KiruCameraObject*>(c);
        return nullptr;
    }
    // The device calls take a file name as bytes in the local file encoding, hence encodeName
    // instead of a QString.
    QByteArray node(const QString& name) const { return QFile::encodeName(m_dev->path() + QLatin1Char('/') + name); }

    // Stands in for the device directory of one test. The recorded nodes are loaded against its
    // path, so it must exist before m_io is filled.
    std::unique_ptr<QTemporaryDir> m_dev;
    RecordedV4l2Io* m_io = nullptr;
    V4l2CameraBackend* m_backend = nullptr;
    KiruVisionCameraBaseImpl* m_engine = nullptr;
};

void TestV4l2Camera::init()
{
    m_dev = std::make_unique<QTemporaryDir>();
    m_io = new RecordedV4l2Io;
    for (const QString& r : Recordings)
        QVERIFY(m_io->load(DevicesDir + QLatin1Char('/') + r + QStringLiteral(".json"), m_dev->path()));
    // Empty files are enough: the backend looks for names in the directory, while what a device
    // answers comes from m_io. video1 is the metadata node, created so that the backend has
    // something to reject.
    for (const char* n : {"video0", "video1", "video2", "video4"}) {
        QFile f(m_dev->filePath(QLatin1String(n)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    m_backend = new V4l2CameraBackend(m_io, m_dev->path(), false);
    m_engine = new KiruVisionCameraBaseImpl({m_backend});
    // Nodes are probed off the GUI thread; the cameras come when that ends.
    QTRY_VERIFY_WITH_TIMEOUT(!m_backend->isProbing(), 5000);
}

void TestV4l2Camera::cleanup()
{
    // The engine is released, not deleted. Its cameras still hold open devices at this point, so
    // nothing they use may be destroyed yet.
    m_engine->release();
    // Camera objects go by deleteLater and close their devices then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing a device goes through this object, so it may go only after the deferred deletes
    // above have run. Deleted earlier, the cameras would close their devices through a dangling
    // pointer.
    delete m_io;
    m_dev.reset();
}

void TestV4l2Camera::describesRecordedDevices_data()
{
    // In a row with capture false the columns after it are not looked at, because the test returns
    // once open() has refused the node.
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("capture");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QSize>("liveSize");
    QTest::addColumn<QSize>("largest");

    QTest::newRow("web camera: MJPEG 1080p at 30 fps wins over YUYV at 5")
        << "video0" << true << "HD Webcam C615" << QSize(1920, 1080) << QSize(1920, 1080);
    QTest::newRow("metadata node is no camera") << "video1" << false << QString() << QSize() << QSize();
    // 2592 x 1944 is about 5 million pixels. It must stay in the list of sizes, yet not be chosen
    // for live pictures, so the two size columns differ in this row alone.
    QTest::newRow("document camera: 5 MP kept for switching, live at 1080p")
        << "video2" << true << "USB Document Camera" << QSize(1920, 1080) << QSize(2592, 1944);
    QTest::newRow("single-format camera") << "video4" << true << "Second Webcam" << QSize(640, 480) << QSize(640, 480);
}

void TestV4l2Camera::describesRecordedDevices()
{
    QFETCH(QString, node);
    QFETCH(bool, capture);
    QFETCH(QString, card);
    QFETCH(QSize, liveSize);
    QFETCH(QSize, largest);
    V4l2Device device(m_io);
    // open() has to answer false for the metadata node although the node exists and can be
    // queried; existing is not the same as capturing.
    QCOMPARE(device.open(this->node(node)), capture);
    if (!capture)
        return;
    QCOMPARE(device.card(), card);
    QCOMPARE(device.chooseLiveSize(), liveSize);
    // Taking the last entry as the largest means frameSizes() must stay sorted upwards. Another
    // order would break this line even with the right sizes present.
    QCOMPARE(device.frameSizes().last(), largest);
    // setFormat() returns the size the device settled on, which may differ from the one asked for.
    // Equality shows that the chosen live size is accepted unchanged.
    QCOMPARE(device.setFormat(liveSize), liveSize);
}

void TestV4l2Camera::backendFollowsDeviceNodes()
{
    // Three capture devices; the metadata node is left out.
    const auto cameras = m_engine->getCameraList(KindAllCameras);
    QCOMPARE(cameras.size(), 3);
    KiruCameraObject* webcam = camera(WebcamBus);
    QVERIFY(webcam);
    QCOMPARE(webcam->getCameraName(), QStringLiteral("HD Webcam C615"));
    QCOMPARE(webcam->getCameraType(), int(KindWebCamera)); // no USB ids without udev
    QVERIFY(webcam->hasHighResolutionFormat());
    QVERIFY(camera(DocBus));

    QSignalSpy removed(m_engine, &KiruVisionCameraBase::cameraRemoved);
    QSignalSpy detected(m_engine, &KiruVisionCameraBase::cameraDetected);
    // Removing the file is how a vanished node looks to the backend. The signal is checked
    // straight after rescan(), so removal must be reported inside that call, unlike detection,
    // which waits for probing.
    QVERIFY(QFile::remove(m_dev->filePath(QStringLiteral("video2"))));
    m_backend->rescan();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][0].value<CameraObjectIntf*>()->getCameraId(), DocBus);
    // A second scan over the same directory must not report the same loss again; the count stays
    // at 1.
    m_backend->rescan();
    QCOMPARE(removed.size(), 1);

    // The recording is still loaded for this path, so a new file with the old name brings back the
    // same camera with the same bus id.
    QFile again(m_dev->filePath(QStringLiteral("video2")));
    QVERIFY(again.open(QIODevice::WriteOnly));
    m_backend->rescan();
    QVERIFY(m_backend->isProbing()); // the GUI thread does not wait for the device
    QTRY_COMPARE_WITH_TIMEOUT(detected.size(), 1, 5000);
    QCOMPARE(detected[0][0].value<CameraObjectIntf*>()->getCameraId(), DocBus);
}

void TestV4l2Camera::controlMapping_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Writes>("writes");

    // The scale runs around 50 as neutral, and 40 steps either way reach the ends: 90 is 50 + 40
    // and gives 255, 10 is 50 - 40 and gives 0.
    QTest::newRow("brightness +40% is the top of the range")
        << WebcamBus << "brightness 90" << Writes{{V4L2_CID_BRIGHTNESS, 255}};
    QTest::newRow("brightness -40% is the bottom") << WebcamBus << "brightness 10" << Writes{{V4L2_CID_BRIGHTNESS, 0}};
    // The middle of a range that reaches as far below zero as above it is 0, so neutral is written
    // as 0 here, whereas 0 is the darkest value on the web camera.
    QTest::newRow("neutral brightness on a signed range") << DocBus << "brightness 50" << Writes{{V4L2_CID_BRIGHTNESS, 0}};
    QTest::newRow("contrast level 8") << WebcamBus << "contrast 8" << Writes{{V4L2_CID_CONTRAST, 255}};
    // The order in the list counts. Automatic white balance has to be off before a temperature is
    // written, because a driver may refuse or ignore the manual value while the automatic is
    // running.
    QTest::newRow("white-balance level 0 turns auto off, warmest temperature")
        << WebcamBus << "wb level 0"
        << Writes{{V4L2_CID_AUTO_WHITE_BALANCE, 0}, {V4L2_CID_WHITE_BALANCE_TEMPERATURE, 6500}};
    // In the V4L2 exposure menu 3 is aperture priority and 1 is manual, the value the next row
    // expects before an exposure time is set.
    QTest::newRow("auto exposure falls back to aperture priority")
        << WebcamBus << "auto exposure" << Writes{{V4L2_CID_EXPOSURE_AUTO, 3}};
    // The 454 follows from the exposure values in the recording, so an edited recording needs a
    // new number here.
    QTest::newRow("exposure step goes manual and up a tenth")
        << WebcamBus << "exposure up" << Writes{{V4L2_CID_EXPOSURE_AUTO, 1}, {V4L2_CID_EXPOSURE_ABSOLUTE, 454}};
    QTest::newRow("focus far leaves auto focus") << WebcamBus << "focus far"
                                                 << Writes{{V4L2_CID_FOCUS_AUTO, 0}, {V4L2_CID_FOCUS_ABSOLUTE, 12}};
    QTest::newRow("auto focus") << WebcamBus << "auto focus" << Writes{{V4L2_CID_FOCUS_AUTO, 1}};
    QTest::newRow("optical zoom") << DocBus << "zoom in" << Writes{{V4L2_CID_ZOOM_ABSOLUTE, 133}};
    // An empty list is a real expectation: the camera must not be sent a control it does not have.
    // The zoom is then done on the picture, as softwareStandsInForMissingControls() checks.
    QTest::newRow("no zoom control: nothing sent") << WebcamBus << "zoom in" << Writes{};
    QTest::newRow("no focus control: nothing sent") << DocBus << "auto focus" << Writes{};
}

void TestV4l2Camera::controlMapping()
{
    QFETCH(QString, id);
    QFETCH(QString, operation);
    QFETCH(Writes, writes);
    // The keys must match the operation column letter for letter. An unknown key yields an empty
    // std::function, and calling that throws std::bad_function_call.
    static const QMap<QString, std::function<void(CameraObjectIntf*)>> operations{
        {QStringLiteral("brightness 90"), [](CameraObjectIntf* c) { c->setBrightness(90); }},
        {QStringLiteral("brightness 10"), [](CameraObjectIntf* c) { c->setBrightness(10); }},
        {QStringLiteral("brightness 50"), [](CameraObjectIntf* c) { c->setBrightness(50); }},
        {QStringLiteral("contrast 8"), [](CameraObjectIntf* c) { c->setContrast(8); }},
        {QStringLiteral("wb level 0"), [](CameraObjectIntf* c) { c->setWhiteBalanceLevel(0); }},
        {QStringLiteral("auto exposure"), [](CameraObjectIntf* c) { c->setAutoExposure(true); }},
        {QStringLiteral("exposure up"), [](CameraObjectIntf* c) { c->increaseExposure(); }},
        {QStringLiteral("focus far"), [](CameraObjectIntf* c) { c->focusFar(); }},
        {QStringLiteral("auto focus"), [](CameraObjectIntf* c) { c->autoFocus(); }},
        {QStringLiteral("zoom in"), [](CameraObjectIntf* c) { c->zoomIn(); }},
    };
    KiruCameraObject* c = camera(id);
    QVERIFY(c);
    // Drops whatever was written while the cameras were being set up, so that the comparison sees
    // this operation alone.
    m_io->clearControlWrites();
    operations.value(operation)(c);
    // The whole list is compared, so an extra write or a changed order fails as well as a wrong
    // value.
    QCOMPARE(m_io->controlWrites(), writes);
}

void TestV4l2Camera::softwareStandsInForMissingControls()
{
    KiruCameraObject* webcam = camera(WebcamBus);
    KiruCameraObject* bare = camera(NoBandwidthBus); // no controls at all
    KiruCameraObject* doc = camera(DocBus);
    webcam->setBrightness(90);
    bare->setBrightness(90);
    // The device has already brightened the picture. An offset other than 0 would brighten it a
    // second time in software.
    QCOMPARE(webcam->processingState().brightnessOffset, 0);
    QVERIFY(bare->processingState().brightnessOffset > 0);
    doc->zoomIn();
    webcam->zoomIn();
    // One zoom step is 1.25. The document camera does it with its lens, so the processing stays at
    // 1.0, while getZoomRatio() still reports 1.25 to whatever draws over the picture.
    QCOMPARE(doc->processingState().zoom, 1.0); // optical
    QCOMPARE(webcam->processingState().zoom, 1.25); // digital
    QCOMPARE(doc->getZoomRatio(), 1.25); // the overlays follow either way
}

void TestV4l2Camera::actionStatusFromDeviceControls()
{
    // The status is a set of bits, tested one by one. The document camera lacks the focus bits
    // because it has no focus control, yet keeps brightness, which it does have.
    const quint32 webcam = camera(WebcamBus)->actionStatus();
    const quint32 doc = camera(DocBus)->actionStatus();
    QVERIFY(webcam & ActAutoFocus);
    QVERIFY(webcam & ActManualFocus);
    QVERIFY(!(doc & ActAutoFocus));
    QVERIFY(!(doc & ActManualFocus));
    QVERIFY(!(doc & ActHQCapture));
    QVERIFY(doc & ActBrightness);
    QVERIFY(camera(WebcamBus)->isAutoFocusSupported());
    QVERIFY(!camera(DocBus)->isAutoFocusSupported());
}

void TestV4l2Camera::streamsFramesOfNegotiatedSize()
{
    KiruCameraObject* webcam = camera(WebcamBus);
    m_engine->setMainCamera(webcam);
    QSignalSpy connected(webcam, &CameraObjectIntf::cameraConnected);
    // The format is already set when startStreaming() returns, but cameraConnected comes later
    // through the event loop. Hence lastFormat() is compared at once and the signal is waited for.
    QCOMPARE(webcam->startStreaming(), int(StartOk));
    QCOMPARE(m_io->lastFormat(), QSize(1920, 1080));
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 5000);
    QImage frame;
    QCOMPARE(webcam->getCurrentImage(frame), 0);
    QCOMPARE(frame.size(), QSize(1920, 1080));
    // The three channel values differ, so swapped red and blue would read as 40, 120, 200 and fail
    // here.
    QCOMPARE(frame.pixel(100, 100), qRgb(200, 120, 40)); // RGB24 read in the right order

    QSignalSpy format(m_engine, &KiruVisionCameraBase::openVideoFormatChanged);
    webcam->setVideoFormat(VideoFormatNormal);
    QCOMPARE(m_io->lastFormat(), QSize(1024, 768));
    QCOMPARE(format.last()[0].toBool(), false);
    // The device has the new format at once, but the latest frame may still be one of the old
    // size, so the frame size is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(webcam->latestFrame().size(), QSize(1024, 768), 5000);
    webcam->stopStreaming();
    QVERIFY(!webcam->isOccupied());
}

void TestV4l2Camera::exhaustedBandwidthAnswers9()
{
    KiruCameraObject* c = camera(NoBandwidthBus);
    // A start that fails must also give the camera back: if it stayed occupied, it would look busy
    // without streaming.
    QCOMPARE(c->startStreaming(), int(StartNoUsbBandwidth));
    QVERIFY(!c->isOccupied());
}

void TestV4l2Camera::unplugDuringStreamAborts()
{
    KiruCameraObject* doc = camera(DocBus);
    QSignalSpy aborted(doc, &CameraObjectIntf::cameraStreamingAborted);
    QSignalSpy removed(m_engine, &KiruVisionCameraBase::cameraRemoved);
    QCOMPARE(doc->startStreaming(), int(StartOk));
    QTRY_VERIFY_WITH_TIMEOUT(doc->isConnected(), 5000);
    // The device stops answering while its node file is still there, so the abort has to come from
    // the running stream and not from a scan.
    m_io->unplug(node(QStringLiteral("video2")));
    QTRY_COMPARE_WITH_TIMEOUT(aborted.size(), 1, 5000);
    QVERIFY(!doc->isOccupied());
    QVERIFY(QFile::remove(m_dev->filePath(QStringLiteral("video2"))));
    // Now the node is gone too, and the scan removes the camera. The spy has been counting since
    // before the start, so a total of 1 also shows that the abort did not report a removal of its
    // own.
    m_backend->rescan();
    QCOMPARE(removed.size(), 1);
}

void TestV4l2Camera::documentCameraIds_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("document");
    QTest::newRow("unknown camera is a web camera") << QString() << 0x046d << 0x082c << false;
    // The match is the second entry, after a comma and a space, so blanks around entries must be
    // tolerated.
    QTest::newRow("added by the environment") << "046d:082c, 1234:abcd" << 0x1234 << 0xabcd << true;
    // The first entry is not hexadecimal and the second has no colon. The ids asked for, 1234 and
    // 5, are what a careless split of 12345 would produce.
    QTest::newRow("malformed entries ignored") << "zzzz:0001,12345" << 0x1234 << 0x5 << false;
}

void TestV4l2Camera::documentCameraIds()
{
    QFETCH(QString, extra);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(bool, document);
    // The rows run in one process with different values, so the variable has to be read again at
    // each call. A list kept from the first row would fail the second.
    qputenv(DocumentCameraIdsEnvVar, extra.toUtf8());
    QCOMPARE(DocumentCameraIds::isDocumentCamera(quint16(vendor), quint16(product)), document);
    qunsetenv(DocumentCameraIdsEnvVar);
}

// The test class is declared in this .cpp file with Q_OBJECT, so the moc output has to be included
// below or linking fails.
QTEST_MAIN(TestV4l2Camera)
#include "tst_v4l2camera.moc"
