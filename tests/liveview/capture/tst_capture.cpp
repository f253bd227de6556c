// The road of one capture on a live-view page with the synthetic camera, the
// real camera base and the real annotation module: merge, clipboard, sound,
// target folder, unique names, storage refusals, series stop, high quality,
// area capture, print, push, and merges asked from another thread.
#include "CaptureMerge.h"
#include "AnnotationIntf.h"
#include "CaptureSound.h"
#include "KiruVisionCameraBase.h"
#include "LiveStageFeatures.h"
#include "LiveviewFakes.h"
#include "OverlappedWidget.h"
#include "PlatformUtils.h"
#include "Prerequisite.h"
#include "PushImageProgressBar.h"
#include "RecordingPrompt.h"
#include "StagePorts.h"
#include "SuitePaths.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"
#include "VisionMainWidget.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {
// Paths that would have gone to an external viewer. Shared by the whole process, so init empties
// it before each run.
QStringList opened;
// Stands in for the file opener and reports success without starting a program.
bool recordOpen(const QString& path)
{
    opened << path;
    return true;
}

// Uses wide limits because the pen's pure red has passed through JPEG and edge blending. A pixel
// of (230, 40, 35) passes, while white (255, 255, 255) fails on green and blue.
bool isRed(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110;
}

// Freehand stroke through view points of the drawing surface.
void drawStroke(QWidget* surface, QPoint from, QPoint to)
{
    // The caller must pass a surface that really is a QGraphicsView, as the cast does not check.
    // Mouse events go to its viewport, the child widget in which a scroll area receives them.
    auto* view = static_cast<QGraphicsView*>(surface);
    QWidget* port = view->viewport();
    auto send = [port](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(port->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        // Delivered at once and not through the event queue, so the stroke's mouse handling is
        // over when drawStroke returns.
        QApplication::sendEvent(port, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Ten equal steps, the last one exactly on the end point. From (100, 300) to (500, 300) the
    // moves fall on x = 140, 180 and so on to 500. They name no changed button but report the left
    // one as held, as a real drag does.
    for (int i = 1; i <= 10; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / 10, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A frame whose every pixel differs from its neighbours, so that a blend
// rounded otherwise, or a row copied from elsewhere, shows.
QImage busyFrame(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // Each row is fetched through scanLine, so the loop does not depend on how the image lays
        // out its rows.
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // The three channels climb at different rates and wrap at 256. Pixel (0, 0) is (0, 0, 0),
        // its right neighbour (7, 5, 1) and the one below (3, 11, 1).
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb((x * 7 + y * 3) & 0xff, (x * 5 + y * 11) & 0xff, (x ^ y) & 0xff);
    }
    return picture;
}

// Finds the pages by searching the raw file text, which works as long as the page dictionaries are
// stored uncompressed. A file that cannot be opened gives -1, which no expected page count equals.
int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    // The character after "/Page" has to be a delimiter; a bare search would also count "/Type
    // /Pages", the node that lists the pages.
    return int(data.count("/Type /Page\n") + data.count("/Type /Page\r") + data.count("/Type /Page ")
               + data.count("/Type /Page>") + data.count("/Type /Page/"));
}
}

// Drives a real page from the camera to the written file. The camera base and its stream live for
// the whole run, while init and cleanup renew the broker, folder, prompt and checker around each
// test and each data row. A test sets its broker or checker answers, calls makePage or
// penOnNewPage, triggers a capture, and then looks at the folder, the clipboard, the sound count
// and the prompts.
class CaptureTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void strokeReachesFileAndClipboard();
    void targets_data();
    void targets();
    void sameNameGivesNumberedFiles();
    void brokerNameIsReducedToFileName();
    void refusedSingleCaptureTellsTeacher_data();
    void refusedSingleCaptureTellsTeacher();
    void smallTmpfsRefusesSave();
    void seriesStopsAfterOneFailure();
    void hqCaptureHonoursStarterAndZoom();
    void areaCaptureModeAndCrop();
    void printMakesOnePagePdf();
    void pushGoesToClassInstead();
    void pendingPushIsCancelled();
    void mergeFromOtherThreadIsOneLate();
    void mergeIsAsSharpAsTheSnapshotMerge_data();
    void mergeIsAsSharpAsTheSnapshotMerge();
    void mergeKeepsTheCachedRendersPixels_data();
    void mergeKeepsTheCachedRendersPixels();
    void originalSizeKeepsVisiblePart();
    void capturesReuseMergeMemory_data();
    void capturesReuseMergeMemory();

private:
    OverlappedWidget* stage() const { return page->overlappedWidget; }
    // Null if the stage holds another kind of features object. makePage checks this once, and the
    // tests then use the result unchecked.
    LiveStageFeatures* features() const { return dynamic_cast<LiveStageFeatures*>(stage()->features.get()); }
    void makePage(QSize size = QSize(1024, 768));
    // A new page that knows the picture's size, with a red pen of `width`.
    void penOnNewPage(int width);
    QImage frame();
    void setCapture(bool alwaysSave, bool openViewer, const QString& format = QStringLiteral("jpg"));
    QStringList files(const QString& folder) const;

    // Acquired once in initTestCase and released in cleanupTestCase; the camera pointer below
    // comes from it.
    KiruVisionCameraBase* base = nullptr;
    CameraObjectIntf* camera = nullptr;
    // The page is given a plain pointer to this controller, so the controller has to outlive the
    // page.
    std::unique_ptr<FakeVisionMain> controller;
    std::unique_ptr<VisionMainWidget> page;
    std::unique_ptr<VelorDataManager> broker;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<RecordingPrompt> prompt;
    // Handed out by address in init. Assigning a new value resets its answers and records while
    // the address stays the same.
    SetChecker checker;
    // The target folder of the current test. It is only a path at first, which is why checks for
    // "nothing written" accept a folder that does not exist.
    QString folder;
};

void CaptureTest::initTestCase()
{
    base = acquireKiruVisionCameraBaseImpl(QString());
    // The list may still be empty right after the base is acquired, so this polls while events run
    // before the first camera is taken.
    QTRY_VERIFY(!base->getCameraList(3).isEmpty());
    camera = base->getCameraList(3).first();
    QCOMPARE(camera->startStreaming(), 0);
    base->setMainCamera(camera);
    // Installed for the whole run, so captures with the viewer option add to the list of opened
    // paths and start no program.
    setFileOpener(&recordOpen);
}

// The engine goes before the application: its camera threads would
// otherwise still be drawing frames while the process exits.
void CaptureTest::cleanupTestCase()
{
    // Qt Test calls this even when initTestCase failed, so the base may still be null.
    if (base)
        base->release();
    base = nullptr;
}

void CaptureTest::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    // The dot in the directory name matters for unique names: code that looked for the suffix in
    // the whole path could cut inside "My.Captures".
    folder = scratch->path() + QStringLiteral("/My.Captures");
    broker = std::make_unique<VelorDataManager>(QString());
    // The settings written next are compared with a success code, so the broker has to be ready
    // first.
    QTRY_VERIFY(broker->isReady());
    setCapture(true, false);
    broker->setCurHqCaptureAp(QString());
    checker = SetChecker();
    setVelorCheck4ProjectOverride(&checker);
    prompt = std::make_unique<RecordingPrompt>();
    opened.clear();
    // The fake modules are shared by the process; without these resets the overlays and pushes of
    // one test would show up in the next.
    FakeVisor::instance().state = OverlayState();
    FakeSpotlight::instance().state = OverlayState();
    FakeClass::instance().pushed.clear();
    // Emptied so that a picture found there later can only come from the test now running.
    QGuiApplication::clipboard()->clear();
}

void CaptureTest::cleanup()
{
    // The page goes first because it uses the controller, and the broker is kept until the page is
    // gone. The scratch folder is removed last, after its users.
    page.reset();
    controller.reset();
    prompt.reset();
    setVelorCheck4ProjectOverride(nullptr);
    broker.reset();
    scratch.reset();
}

void CaptureTest::makePage(QSize size)
{
    // Call this once per test. A second call would destroy the old controller while the old page
    // still points to it.
    controller = std::make_unique<FakeVisionMain>();
    controller->cameras[VisionMainIntf::MainCamera] = camera;
    page = std::make_unique<VisionMainWidget>(controller.get(), nullptr);
    page->resize(size);
    page->show();
    // Waits until the window is on screen, so that the surface has its laid-out size before
    // strokes are placed by fractions of it.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    stage()->visionConnect(QString());
    // These checks return from this helper alone; a test that calls it goes on with its next line
    // after a failure.
    QVERIFY(features());
    QVERIFY(stage()->canvasWidget);
}

void CaptureTest::penOnNewPage(int width)
{
    makePage();
    // Strokes drawn before the stage learns the picture's size are cleared;
    // it is told here (a later report of the same size changes nothing).
    const QImage first = frame();
    QVERIFY(!first.isNull());
    stage()->onVisionResolutionChanged(first.width(), first.height());
    AnnotationIntf* annotation = stage()->annotation;
    annotation->setFreehandColor(Qt::red);
    annotation->setFreehandWidth(width);
    // The pen stays active until a test calls switchToNone, so further strokes need no new set-up.
    annotation->switchToFreehand();
}

QImage CaptureTest::frame()
{
    QImage picture;
    QDeadlineTimer deadline(30000); // the first picture may be slow on a loaded machine
    // The camera is asked before the deadline is looked at, so at least one attempt is made.
    // Waiting keeps events running. When time runs out the result is a null image, which callers
    // can check for.
    while ((camera->getCurrentImage(picture) != 0 || picture.isNull()) && !deadline.hasExpired())
        QTest::qWait(10);
    return picture;
}

void CaptureTest::setCapture(bool alwaysSave, bool openViewer, const QString& format)
{
    // Zero is the broker's answer for accepted settings. The prefix "Cap" is what the file name
    // checks in targets look for.
    QCOMPARE(broker->setVisionCaptureData(QStringLiteral("Cap"), folder, alwaysSave, openViewer, format, 0), 0);
}

QStringList CaptureTest::files(const QString& where) const
{
    // Sorted by name, so lists can be compared directly. A missing folder gives an empty list.
    return QDir(where).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

void CaptureTest::strokeReachesFileAndClipboard()
{
    makePage();
    // The stage clears the annotation when it learns the picture's size; a
    // stroke drawn before that (a loaded machine's first picture comes late)
    // would be gone.
    const QImage picture = frame();
    QVERIFY(!picture.isNull());
    // Here the stage must learn the size from the engine by itself, whereas penOnNewPage passes it
    // in directly.
    QTRY_COMPARE(QSize(stage()->visionWidth, stage()->visionHeight), picture.size());
    AnnotationIntf* annotation = stage()->annotation;
    annotation->setFreehandColor(Qt::red);
    annotation->setFreehandWidth(16);
    annotation->switchToFreehand();
    QWidget* surface = stage()->canvasWidget;
    const int w = surface->width();
    const int h = surface->height();
    // The samples below need distance from the stroke. With h above 100, the line at h/2 lies more
    // than 37 pixels from h/8, well beyond the 8 pixels that a 16 pixel pen reaches to each side.
    QVERIFY(w > 100 && h > 100);
    drawStroke(surface, QPoint(w / 4, h / 2), QPoint(3 * w / 4, h / 2));

    // Created before the capture is asked for, so the signal cannot slip by uncounted.
    QSignalSpy captured(base, &KiruVisionCameraBase::imageCaptured);
    base->captureImage();
    QTRY_COMPARE(captured.size(), 1);
    const QString path = features()->lastSavedPath();
    QVERIFY2(!path.isEmpty(), "no file written");
    QVERIFY(path.startsWith(folder + QLatin1Char('/')));
    QVERIFY(path.endsWith(QLatin1String(".jpg")));

    QImage written(path);
    QVERIFY(!written.isNull());
    const QSize size = written.size();
    // The stroke's middle, mapped from the surface to the picture.
    const QPoint mid(size.width() / 2, size.height() / 2);
    QVERIFY2(isRed(written.pixel(mid)), qPrintable(QString::number(written.pixel(mid), 16)));
    // The stroke covers 1/4 to 3/4 of the width. In a 640 pixel wide picture that is 160 to 480,
    // so x = 240 must be red, while x = 80, checked two lines down, lies left of its start.
    QVERIFY(isRed(written.pixel(size.width() * 3 / 8, size.height() / 2)));
    // Far above the stroke at the same x, which shows that the layer has not been smeared or
    // filled over the picture.
    QVERIFY(!isRed(written.pixel(size.width() / 2, size.height() / 8)));
    QVERIFY(!isRed(written.pixel(size.width() / 8, size.height() / 2)));

    const QImage clip = QGuiApplication::clipboard()->image();
    QCOMPARE(clip.size(), size);
    // The clipboard must hold the merged picture and not the bare camera frame.
    QVERIFY(isRed(clip.pixel(mid)));
    QCOMPARE(features()->captureSound()->playCount(), 1);
    // A path beginning with a colon is looked up in Qt's built-in resources, so this checks that
    // the sound was linked into the program.
    QVERIFY(QFile::exists(QStringLiteral(":/liveview/capture/capture.wav")));
    annotation->switchToNone();
}

// Each row describes two captures in a row. Clipboard and sound are expected every time; the
// columns vary where a file goes and whether it is opened.
void CaptureTest::targets_data()
{
    QTest::addColumn<bool>("alwaysSave");
    QTest::addColumn<bool>("openViewer");
    QTest::addColumn<bool>("inSeries");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("where"); // "folder", "temp" or "none"
    // Compared only for the "temp" row. The "folder" rows check the count, prefix and suffix
    // instead and so pass an empty list.
    QTest::addColumn<QStringList>("names"); // after two captures, "" = broker's name
    QTest::addColumn<int>("opens");

    QTest::newRow("nothing written") << false << false << false << "jpg" << "none" << QStringList() << 0;
    QTest::newRow("viewer copies in the private temporary folder")
        << false << true << false << "jpg" << "temp" << QStringList{"capture.jpg", "capture_1.jpg"} << 2;
    QTest::newRow("always save and open") << true << true << false << "png" << "folder" << QStringList() << 2;
    // Being part of a series overrides both settings: the file is saved although alwaysSave is
    // off, and it is not opened although openViewer is on.
    QTest::newRow("series saved though not always, never opened")
        << false << true << true << "jpg" << "folder" << QStringList() << 0;
}

void CaptureTest::targets()
{
    QFETCH(bool, alwaysSave);
    QFETCH(bool, openViewer);
    QFETCH(bool, inSeries);
    QFETCH(QString, format);
    QFETCH(QString, where);
    QFETCH(QStringList, names);
    QFETCH(int, opens);
    setCapture(alwaysSave, openViewer, format);
    makePage();
    const QImage picture = frame();
    // This folder is not part of the scratch directory, so files of an earlier run may still be
    // there. Left in place, they would push the expected "capture.jpg" to a numbered name.
    const QString temp = SuitePaths::privateTempFolder();
    for (const QString& f : files(temp))
        QFile::remove(temp + QLatin1Char('/') + f);

    stage()->saveOverlayImage(picture, inSeries);
    // The same capture again shows that a second file gets its own name and does not replace the
    // first.
    stage()->saveOverlayImage(picture, inSeries);

    QCOMPARE(QGuiApplication::clipboard()->image().size(), picture.size());
    QCOMPARE(features()->captureSound()->playCount(), 2);
    QCOMPARE(opened.size(), opens);
    QVERIFY(prompt->asked.isEmpty());
    if (where == QLatin1String("none")) {
        // Both outcomes are accepted: the target folder was never created, or it was created and
        // stayed empty.
        QVERIFY(!QDir(folder).exists() || files(folder).isEmpty());
        QVERIFY(features()->lastSavedPath().isEmpty());
    } else if (where == QLatin1String("temp")) {
        QCOMPARE(files(temp), names);
        QVERIFY(!QDir(folder).exists() || files(folder).isEmpty());
    } else {
        const QStringList saved = files(folder);
        QCOMPARE(saved.size(), 2);
        for (const QString& name : saved)
            QVERIFY2(name.startsWith(QLatin1String("Cap")) && name.endsWith(QLatin1Char('.') + format),
                     qPrintable(name));
        // Reading the file back shows that it is a complete picture in the wanted format and not
        // merely a name on disk.
        QImage back(folder + QLatin1Char('/') + saved.first());
        QCOMPARE(back.size(), picture.size());
    }
}

void CaptureTest::sameNameGivesNumberedFiles()
{
    makePage();
    const QImage picture = frame();
    const QString path = folder + QStringLiteral("/Cap.jpg");
    QStringList written;
    for (int i = 0; i < 3; ++i) {
        // Receives the path actually written, which from the second round on differs from the path
        // asked for.
        QString used;
        QCOMPARE(features()->saveImageAndView(picture, path, QStringLiteral("JPG"), false, true, &used),
                 LiveStageFeatures::SaveResult::Saved);
        written << QFileInfo(used).fileName();
    }
    QCOMPARE(written, (QStringList{"Cap.jpg", "Cap_1.jpg", "Cap_2.jpg"}));
    // One entry per save shows that free space is asked for anew each time and not remembered from
    // the first answer.
    QCOMPARE(checker.bytesAsked, (QList<qint64>{2048000, 2048000, 2048000}));
}

void CaptureTest::brokerNameIsReducedToFileName()
{
    // A prefix that reaches out of the folder only names the file.
    QCOMPARE(broker->setVisionCaptureData(QStringLiteral("../../Out"), folder, true, false, QStringLiteral("jpg"), 0),
             0);
    makePage();
    stage()->saveOverlayImage(frame(), false);
    const QString path = features()->lastSavedPath();
    // Of the prefix "../../Out" only "Out" may survive, so the file's directory must be the target
    // folder itself.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    QVERIFY(QFileInfo(path).fileName().startsWith(QLatin1String("Out")));
    // One level above the target folder; a name that climbed a single step would leave its file
    // here.
    QVERIFY(files(scratch->path()).isEmpty());
}

void CaptureTest::refusedSingleCaptureTellsTeacher_data()
{
    // In both columns 0 lets the save go on and 1 refuses it, so each row makes exactly one of the
    // two checks fail.
    QTest::addColumn<int>("folderAnswer");
    QTest::addColumn<int>("spaceAnswer");
    QTest::newRow("folder refused") << 1 << 0;
    QTest::newRow("no free space") << 0 << 1;
}

void CaptureTest::refusedSingleCaptureTellsTeacher()
{
    QFETCH(int, folderAnswer);
    QFETCH(int, spaceAnswer);
    checker.folderAnswer = folderAnswer;
    checker.spaceAnswer = spaceAnswer;
    makePage();
    const QImage picture = frame();
    stage()->saveOverlayImage(picture, false);
    QVERIFY(files(folder).isEmpty());
    // One refusal, one message, whichever of the two checks refused.
    QCOMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.icon, QMessageBox::Warning);
    QCOMPARE(prompt->asked.first().message.text,
             QStringLiteral("Unable to save image because the destination directory does not exist or disk space is full."));
    // A single capture asks the checker in interactive mode. The series test below expects false
    // in the same place.
    QCOMPARE(checker.interactiveFlags, QList<bool>{true});
    // The picture still reached the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->image().size(), picture.size());
}

void CaptureTest::smallTmpfsRefusesSave()
{
    // The mount allows 1 MiB, or 1048576 bytes, less than the 2048000 that a save asks for. The
    // refusal thus comes from a real file system and not from a prepared answer.
    const QString mountPoint = scratch->path() + QStringLiteral("/small");
    QDir().mkpath(mountPoint);
    if (Prerequisite::namespacesRefused()
        || QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", mountPoint}) != 0)
        SUITE_SKIP_MISSING("cannot mount a small tmpfs here (it needs root)");
    setVelorCheck4ProjectOverride(nullptr); // the real checker
    QCOMPARE(broker->setVisionCaptureData(QStringLiteral("Cap"), mountPoint, true, false, QStringLiteral("jpg"), 0),
             0);
    makePage();
    stage()->saveOverlayImage(frame(), false);
    // Listed before the unmount, which takes the contents away. The page is dropped first so that
    // it cannot keep the mount busy, and the checks come last so that a failure does not leave the
    // mount behind.
    const QStringList left = files(mountPoint);
    page.reset();
    QProcess::execute(QStringLiteral("umount"), {mountPoint});
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    QCOMPARE(prompt->asked.size(), 1);
}

void CaptureTest::seriesStopsAfterOneFailure()
{
    checker.spaceAnswer = 1;
    makePage();
    // Waits for a first picture, so that the series has something to capture when it starts.
    frame();
    QSignalSpy series(base, &KiruVisionCameraBase::imageCaptured);
    QSignalSpy aborted(base, &KiruVisionCameraBase::timeLapseImageCaptureAborted);
    base->startTimeLapseCapture(30, 1);
    QTRY_COMPARE(aborted.size(), 1);
    QVERIFY(!base->isTimeLapseCaptureRunning());
    // The refusal has to end the series at its first picture, before a second one is captured.
    QCOMPARE(series.size(), 1);
    QVERIFY(series.first().at(1).toBool());
    QCOMPARE(prompt->asked.size(), 1);
    QCOMPARE(checker.interactiveFlags.size(), 1);
    // The checker is asked in silent mode during a series, yet the single prompt counted above
    // shows that the user is still told once.
    QCOMPARE(checker.interactiveFlags.first(), false);
    // Gives a series that had merely reported its end time to deliver another picture; the count
    // must still be 1 afterwards.
    QTest::qWait(1200);
    QCOMPARE(series.size(), 1);
}

void CaptureTest::hqCaptureHonoursStarterAndZoom()
{
    makePage();
    const QImage picture = frame();
    // Written straight into the field, so that the restored zoom can be told from the neutral 1.0.
    stage()->zoomFactor = 2.0;
    broker->setCurHqCaptureAp(QStringLiteral("Miniband"));
    stage()->saveHQOverlayImage(picture, false);
    // With this starter name the picture is dropped entirely: nothing on the clipboard, no sound
    // and no file. The second name below lets the same call through.
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
    QCOMPARE(features()->captureSound()->playCount(), 0);
    QVERIFY(files(folder).isEmpty());

    broker->setCurHqCaptureAp(QStringLiteral("Corvik"));
    FakeVisor::instance().showVisorWidget(stage()->visorWidget);
    // An opaque blue layer of the picture's own size, so the sampled middle pixel is blue wherever
    // the camera picture shows something else.
    QImage shade(picture.size(), QImage::Format_ARGB32_Premultiplied);
    shade.fill(QColor(0, 0, 255));
    FakeVisor::instance().state.image = shade;
    // Cleared after the overlay is shown, so the list holds only the zooms made by the save
    // itself.
    FakeVisor::instance().state.zooms.clear();
    stage()->saveHQOverlayImage(picture, false);
    QCOMPARE(files(folder).size(), 1);
    // The overlay is set to zoom 1.0 for its snapshot and then back to the stage's 2.0. Without
    // the second step the visible overlay would keep the wrong scale after a capture.
    QCOMPARE(FakeVisor::instance().state.zooms, (QList<double>{1.0, 2.0}));
    // A single entry also shows that the visor was asked for just one snapshot.
    QCOMPARE(FakeVisor::instance().state.keepAspects, QList<bool>{true});
    const QImage back(folder + QLatin1Char('/') + files(folder).first());
    const QRgb p = back.pixel(back.width() / 2, back.height() / 2);
    QVERIFY2(qBlue(p) > 200 && qRed(p) < 60, "visor layer missing");
    FakeVisor::instance().hideVisorWidget(stage()->visorWidget);
}

void CaptureTest::areaCaptureModeAndCrop()
{
    makePage();
    frame();
    StageAreaCapture* overlay = stage()->areaCapture;
    QVERIFY(overlay);
    // The call is a toggle: the first one opens the overlay and the next one closes it again.
    stage()->switchAreaCapture();
    QVERIFY(overlay->isAreaCaptureMode() && overlay->isVisible());
    stage()->switchAreaCapture();
    QVERIFY(!overlay->isAreaCaptureMode() && !overlay->isVisible());
    // Another page of the first row ends it.
    stage()->switchAreaCapture();
    stage()->showHideWidget(OverlappedWidget::Annotation, true);
    QVERIFY(!overlay->isAreaCaptureMode() && !overlay->isVisible());
    // Returns to the capture page, so the area mode below starts from its usual place.
    stage()->showHideWidget(OverlappedWidget::Capture, true);

    QSignalSpy areas(base, &KiruVisionCameraBase::saveAreaImageWithAnnotation);
    stage()->switchAreaCapture();
    // A click without dragging: the mode ends, nothing is captured.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(!overlay->isAreaCaptureMode());
    // A capture would be reported later through the event loop, so the count is read after a short
    // wait and not at once.
    QTest::qWait(50);
    QCOMPARE(areas.size(), 0);

    stage()->switchAreaCapture();
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(10, 10));
    // Built by hand so that the event itself states the held left button, which marks it as a
    // drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(110, 60), QPointF(overlay->mapToGlobal(QPoint(110, 60))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(overlay, &move);
    // Ends a drag of 100 x 50 surface pixels. The mode must be off immediately, while the capture
    // may arrive later.
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(110, 60));
    QVERIFY(!overlay->isAreaCaptureMode());
    QTRY_COMPARE(areas.size(), 1);
    // The engine's rectangle is the reference for the sizes below, because the dragged distance is
    // in surface pixels and not in picture pixels.
    const QRect area = areas.first().at(1).toRect();
    const QString path = features()->lastSavedPath();
    QVERIFY(!path.isEmpty());
    QCOMPARE(QImage(path).size(), area.size());
    QCOMPARE(QGuiApplication::clipboard()->image().size(), area.size());
}

void CaptureTest::printMakesOnePagePdf()
{
    makePage();
    frame();
    const QString pdf = scratch->path() + QStringLiteral("/print.pdf");
    // The path is captured by copy, so the function does not depend on this scope for as long as
    // the features object keeps it.
    features()->setPrinter([pdf](const QImage& picture) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printQImageTo(printer, picture);
    });
    stage()->printCurrentVision();
    // Checked without waiting, so the print has to be finished when printCurrentVision returns.
    QVERIFY(QFileInfo::exists(pdf));
    QCOMPARE(pdfPages(pdf), 1);
}

void CaptureTest::pushGoesToClassInstead()
{
    makePage();
    frame();
    // Switched on beforehand so that the test can see the push end it.
    stage()->switchAreaCapture();
    stage()->pushImage();
    QVERIFY(features()->isPushPending());
    QVERIFY(!stage()->areaCapture->isAreaCaptureMode());
    QVERIFY(stage()->pushProgressBar->isVisible());
    // The picture comes back through the engine, so the push stays pending until events have run.
    QTRY_COMPARE(FakeClass::instance().pushed.size(), 1);
    QVERIFY(!features()->isPushPending());
    // A pushed picture takes the place of a capture: it reaches the class and the clipboard, but
    // makes no sound and writes no file.
    QCOMPARE(features()->captureSound()->playCount(), 0);
    QVERIFY(files(folder).isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->image().size(), FakeClass::instance().pushed.first().size());

    // The next capture is saved as usual.
    stage()->saveOverlayImage(frame(), false);
    QCOMPARE(files(folder).size(), 1);
    // Still one: the pending mark was used up by the first picture and does not catch the next
    // capture.
    QCOMPARE(FakeClass::instance().pushed.size(), 1);
}

void CaptureTest::pendingPushIsCancelled()
{
    makePage();
    const QImage picture = frame();
    // Pushing becomes impossible while the push waits.
    stage()->pushPending = true;
    // Turning pushing off must clear the mark at once; the check on the next line does not wait.
    FakeClass::instance().setPushDataEnabled(false);
    QVERIFY(!features()->isPushPending());
    // The picture never comes (no camera base to ask).
    features()->setPushPendingTimeout(20);
    // The base is taken away just for the call, so the request goes nowhere and the timeout is
    // left to end the push. It is put back at once because the page needs it later.
    KiruVisionCameraBase* keep = stage()->cameraBase;
    stage()->cameraBase = nullptr;
    stage()->pushImage();
    stage()->cameraBase = keep;
    QVERIFY(features()->isPushPending());
    // The timeout runs in this thread's event loop, so it can only fire while the check polls.
    QTRY_VERIFY(!features()->isPushPending());
    // The next capture is saved, not sent.
    stage()->saveOverlayImage(picture, false);
    QVERIFY(FakeClass::instance().pushed.isEmpty());
    QCOMPARE(files(folder).size(), 1);
}

// Asks for merges from a worker thread, as a recorder does. The worker gets the last finished
// merge and leaves a request for a new one, which the GUI thread carries out when it next handles
// events.
void CaptureTest::mergeFromOtherThreadIsOneLate()
{
    makePage();
    const QImage picture = frame();
    // Without this an earlier merge could be handed out and the first answer would not be null.
    stage()->resetLastOverlayImage();
    QImage first;
    QImage second;
    QThread* worker = QThread::create([&] { first = features()->overlayImageWithCanvas(picture, false); });
    worker->start();
    // The GUI thread blocks here and runs no events, so the requested merge cannot happen yet. A
    // worker that waited for it would hit the 5000 ms limit. The wait also ends the worker's use
    // of the variables it captured by reference.
    QVERIFY(worker->wait(5000));
    delete worker;
    QVERIFY(first.isNull());
    QCoreApplication::processEvents(); // the queued merge runs here
    worker = QThread::create([&] { second = features()->overlayImageWithCanvas(picture, false); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    // The second request returns the merge that the first one asked for, hence one call late.
    QCOMPARE(second.size(), picture.size());

    // A recorder asking for every frame queues one merge at a time, not one
    // per frame, so the GUI thread keeps up.
    QCoreApplication::processEvents();
    QSignalSpy queued(stage(), &OverlappedWidget::emitOverlayImageWithCanvasInMainThread);
    worker = QThread::create([&] {
        for (int i = 0; i < 50; ++i)
            features()->overlayImageWithCanvas(picture, false);
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    // Fifty requests while the GUI thread was blocked give a single signal, because a new merge is
    // not queued until the waiting one has run.
    QCOMPARE(queued.size(), 1);
    QCoreApplication::processEvents();
    worker = QThread::create([&] { features()->overlayImageWithCanvas(picture, false); });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    // Once the queued merge has run, the next request queues again. A mark that was never cleared
    // would leave the count at 1 and freeze the recorded annotation.
    QCOMPARE(queued.size(), 2);
}

// The sizes lie above and below the 1024 x 768 page, so strokes are both enlarged and reduced, and
// one wide format is merged with and without keeping the layer's shape.
void CaptureTest::mergeIsAsSharpAsTheSnapshotMerge_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("keepAspect");
    QTest::newRow("larger than the surface") << QSize(1920, 1440) << false;
    QTest::newRow("other shape, aspect kept") << QSize(1920, 1080) << true;
    QTest::newRow("other shape, stretched") << QSize(1920, 1080) << false;
    QTest::newRow("smaller than the surface") << QSize(320, 240) << false;
}

void CaptureTest::mergeIsAsSharpAsTheSnapshotMerge()
{
    QFETCH(QSize, pictureSize);
    QFETCH(bool, keepAspect);
    penOnNewPage(6);
    AnnotationIntf* annotation = stage()->annotation;
    QWidget* surface = stage()->canvasWidget;
    const int w = surface->width();
    const int h = surface->height();
    drawStroke(surface, QPoint(w / 8, h / 4), QPoint(7 * w / 8, h / 4));
    // The slanted stroke gives antialiased edges all along its length, while the level one above
    // has edges along pixel rows.
    drawStroke(surface, QPoint(w / 8, h / 8), QPoint(7 * w / 8, 7 * h / 8));
    annotation->switchToNone();

    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The merge as it was made before: the surface's snapshot at its own
    // size, scaled onto the picture.
    QImage before = picture.copy();
    CaptureMerge::Layers layers;
    layers.canvas = annotation->snapshot(surface);
    QVERIFY(!layers.canvas.isNull());
    CaptureMerge::paintLayers(before, layers, keepAspect);
    const QImage merged = features()->overlayImageWithCanvas(picture, keepAspect);
    QCOMPARE(merged.size(), pictureSize);
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white)); // the caller's frame is untouched

    // Same strokes in the same places: pixels that differ much lie only on
    // the strokes' edges (antialiasing). On a picture larger than the
    // surface no edge is softer than before (the old merge blurred the
    // strokes while scaling them up).
    qint64 far = 0;
    qint64 softBefore = 0;
    qint64 softNow = 0;
    // On white paper with a red pen, green is 255 beside a stroke and 0 inside it. A value between
    // 41 and 214 is therefore a blended edge pixel, and counting them measures how blurred the
    // strokes are.
    const auto soft = [](QRgb p) { return qGreen(p) > 40 && qGreen(p) < 215; };
    for (int y = 0; y < pictureSize.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(merged.constScanLine(y));
        for (int x = 0; x < pictureSize.width(); ++x) {
            // The largest difference of the three channels, so a change in one colour is not
            // averaged away.
            const int d = qMax(qAbs(qRed(a[x]) - qRed(b[x])),
                               qMax(qAbs(qGreen(a[x]) - qGreen(b[x])), qAbs(qBlue(a[x]) - qBlue(b[x]))));
            far += d > 96;
            softBefore += soft(a[x]);
            softNow += soft(b[x]);
        }
    }
    const qint64 pixels = qint64(pictureSize.width()) * pictureSize.height();
    // Fewer than one pixel in a thousand may differ strongly. At 1920 x 1440 there are 2764800
    // pixels, so 2764 pass and 2765 fail.
    QVERIFY2(far * 1000 < pixels, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(far).arg(pixels)));
    // Makes sure that the old merge had edges at all; with blank pictures the other checks would
    // pass without proving anything.
    QVERIFY(softBefore > 0);
    // Applies where the picture is wider than the surface. In the 320 x 240 case the old merge
    // shrank its snapshot, so it is no measure of sharpness.
    if (pictureSize.width() > w) {
        QVERIFY2(softNow <= softBefore,
                 qPrintable(QStringLiteral("%1 soft pixels, %2 before").arg(softNow).arg(softBefore)));
    }
}

// Compares the merge with a plain view render, pixel for pixel, for large and small pictures and
// for overlapping strokes.
void CaptureTest::mergeKeepsTheCachedRendersPixels_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("highlighter");
    // At 4K the strokes' cached pixmaps outgrow the pixmap cache; at the
    // surface's size they fit and are painted from it.
    QTest::newRow("4K, pen") << QSize(3840, 2160) << false;
    QTest::newRow("4K, highlighter over pen") << QSize(3840, 2160) << true;
    // At four bytes a pixel a pixmap of the whole area takes about 3 MB here and about 33 MB at
    // 3840 x 2160, while QPixmapCache holds 10 MB by default.
    QTest::newRow("surface's size, pen") << QSize(1024, 768) << false;
}

void CaptureTest::mergeKeepsTheCachedRendersPixels()
{
    QFETCH(QSize, pictureSize);
    QFETCH(bool, highlighter);
    penOnNewPage(8);
    AnnotationIntf* annotation = stage()->annotation;
    auto* view = qobject_cast<QGraphicsView*>(stage()->canvasWidget);
    QVERIFY(view);
    const int w = view->width();
    const int h = view->height();
    // Seven slightly sloping strokes. With h = 800 the first runs from y = 100 to y = 140, so its
    // edges cross pixel rows and need blending.
    for (int i = 1; i < 8; ++i)
        drawStroke(view, QPoint(w / 16, i * h / 8), QPoint(15 * w / 16, i * h / 8 + h / 20));
    drawStroke(view, QPoint(w / 8, h / 8), QPoint(7 * w / 8, 7 * h / 8));
    if (highlighter) {
        annotation->setHighlighterWidth(30);
        annotation->switchToHighlighter();
        // Runs against the other diagonal and across the level strokes, so the result depends on
        // the order and the blending of the layers.
        drawStroke(view, QPoint(w / 8, 7 * h / 8), QPoint(7 * w / 8, h / 8));
    }
    annotation->switchToNone();
    const QList<QGraphicsItem*> items = view->scene()->items();
    // Seven sloping strokes and one diagonal make eight items; the highlighter row adds another.
    QVERIFY(items.size() >= 8);
    // The comparison rests on this: the reference render below goes through the item caches only
    // while this mode is set.
    for (const QGraphicsItem* item : items)
        QCOMPARE(item->cacheMode(), QGraphicsItem::DeviceCoordinateCache);

    const QImage picture = busyFrame(pictureSize);
    // The merge as the view's render made it with the items' caches.
    QImage before = picture.copy();
    {
        // Lives in its own block so that painting has ended before the image is read.
        QPainter painter(&before);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The part of the picture that the whole surface covers. The viewport can be smaller than
        // the surface, so viewportTarget works out the matching part for the render below.
        const QRect target = CaptureMerge::layerTarget(view->size(), before.size(), false);
        const QRect source = view->viewport()->rect();
        painter.setClipRect(target);
        // Adds the view's own hints, so strokes are smoothed as they are on the screen.
        painter.setRenderHints(view->renderHints(), true);
        view->render(&painter, CaptureMerge::viewportTarget(view->size(), source.size(), target), source,
                     Qt::IgnoreAspectRatio);
    }
    const QImage merged = features()->overlayImageWithCanvas(picture, false);
    QCOMPARE(merged.size(), pictureSize);

    // Painted straight onto the picture, not first into a transparent
    // pixmap blended onto it: the raster engine rounds both ways alike, so
    // the file's pixels stay what they were.
    int differing = 0;
    // Position of the first difference in reading order, kept for the failure message.
    QPoint firstAt;
    for (int y = 0; y < pictureSize.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(merged.constScanLine(y));
        for (int x = 0; x < pictureSize.width(); ++x) {
            // The counter is raised only for a differing pixel, and its old value is 0 only once,
            // so the position is stored a single time.
            if (a[x] != b[x] && differing++ == 0)
                firstAt = QPoint(x, y);
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3)")
                                            .arg(differing)
                                            .arg(firstAt.x())
                                            .arg(firstAt.y())));
    // The items keep their caches for the views.
    for (const QGraphicsItem* item : items)
        QCOMPARE(item->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
}

void CaptureTest::originalSizeKeepsVisiblePart()
{
    // A page smaller than the 640 x 480 frame shows only part of it.
    makePage(QSize(500, 400));
    const QImage picture = frame();
    // Passed in directly, so the visible part is worked out from the right size without waiting
    // for the engine's report.
    stage()->onVisionResolutionChanged(picture.width(), picture.height());
    stage()->setOriginalMode(true);
    const QRect visible = stage()->getOrigianlSizeBaseVisionRect(picture.size());
    // Guards the test itself: if the whole picture fitted into the page, the cropped and full
    // sizes would be equal and the checks below would prove nothing.
    QVERIFY(visible.width() < picture.width() || visible.height() < picture.height());
    stage()->saveOverlayImage(picture, false);
    QCOMPARE(QImage(features()->lastSavedPath()).size(), visible.size());
    // The current picture with its annotation is cropped in the same way as a saved capture.
    QCOMPARE(stage()->getCurrentVisionWithCanvas().size(), visible.size());
    // High-quality pictures keep the whole frame.
    stage()->saveHQOverlayImage(picture, false);
    QCOMPARE(QImage(features()->lastSavedPath()).size(), picture.size());
}

void CaptureTest::capturesReuseMergeMemory_data()
{
    QTest::addColumn<bool>("holdFirst");
    QTest::newRow("first merge let go") << false;
    QTest::newRow("first merge still held") << true;
}

// Captures one after the other paint in memory an earlier capture let go;
// a merge someone still holds keeps its pixels, and a capture made in kept
// memory writes the file a fresh one writes.
void CaptureTest::capturesReuseMergeMemory()
{
    // Decides whether the test keeps its own reference to the first merge; the reuse of memory has
    // to respect that reference.
    QFETCH(bool, holdFirst);
    penOnNewPage(8);
    QWidget* surface = stage()->canvasWidget;
    const int w = surface->width();
    const int h = surface->height();
    drawStroke(surface, QPoint(w / 8, h / 4), QPoint(7 * w / 8, h / 3));
    const QImage picture = busyFrame(QSize(1280, 960));
    QImage first = features()->overlayImageWithCanvas(picture, false);
    // A deep copy with its own memory. A plain assignment would share the pixels, keep the first
    // merge in use and spoil the comparison later.
    const QImage firstPixels = first.copy();
    // Reading through constBits does not detach the image. The address is only compared later and
    // never read through.
    const uchar* firstMemory = first.constBits();
    // Drops the test's reference; the stage still holds the merge as its last one.
    if (!holdFirst)
        first = QImage();
    // Makes the later merges differ from the first, so that overwritten memory can be noticed.
    drawStroke(surface, QPoint(w / 8, 3 * h / 4), QPoint(7 * w / 8, h / 2));
    stage()->annotation->switchToNone();

    // The second capture's merge is fresh: the first is still the stage's
    // last merge. The third finds the first let go, unless it is held.
    stage()->saveOverlayImage(picture, false);
    const QString second = features()->lastSavedPath();
    stage()->saveOverlayImage(picture, false);
    const QString third = features()->lastSavedPath();
    // The two names must differ, or the comparison at the end would read one file twice.
    QVERIFY(!second.isEmpty() && !third.isEmpty() && second != third);
    QImage last;
    {
        // The last merge is shared with threads that ask for it, so it is read under the stage's
        // lock, which the block gives back right away.
        QMutexLocker lock(&stage()->overlayMutex);
        // QImage shares its pixels on assignment, so the address compared below is that of the
        // stage's own image.
        last = stage()->lastOverlayImage;
    }
    // Must match in both directions: the old address comes back when the first merge was let go,
    // and a different one is used while it is held.
    QCOMPARE(last.constBits() == firstMemory, !holdFirst);
    if (holdFirst)
        QVERIFY2(first == firstPixels, "a held capture changed");
    QVERIFY(last != firstPixels); // the second stroke is in

    QFile a(second);
    QFile b(third);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray secondBytes = a.readAll();
    // Rules out two empty files, which would also compare equal.
    QVERIFY(!secondBytes.isEmpty());
    // Both captures merge the same frame with the same strokes, so their files must agree byte for
    // byte. Pixels left over from the first merge would change the third file.
    QVERIFY2(secondBytes == b.readAll(), "the capture made in kept memory wrote another file");
}

QTEST_MAIN(CaptureTest)
#include "tst_capture.moc"
