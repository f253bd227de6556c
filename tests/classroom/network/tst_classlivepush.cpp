// A capture pushed from the live view reaches simulated student devices:
// the live-view page with the synthetic camera and the real annotation
// module, the real class module and class centre on port 3669, in a private
// network namespace.
#include "ClassCenter.h"
#include "ClassImpl.h"
#include "ClassNetTestSupport.h"
#include "KiruVisionCameraBase.h"
#include "LiveStageFeatures.h"
#include "LiveviewFakes.h"
#include "OverlappedWidget.h"
#include "Prerequisite.h"
#include "PrivateNetwork.h"
#include "StagePorts.h"
#include "VisionMainWidget.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>

#include <memory>

using namespace ClassNetTest;

class TestClassLivePush : public QObject
{
    Q_OBJECT

public:
    static void initMain() { PrivateNetwork::enter(); }

private slots:
    void initTestCase()
    {
        if (!PrivateNetwork::problem().isEmpty())
            SUITE_SKIP_MISSING(QStringLiteral("needs a private network namespace: ") + PrivateNetwork::problem());
        seedDatabase();
    }

    void captureReachesDevices()
    {
        KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
        // Released last, also on a failure: its camera thread must not
        // outlive the application.
        const auto releaseBase = qScopeGuard([base] { base->release(); });
        QTRY_VERIFY(!base->getCameraList(3).isEmpty());
        CameraObjectIntf* camera = base->getCameraList(3).first();
        QCOMPARE(camera->startStreaming(), 0);
        base->setMainCamera(camera);

        auto controller = std::make_unique<FakeVisionMain>();
        controller->cameras[VisionMainIntf::MainCamera] = camera;
        auto page = std::make_unique<VisionMainWidget>(controller.get(), nullptr);
        page->resize(800, 600);
        page->show();
        OverlappedWidget* stage = page->overlappedWidget;
        stage->visionConnect(QString());
        // The page holds the real class module, not a stand-in.
        auto* module = dynamic_cast<ClassImpl*>(stage->classModule);
        QVERIFY(module);

        auto* center = static_cast<ClassCenter*>(acquireClassCenter());
        KiruVisionClass math = openClass(QStringLiteral("Math"));
        KiruVisionTeacher teacher;
        teacher.firstName = QStringLiteral("Ann");
        teacher.lastName = QStringLiteral("Lee");
        QCOMPARE(center->selectClass(math, teacher), 0);
        QList<StudentDevice*> devices;
        for (const char* id : {"s1", "s2", "s3"}) {
            StudentDevice::Plan plan;
            plan.studentId = QString::fromLatin1(id);
            plan.multicastInterface = QStringLiteral("lo");
            auto* d = new StudentDevice(plan, this);
            d->connectTo(QHostAddress(QHostAddress::LocalHost), ClassProtocol::DefaultPort);
            devices << d;
        }
        for (StudentDevice* d : std::as_const(devices))
            QVERIFY(StudentDevice::waitUntil([d] { return d->stage() == StudentDevice::Stage::Admitted; }));

        // The camera has a picture to give before the push asks for one.
        QVERIFY(StudentDevice::waitUntil([camera] {
            QImage picture;
            return camera->getCurrentImage(picture) == 0 && !picture.isNull();
        }, 10000));
        // The class view switches pushing on with the first student online.
        module->setPushDataEnabled(true);
        QAbstractButton* push = stage->viewerBarPanel ? stage->viewerBarPanel->pushImageButton() : nullptr;
        QVERIFY(push && push->isEnabled());
        QSignalSpy shown(module, &ClassIntf::updatePushDataImage);
        push->click();
        QVERIFY(shown.count() == 1 || shown.wait(5000));
        const QImage sent = shown.first().first().value<QImage>();
        QVERIFY(!sent.isNull());
        for (StudentDevice* d : std::as_const(devices)) {
            QVERIFY(StudentDevice::waitUntil([d] { return !d->teacherPictures().isEmpty(); }, 10000));
            const QImage received = QImage::fromData(d->teacherPictures().first().bytes, "JPG");
            QCOMPARE(received.size(), sent.size());
        }
        QCOMPARE(QGuiApplication::clipboard()->image().size(), sent.size());

        center->unselectClass();
        center->release();
        page.reset();
        controller.reset();
        qDeleteAll(devices);
    }
};

QTEST_MAIN(TestClassLivePush)
#include "tst_classlivepush.moc"
