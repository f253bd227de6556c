/*
 * Runs one recording at a time on a recording engine, from choosing the source area and output
 * file to handing back the movie. startRecording() fills the setting, which the engine gets by
 * pointer, and listens for engine errors; stopRecording() stops listening before it ends the
 * recording. An error during recording asks the owner to stop through stopRecRequest and then
 * tells the user why. Independently, a timer keeps the engine's audio state in line with the input
 * devices present.
 */
#include "VelorRecorder.h"

#include "CaptureFile.h"
#include "ModuleLogs.h"
#include "PlatformUtils.h"
#include "Prompt.h"
#include "RecordingModule.h"
#include "RecordingFrameSourceIntf.h"
#include "SuiteModules.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"
#include "VelorRecordingIntf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QScreen>

namespace {
// These texts are only marked for translation here; translated() looks them up at the time of use,
// under the same "VelorRecorder" context, which must match for a translation to be found.
const char* const DirectoryMissingText = QT_TRANSLATE_NOOP("VelorRecorder", "The directory does not exist.");
const char* const AccessDeniedText = QT_TRANSLATE_NOOP("VelorRecorder", "Access is denied.");
const char* const DiskFullText = QT_TRANSLATE_NOOP("VelorRecorder", "There is not enough disk space.");
const char* const CodecMissingText =
    QT_TRANSLATE_NOOP("VelorRecorder", "Unable to record video because the required codec is missing.");
// %1: the file of the program that is missing.
const char* const ModuleMissingText =
    QT_TRANSLATE_NOOP("VelorRecorder", "Unable to record video because a part of the program is missing: %1");
const char* const MaximumSizeText = QT_TRANSLATE_NOOP(
    "VelorRecorder", "The recording has stopped because the recorded video has reached the maximum size.");
const char* const StoppedByErrorText =
    QT_TRANSLATE_NOOP("VelorRecorder", "The recording has stopped because of an error.");
const char* const NotStartedText = QT_TRANSLATE_NOOP("VelorRecorder", "The recording could not be started.");

QString translated(const char* text)
{
    return QCoreApplication::translate("VelorRecorder", text);
}

QString moduleMissing()
{
    return translated(ModuleMissingText).arg(SuiteModules::fileName(RecordingModule::Name));
}
}

// Words the result of a start that was refused. Codes without a text of their own get the general
// "could not be started", unlike handleRecordError(), whose default case means the maximum size.
QString VelorRecorder::refusalText(RecResult code)
{
    switch (code) {
    case RecordingCode::FolderMissing: return translated(DirectoryMissingText);
    case RecordingCode::AccessDenied: return translated(AccessDeniedText);
    case RecordingCode::DiskFull: return translated(DiskFullText);
    case RecordingCode::CodecMissing: return translated(CodecMissingText);
    case RecordingCode::ModuleMissing: return moduleMissing();
    default: return translated(NotStartedText);
    }
}

// A given engine is taken over, not borrowed: the destructor releases it just like one created
// here.
VelorRecorder::VelorRecorder(QWidget* parent, VelorRecordingIntf* givenEngine)
    : QObject(parent)
    , engine(givenEngine ? givenEngine : VelorRecordingIntf::create())
    , checker(acquireVelorCheck4ProjectImpl())
    , dataManager(std::make_unique<VelorDataManager>(QString()))
{
    registerRecResultType();
    audioPoll.setInterval(AudioPollMs);
    connect(&audioPoll, &QTimer::timeout, this, &VelorRecorder::validateAudDev);
    audioPoll.start();
}

VelorRecorder::~VelorRecorder()
{
    // Both connections go first, so neither an error raised by the final stop nor a poll can reach
    // this object while it is being taken apart.
    disconnect(engine, nullptr, this, nullptr);
    disconnect(&audioPoll, nullptr, this, nullptr);
    audioPoll.stop();
    if (checker)
        checker->release();
    dataManager.reset();
    QString unused;
    // The engine is called directly because the member stopRecording() needs dataManager, which is
    // gone by now. It must be stopped before it is released.
    engine->stopRecording(unused);
    engine->release();
}

QSize VelorRecorder::encodedSize(const QRect& sourceArea, int quality)
{
    return RecordingSetting::encodedSizeFor(sourceArea, quality);
}

void VelorRecorder::fillSetting(RecordingFrameSourceIntf* source)
{
    setting = RecordingSetting();
    // 1. Source area: the camera's picture, else the primary screen.
    int width = 0;
    int height = 0;
    // Both sizes start at 0, so a null source, or one that reports no picture yet, falls through
    // to the screen branch.
    if (source)
        source->videoInfo(width, height);
    bool screenSource = false;
    if (width > 0 && height > 0) {
        setting.setSrcRect(QRect(0, 0, width, height));
    } else {
        screenSource = true;
        const QScreen* screen = QGuiApplication::primaryScreen();
        setting.setSrcRect(screen ? screen->geometry() : QRect(0, 0, 4, 3));
    }
    // 2.
    setting.setMute(engine->isMute());
    // 3, 4. Name and settings. The broker's name is cut to its file-name
    // part; an existing file is never replaced.
    const QString name = CaptureFile::captureFileName(dataManager->getCurVisionRecordName(QStringLiteral("mov")));
    QString prefix;
    QString folder;
    VelorDataManager::RECORD_QUALITY quality = VelorDataManager::RECORD_QUALITY_HIGH;
    bool openAfter = false;
    int suffixStyle = 0;
    QString microphone;
    int extra = 0;
    dataManager->getVisionRecordData(prefix, folder, quality, openAfter, suffixStyle, microphone, extra);
    // 5. A folder on a disk that is not there is never made in its place.
    if ((screenSource || isDiskExist(folder)) && !folder.isEmpty() && !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    const QString wanted = QDir(folder).filePath(name.isEmpty() ? QStringLiteral("Video.mov") : name);
    // Each try is derived from the wanted path and not from the previous candidate. The loop ends
    // at the first free name or when n reaches MaxNameTries.
    QString path = wanted;
    for (int n = 1; QFileInfo::exists(path) && n < MaxNameTries; ++n)
        path = CaptureFile::uniqueCandidate(wanted, n);
    // 6, 7.
    setting.setInAudioSource(microphone);
    // Needs the source rectangle set above, from which the encoded size is worked out.
    setting.setDesRect(QRect(QPoint(0, 0), encodedSize(setting.sourceRect(), int(quality))));
    setting.setOutputPath(path);
    // Kept for handleRecordError(), which checks this file's folder and disk to choose its
    // message.
    output = path;
}

RecResult VelorRecorder::startRecording(RecordingFrameSourceIntf* source)
{
    openPending = true;
    // Connected before the engine starts, so an error raised while starting is heard too. The
    // unique connection keeps a repeated start from having one error handled twice.
    connect(engine, &VelorRecordingIntf::error, this, &VelorRecorder::handleRecordError, Qt::UniqueConnection);
    fillSetting(source);
    return engine->startRecording(source, &setting);
}

// On return, path holds the movie only if the settings ask for it to be shown; otherwise it is
// cleared, even though the file was recorded. The answer is true in either case.
bool VelorRecorder::stopRecording(QString& path, bool showResult)
{
    // Comes before the engine's stop, so errors raised by the stopping itself bring up no message.
    disconnect(engine, &VelorRecordingIntf::error, this, &VelorRecorder::handleRecordError);
    engine->stopRecording(path);
    if (!path.isEmpty())
        output = path;
    bool first = false;
    bool second = false;
    dataManager->getCurPptProperty(first, second);
    bool shown = false;
    // With both properties true, shown stays false: the path is cleared and nothing is opened.
    if (!(first && second)) {
        QString prefix;
        QString folder;
        VelorDataManager::RECORD_QUALITY quality = VelorDataManager::RECORD_QUALITY_HIGH;
        dataManager->getVisionRecordData(prefix, folder, quality, shown);
    }
    if (!shown) {
        path.clear();
    } else if (showResult && openPending && !path.isEmpty()) {
        // Cleared before opening, so a second stop of the same recording does not open the movie
        // again; startRecording() arms it anew.
        openPending = false;
        openWithDefaultViewer(path);
    }
    return true;
}

void VelorRecorder::pauseRecording() { engine->pauseRecording(); }
void VelorRecorder::resumeRecording() { engine->resumeRecording(); }
void VelorRecorder::setMute(bool muted) { engine->setMute(muted); }
bool VelorRecorder::isRecording() const { return engine->isRecording(); }
bool VelorRecorder::isMute() const { return engine->isMute(); }
bool VelorRecorder::isAudioEnable() const { return engine->isAudioEnable(); }

void VelorRecorder::tell(const QString& text)
{
    Prompt::warning(nullptr, QCoreApplication::applicationName(), text);
}

void VelorRecorder::handleRecordError(RecResult code)
{
    // A range test, so it relies on the numeric order of the codes from FolderMissing to
    // ModuleMissing. Anything outside is ignored and the connection stays.
    if (code < RecordingCode::FolderMissing || code > RecordingCode::ModuleMissing)
        return;
    QMutexLocker lock(&errorLock);
    // Further errors of this recording are cut off before the stop is requested, so the user gets
    // one message; the next start connects again.
    disconnect(engine, &VelorRecordingIntf::error, this, &VelorRecorder::handleRecordError);
    emit stopRecRequest();
    switch (code) {
    case RecordingCode::FolderMissing:
    case RecordingCode::AccessDenied: {
        // The code alone does not pick the text: the folder is looked at again. A missing one is
        // named as such, even when the code was AccessDenied.
        const QDir folder = QFileInfo(output).absoluteDir();
        if (!output.isEmpty() && !folder.exists()) {
            tell(translated(DirectoryMissingText));
            break;
        }
        int result = CheckerPreset;
        if (!output.isEmpty() && checker && checker->checkFolderAccess(folder.absolutePath(), false, &result) != 0)
            tell(translated(AccessDeniedText));
        else
            tell(translated(StoppedByErrorText)); // the check passes: say at least that it stopped
        break;
    }
    case RecordingCode::DiskFull: {
        // The checker's return value decides; what it writes to result is not read. Without a
        // checker or an output path the general text is used.
        int result = CheckerPreset;
        if (!output.isEmpty() && checker && checker->checkFreeSpace(output, FreeSpaceAsked, &result, false) != 0)
            tell(translated(DiskFullText));
        else
            tell(translated(StoppedByErrorText));
        break;
    }
    case RecordingCode::CodecMissing:
        tell(translated(CodecMissingText));
        break;
    case RecordingCode::ModuleMissing:
        tell(moduleMissing());
        break;
    // Whatever else lies in the accepted range is reported as the maximum size reached.
    default:
        tell(translated(MaximumSizeText));
        break;
    }
}

// Acts only when device count and audio state disagree, so with a microphone present a mute set by
// the user survives the polls. When the last input goes, audio is disabled and muted; when one
// returns, both are undone, including a mute set earlier.
void VelorRecorder::validateAudDev()
{
    const int inputs = engine->audioDeviceCount();
    const bool enabled = engine->isAudioEnable();
    if (inputs == 0 && enabled) {
        engine->setAudioEnable(false);
        engine->setMute(true);
    } else if (inputs > 0 && !enabled) {
        engine->setAudioEnable(true);
        engine->setMute(false);
    }
    // Sent on every poll, changed or not, so receivers must cope with repeats.
    emit audioEnableChanged(engine->isAudioEnable());
}
