/*
 * Serves typed getters and setters over one shared key/value store and turns the store's change
 * reports into Qt signals. A value getter first passes the readiness gate, then converts what the
 * store holds under its key; a setter hands its values over in one map. Setters emit nothing
 * themselves: signals come from onStoreChanged(), which the store's changed() signal drives. A
 * client is ready at construction, after a delay taken from the environment, or once a
 * process-wide hold is released. Wireless passcodes go to WifiPasscodeVault, while the store keeps
 * a stamp per camera whose change announces a new passcode.
 */
#include "VelorDataManager.h"

#include "BrokerKeys.h"
#include "BrokerStore.h"
#include "MacAddressText.h"
#include "MediaFileNames.h"
#include "WifiPasscodeVault.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace BrokerKeys;

namespace {

// Guards readinessHeld and heldClients, which clients on different threads may touch.
QMutex readinessMutex;
bool readinessHeld = false;
// QPointer turns null when a client is destroyed, so a client deleted during a hold needs no
// removal from this list.
QList<QPointer<VelorDataManager>> heldClients;

// Answers -1 for "no delay asked": variable unset, not a number, or negative. Zero is a real
// delay: "0" gives 0, and the client still starts not ready and becomes ready from the event loop.
int readyDelayFromEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KIRU_BROKER_READY_DELAY_MS", &ok);
    return ok && ms >= 0 ? ms : -1;
}

} // namespace

VelorDataManager::VelorDataManager(QString name, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_store(BrokerStore::shared())
{
    // Connected before readiness is settled; onStoreChanged() drops reports until the client is
    // ready.
    connect(m_store.get(), &BrokerStore::changed, this, &VelorDataManager::onStoreChanged);

    bool held = false;
    {
        // The test and the append share one lock. Otherwise releaseReadiness() could run between
        // them and this client would join the list after it was emptied, staying not ready.
        QMutexLocker locker(&readinessMutex);
        if (readinessHeld) {
            heldClients.append(this);
            held = true;
        }
    }
    // A held client skips the environment delay; releaseReadiness() is what makes it ready.
    if (held)
        return;
    const int delay = readyDelayFromEnvironment();
    // With a delay, serverReady() comes from the event loop, after the holder has had time to
    // connect; the timer is dropped if the client is destroyed first. Without one the client is
    // ready at once and serverReady() is not emitted, so a holder must ask isReady() before
    // waiting for the signal.
    if (delay >= 0)
        QTimer::singleShot(delay, this, &VelorDataManager::becomeReady);
    else
        m_ready = true;
}

VelorDataManager::~VelorDataManager() = default;

bool VelorDataManager::isReady() const
{
    return m_ready;
}

void VelorDataManager::becomeReady()
{
    // Keeps serverReady() to one emission per client.
    if (m_ready)
        return;
    // Set before the signal, so that slots which read settings in answer to it pass canRead(). The
    // flag never goes back to false.
    m_ready = true;
    emit serverReady();
}

void VelorDataManager::holdReadiness()
{
    QMutexLocker locker(&readinessMutex);
    readinessHeld = true;
}

void VelorDataManager::releaseReadiness()
{
    // The list is moved out under the lock and walked after it is released. becomeReady() may run
    // slots directly, and a slot that constructs another client takes readinessMutex again, which
    // would deadlock on this non-recursive mutex.
    QList<QPointer<VelorDataManager>> clients;
    {
        QMutexLocker locker(&readinessMutex);
        readinessHeld = false;
        clients.swap(heldClients);
    }
    for (const QPointer<VelorDataManager>& client : std::as_const(clients)) {
        // Tested inside the loop because a slot of an earlier client may have deleted this one.
        // The call is direct for a client living on this thread and queued to its own thread
        // otherwise.
        if (client)
            QMetaObject::invokeMethod(client.data(), &VelorDataManager::becomeReady);
    }
}

int VelorDataManager::readsWhileNotReady() const
{
    return m_readsWhileNotReady;
}

bool VelorDataManager::flush(int timeoutMs)
{
    return m_store->flush(timeoutMs);
}

QString VelorDataManager::storePath()
{
    return BrokerStore::defaultPath();
}

// Gate for reads, and the counter behind readsWhileNotReady(). Each refused getter call counts
// once; setters test m_ready themselves, so a refused set is not counted as a read.
bool VelorDataManager::canRead()
{
    if (m_ready)
        return true;
    ++m_readsWhileNotReady;
    return false;
}

// Does not check readiness; callers do that first. Keys are the Latin-1 constants of BrokerKeys.
QVariant VelorDataManager::value(const char* key) const
{
    return m_store->value(QString::fromLatin1(key));
}

// Common end of the plain setters. Settings that belong together arrive in one map and so reach
// the store in one write() call.
int VelorDataManager::store(const QVariantMap& values)
{
    if (!m_ready)
        return NotReady;
    return m_store->write(values) ? Ok : StoreFailed;
}

// ---------------------------------------------------------------- language

int VelorDataManager::getCurrentLang(QString& code)
{
    return getVisionCurrentLang(code);
}

int VelorDataManager::getVisionCurrentLang(QString& code)
{
    if (!canRead())
        return NotReady;
    code = value(Language).toString();
    return Ok;
}

int VelorDataManager::setVisionCurrentLang(QString code)
{
    return store({{Language, code}});
}

int VelorDataManager::getSupportLang(QList<QString>& codes, QList<QString>& names)
{
    if (!canRead())
        return NotReady;
    // Emptied first so that lists the caller reuses do not keep old entries. Both are filled in
    // the same loop, which keeps code and name at the same index.
    codes.clear();
    names.clear();
    for (const LanguageEntry& l : supportedLanguages()) {
        codes << l.code;
        names << l.name;
    }
    return Ok;
}

// ----------------------------------------------------------------- capture

int VelorDataManager::getVisionCaptureData(QString& prefix, QString& folder, bool& alwaysSave, bool& openViewer,
                                           QString& format, int& suffixStyle)
{
    if (!canRead())
        return NotReady;
    prefix = value(CapturePrefix).toString();
    folder = value(CaptureFolder).toString();
    alwaysSave = value(CaptureAlwaysSave).toBool();
    openViewer = value(CaptureOpenViewer).toBool();
    format = value(CaptureFormat).toString();
    suffixStyle = value(CaptureSuffixStyle).toInt();
    return Ok;
}

int VelorDataManager::setVisionCaptureData(QString prefix, QString folder, bool alwaysSave, bool openViewer,
                                           QString format, int suffixStyle)
{
    return store({{CapturePrefix, prefix},
                  {CaptureFolder, folder},
                  {CaptureAlwaysSave, alwaysSave},
                  {CaptureOpenViewer, openViewer},
                  {CaptureFormat, format},
                  {CaptureSuffixStyle, qlonglong(suffixStyle)}});
}

bool VelorDataManager::getVisionCapturedFileFormat(QString& format)
{
    if (!canRead())
        return false;
    // Checked before the output is assigned, so false leaves `format` as the caller had it. False
    // covers both a client that is not ready and an empty stored format.
    const QString stored = value(CaptureFormat).toString();
    if (stored.isEmpty())
        return false;
    format = stored;
    return true;
}

QString VelorDataManager::getCurVisionCaptureName()
{
    if (!canRead())
        return {};
    // The time is taken at this call and nothing is stored or reserved: asking again later gives a
    // name with a later time.
    return MediaFileNames::compose(value(CapturePrefix).toString(), value(CaptureSuffixStyle).toInt(),
                                   QDateTime::currentDateTime(),
                                   MediaFileNames::imageExtension(value(CaptureFormat).toString()));
}

int VelorDataManager::setCurHqCaptureAp(QString program)
{
    return store({{HqCaptureProgram, program}});
}

QString VelorDataManager::getLastHqCaptureAp()
{
    if (!canRead())
        return {};
    return value(HqCaptureProgram).toString();
}

// --------------------------------------------------------------- recording

int VelorDataManager::getVisionRecordData(QString& prefix, QString& folder, RECORD_QUALITY& quality, bool& openPlayer,
                                          int& suffixStyle, QString& microphone, int& extra)
{
    if (!canRead())
        return NotReady;
    // The result needs no check: canRead() has just passed and readiness is never withdrawn.
    getVisionRecordData(prefix, folder, quality, openPlayer);
    suffixStyle = value(RecordSuffixStyle).toInt();
    microphone = value(RecordMicrophone).toString();
    extra = value(RecordExtra).toInt();
    return Ok;
}

int VelorDataManager::getVisionRecordData(QString& prefix, QString& folder, RECORD_QUALITY& quality, bool& openPlayer)
{
    if (!canRead())
        return NotReady;
    prefix = value(RecordPrefix).toString();
    folder = value(RecordFolder).toString();
    quality = RECORD_QUALITY(value(RecordQuality).toInt());
    openPlayer = value(RecordOpenPlayer).toBool();
    return Ok;
}

int VelorDataManager::setVisionRecordData(QString prefix, QString folder, RECORD_QUALITY quality, bool openPlayer,
                                          int suffixStyle, QString microphone, int extra)
{
    // The enum is cast so that the store gets a plain integer; the getter turns it back with
    // toInt() and a cast.
    return store({{RecordPrefix, prefix},
                  {RecordFolder, folder},
                  {RecordQuality, qlonglong(quality)},
                  {RecordOpenPlayer, openPlayer},
                  {RecordSuffixStyle, qlonglong(suffixStyle)},
                  {RecordMicrophone, microphone},
                  {RecordExtra, qlonglong(extra)}});
}

QString VelorDataManager::getCurVisionRecordName(QString extension)
{
    if (!canRead())
        return {};
    // Unlike capture names, the extension comes from the caller and not from a stored format.
    return MediaFileNames::compose(value(RecordPrefix).toString(), value(RecordSuffixStyle).toInt(),
                                   QDateTime::currentDateTime(), extension);
}

int VelorDataManager::getCurPptProperty(bool& first, bool& second)
{
    if (!canRead())
        return NotReady;
    first = value(PptPropertyFirst).toBool();
    second = value(PptPropertySecond).toBool();
    return Ok;
}

// -------------------------------------------- image processing and tuning

int VelorDataManager::getVisionAutoAdjSettings()
{
    // 0 is also a valid mask (nothing switched on), so a caller that must tell the two apart asks
    // isReady() first. Masks add up: straighten and exposure together are 1 + 4 = 5.
    if (!canRead())
        return 0;
    return value(AutoAdjSettings).toInt();
}

int VelorDataManager::setVisionAutoAdjSettings(int mask)
{
    return store({{AutoAdjSettings, qlonglong(mask)}});
}

int VelorDataManager::getVisionFlickerHz()
{
    // 0 is no mains frequency, so here it can only be read as "no answer".
    if (!canRead())
        return 0;
    return value(FlickerHz).toInt();
}

int VelorDataManager::setVisionFlickerHz(int hertz)
{
    return store({{FlickerHz, qlonglong(hertz)}});
}

int VelorDataManager::getVisionWDCBitrate(unsigned* bitsPerSecond)
{
    // Tested before readiness: a null pointer gives InvalidArgument even on a client that is not
    // ready, and is not counted as a read.
    if (!bitsPerSecond)
        return InvalidArgument;
    if (!canRead())
        return NotReady;
    *bitsPerSecond = unsigned(value(WdcBitrate).toLongLong());
    return Ok;
}

int VelorDataManager::setVisionWDCBitrate(unsigned bitsPerSecond)
{
    // Widened to 64 bits because an unsigned may exceed the int range: 3000000000 is stored whole
    // and comes back whole through toLongLong() in the getter.
    return store({{WdcBitrate, qlonglong(bitsPerSecond)}});
}

int VelorDataManager::getVisionTextModeNoiseReduction(bool& on)
{
    if (!canRead())
        return NotReady;
    on = value(TextModeNoiseReduction).toBool();
    return Ok;
}

int VelorDataManager::setVisionTextModeNoiseReduction(bool on)
{
    return store({{TextModeNoiseReduction, on}});
}

int VelorDataManager::getVisionTtsVars(int& voice, int& speed)
{
    if (!canRead())
        return NotReady;
    voice = value(TtsVoice).toInt();
    speed = value(TtsSpeed).toInt();
    return Ok;
}

// ------------------------------------------------------------------ cameras

int VelorDataManager::askForMainVision(VISION_TYPE& kind, QString& id, QString unused)
{
    Q_UNUSED(unused)
    if (!canRead())
        return NotReady;
    kind = VISION_TYPE(value(MainVisionType).toInt());
    id = value(MainVisionId).toString();
    return Ok;
}

int VelorDataManager::setMainVision(VISION_TYPE kind, QString id)
{
    // The wireless MAC is stored a second time under its own key. Choosing a document camera later
    // replaces type and id but leaves that key alone, so getCurrentPadlensMac() still answers the
    // last wireless camera.
    QVariantMap values {{MainVisionType, qlonglong(kind)}, {MainVisionId, id}};
    if (kind == VISION_WIRELESS)
        values.insert(CurrentPadlensMac, id);
    return store(values);
}

int VelorDataManager::getCurrentPadlensMac(QString& mac)
{
    if (!canRead())
        return NotReady;
    mac = value(CurrentPadlensMac).toString();
    return Ok;
}

namespace {

// The entry of `mac` in a map by MAC text, under either form; end() if none.
QVariantMap::const_iterator findCamera(const QVariantMap& map, const QString& mac)
{
    // The exact spelling wins and is a quick lookup; the scan over all keys runs only when it
    // fails. The iterator points into `map`, so the caller must keep that map alive and compare
    // with its own cend().
    auto found = map.constFind(mac);
    if (found != map.cend())
        return found;
    // The other form of the same camera's MAC text ("-" or ":").
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (MacAddressText::same(it.key(), mac))
            return it;
    return map.cend();
}

} // namespace

// An empty answer means no passcode is on record for the camera. cameraKey() brings both MAC forms
// to one key and falls back to the text as given when it cannot be normalized.
QString VelorDataManager::passcodeStamp(const QString& mac) const
{
    // Stamps are only ever stored under the camera's key.
    return value(WifiPasscodeStamps).toMap().value(WifiPasscodeVault::cameraKey(mac)).toString();
}

// For each camera the passcode goes to the keyring first, then its stamp to the store, and the
// file's copy is blanked last. Stopping anywhere in between leaves the passcode in the file, to be
// moved at a later read.
void VelorDataManager::moveFilePasscodesToKeyring()
{
    // A copy, so the store's map can be changed while this one is walked.
    const QVariantMap inFile = value(WifiPasscodes).toMap();
    if (inFile.isEmpty() || !WifiPasscodeVault::remembersAcrossSessions())
        return; // without a keyring they stay where they are: nothing is lost
    for (auto it = inFile.cbegin(); it != inFile.cend(); ++it) {
        const QString passcode = it.value().toString();
        // An empty entry holds nothing worth moving: it gets no stamp and is just cleared below.
        if (!passcode.isEmpty()) {
            const QString stamp = WifiPasscodeVault::newStamp();
            if (WifiPasscodeVault::write(it.key(), passcode, stamp) != WifiPasscodeVault::Kept::Keyring)
                continue; // the keyring refused it: kept in the file for a later try
            m_store->writeMapEntry(QString::fromLatin1(WifiPasscodeStamps), WifiPasscodeVault::cameraKey(it.key()),
                                   stamp);
        }
        // Uses the key exactly as the file spells it, which may differ from the cameraKey() form
        // used for the stamp.
        m_store->writeMapEntry(QString::fromLatin1(WifiPasscodes), it.key(), QString());
    }
}

int VelorDataManager::getWifiVisionPasscode(QString mac, QString& passcode)
{
    if (!canRead())
        return NotReady;
    // May await the keyring in an event loop, so other slots of this thread can run before this
    // call returns.
    moveFilePasscodesToKeyring();
    // Read again after the move, which may have changed it. Held in a local because the iterator
    // from findCamera() points into it.
    const QVariantMap inFile = value(WifiPasscodes).toMap();
    if (const auto found = findCamera(inFile, mac); found != inFile.cend()) {
        passcode = found->toString(); // no keyring to move it to
        return Ok;
    }
    // Every stored password has a stamp: without one the keyring is not asked.
    const QString stamp = passcodeStamp(mac);
    // The stamp tells the vault whether its remembered answer is current. If it remembers stamp A
    // and the store now says B, another program has stored a newer passcode and the keyring is
    // asked again. Ok with an empty passcode covers both "none stored" and a keyring that failed
    // to answer.
    passcode = stamp.isEmpty() ? QString() : WifiPasscodeVault::read(mac, stamp);
    return Ok;
}

int VelorDataManager::setWifiVisionPasscode(QString mac, QString passcode)
{
    if (!m_ready)
        return NotReady;
    QString current;
    // Also moves file passcodes to the keyring first. `current` stays empty when none is stored,
    // so forgetting a passcode that does not exist ends just below with Ok.
    getWifiVisionPasscode(mac, current);
    if (current == passcode)
        return Ok; // nothing changes, nothing is signalled
    // A fresh stamp for each change makes the store's content differ even though the passcode is
    // not in it, and that is how other clients notice. An empty stamp stands for a forgotten
    // passcode.
    const QString stamp = passcode.isEmpty() ? QString() : WifiPasscodeVault::newStamp();
    // Done before the stamp is stored, so whoever reacts to the new stamp finds the new passcode
    // already in the keyring. Without a keyring the vault holds it for this session, and the call
    // can still answer Ok: the result below speaks of the stamp alone.
    WifiPasscodeVault::write(mac, passcode, stamp);
    // A password in the file is older than this one.
    const QVariantMap inFile = value(WifiPasscodes).toMap();
    // getWifiVisionPasscode() looks in the file before the keyring, so an entry left here under
    // either MAC form would hide the new passcode.
    for (auto it = inFile.cbegin(); it != inFile.cend(); ++it)
        if (MacAddressText::same(it.key(), mac))
            m_store->writeMapEntry(QString::fromLatin1(WifiPasscodes), it.key(), QString());
    return m_store->writeMapEntry(QString::fromLatin1(WifiPasscodeStamps), WifiPasscodeVault::cameraKey(mac), stamp)
               ? Ok
               : StoreFailed;
}

bool VelorDataManager::keepsWifiVisionPasscodes()
{
    // Asks the vault and not the store, so it answers even before the client is ready.
    return WifiPasscodeVault::remembersAcrossSessions();
}

QList<QString> VelorDataManager::getFavotiteDocCams()
{
    if (!canRead())
        return {};
    return value(FavoriteDocCams).toStringList();
}

int VelorDataManager::setFavotiteDocCams(QList<QString> ids)
{
    // Replaces the whole list; to add one id, read the list, append and store it again.
    return store({{FavoriteDocCams, QStringList(ids)}});
}

bool VelorDataManager::getVisionIsEnableResolution()
{
    // False may mean "not offered" or "not ready yet"; isReady() tells them apart.
    if (!canRead())
        return false;
    return value(ResolutionEnabled).toBool();
}

bool VelorDataManager::getVisionIsHighResolution()
{
    if (!canRead())
        return false;
    return value(HighResolution).toBool();
}

int VelorDataManager::setVisionIsHighResolution(bool high)
{
    return store({{HighResolution, high}});
}

// --------------------------------------------------------------------- pens

bool VelorDataManager::getIsPenIPriorityPlayGame()
{
    if (!canRead())
        return false;
    return value(PenFirstModel).toBool();
}

int VelorDataManager::setIsPenIPriorityPlayGame(bool first)
{
    return store({{PenFirstModel, first}});
}

int VelorDataManager::getTeacherPenIsPresentationMode(bool& presenter)
{
    if (!canRead())
        return NotReady;
    presenter = value(TeacherPenPresentation).toBool();
    return Ok;
}

int VelorDataManager::setTeacherPenIsPresentationMode(bool presenter)
{
    return store({{TeacherPenPresentation, presenter}});
}

// -------------------------------------------------------------- sort orders

int VelorDataManager::getVisionClassDisplaySort(int& order, bool& activeOnly)
{
    if (!canRead())
        return NotReady;
    order = value(ClassSortOrder).toInt();
    activeOnly = value(ClassSortActive).toBool();
    return Ok;
}

int VelorDataManager::setVisionClassDisplaySort(int order, bool activeOnly)
{
    return store({{ClassSortOrder, qlonglong(order)}, {ClassSortActive, activeOnly}});
}

int VelorDataManager::getClassStudentImageMaxMiB(int& mib)
{
    if (!canRead())
        return NotReady;
    // Limited at reading, so a caller gets a usable size whatever the store holds: 0 is answered
    // as 1, 5000 as 1024. The setter stores the number as given.
    mib = std::clamp(value(ClassStudentImageMaxMiB).toInt(), 1, 1024);
    return Ok;
}

int VelorDataManager::setClassStudentImageMaxMiB(int mib)
{
    return store({{ClassStudentImageMaxMiB, qlonglong(mib)}});
}

int VelorDataManager::getScreenCastRestoreToken(QString& token)
{
    if (!canRead())
        return NotReady;
    token = value(ScreenCastRestoreToken).toString();
    return Ok;
}

int VelorDataManager::setScreenCastRestoreToken(const QString& token)
{
    return store({{ScreenCastRestoreToken, token}});
}

int VelorDataManager::getDesktopPortalAnswerSeconds(int& seconds)
{
    if (!canRead())
        return NotReady;
    // Same rule as the image size limit: a stored 0 is answered as 1, 900 as 600.
    seconds = std::clamp(value(PortalAnswerSeconds).toInt(), 1, 600);
    return Ok;
}

int VelorDataManager::setDesktopPortalAnswerSeconds(int seconds)
{
    return store({{PortalAnswerSeconds, qlonglong(seconds)}});
}

int VelorDataManager::getVisionStudentDisplaySort(int& order, bool& activeOnly)
{
    if (!canRead())
        return NotReady;
    order = value(StudentSortOrder).toInt();
    activeOnly = value(StudentSortActive).toBool();
    return Ok;
}

int VelorDataManager::setVisionStudentDisplaySort(int order, bool activeOnly)
{
    // Kept under keys of their own, so sorting students leaves the order of the classes alone.
    return store({{StudentSortOrder, qlonglong(order)}, {StudentSortActive, activeOnly}});
}

// ------------------------------------------------------------------ updater

bool VelorDataManager::getIsOpenCheck4UpdateWhenOpenAP()
{
    // A program that asks at start before serverReady() gets false, the same answer as when the
    // check is switched off.
    if (!canRead())
        return false;
    return value(CheckUpdateAtStart).toBool();
}

int VelorDataManager::setIsOpenCheck4UpdateWhenOpenAP(bool open)
{
    return store({{CheckUpdateAtStart, open}});
}

// ----------------------------------------------------------------- messages

int VelorDataManager::setIsReceiveMessage(bool receive)
{
    // Kept in this object and not in the store: it works before the client is ready, does not
    // reach other clients and is gone with this one.
    m_receiveMessages = receive;
    return Ok;
}

// ------------------------------------------------------------ change signals

void VelorDataManager::onStoreChanged(const QVariantMap& oldValues, const QVariantMap& newValues)
{
    Q_UNUSED(oldValues)
    if (!m_ready)
        return; // a client that is not ready reports nothing either
    // The presence of a key in the report triggers its signal; apart from the passcode stamps, old
    // and new values are not compared. Settings without a branch below change without a signal.
    auto has = [&](const char* key) { return newValues.contains(QString::fromLatin1(key)); };
    auto now = [&](const char* key) { return newValues.value(QString::fromLatin1(key)); };

    if (has(Language))
        emit languageSettingChanged(now(Language).toString());
    if (has(FavoriteDocCams))
        emit favotiteDocCamsChanged(now(FavoriteDocCams).toStringList());
    // One signal covers both keys. The values come from the store and not from the report, which
    // may carry just one of the two.
    if (has(MainVisionType) || has(MainVisionId))
        emit mainVisionChanged(VISION_TYPE(value(MainVisionType).toInt()), value(MainVisionId).toString());
    if (has(WifiPasscodeStamps)) {
        // The password is read from the keyring once the store's change is
        // over: the keyring's answer is awaited in an event loop.
        const QVariantMap before = oldValues.value(QString::fromLatin1(WifiPasscodeStamps)).toMap();
        // One map holds the stamps of all cameras, so old and new are compared to find which
        // cameras are meant. From {A:1, B:2} to {A:3, C:4}, the first loop finds A (changed) and C
        // (added), the second finds B (removed).
        const QVariantMap after = now(WifiPasscodeStamps).toMap();
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (before.value(it.key()) != it.value())
                changed << it.key();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!after.contains(it.key()))
                changed << it.key();
        // `changed` is captured by value because the call runs after this function has returned;
        // with `this` as context it is dropped if the client is destroyed before then.
        if (!changed.isEmpty())
            QMetaObject::invokeMethod(
                this,
                [this, changed] {
                    for (const QString& mac : changed) {
                        QString passcode;
                        // Read when the queued call runs, so it gives the passcode valid at that
                        // moment, empty for a forgotten one. `mac` is the key of the stamp map,
                        // which may be spelled differently from the text given to the setter.
                        getWifiVisionPasscode(mac, passcode);
                        emit visionPasscodeChanged(mac, passcode);
                    }
                },
                Qt::QueuedConnection);
    }
    // Captures and recordings share one signal, told apart by its type; a report carrying both
    // folders emits it twice.
    if (has(CaptureFolder))
        emit visionMediaSaveFolderChanged(MEDIA_IMAGE, now(CaptureFolder).toString());
    if (has(RecordFolder))
        emit visionMediaSaveFolderChanged(MEDIA_VIDEO, now(RecordFolder).toString());
    if (has(FlickerHz))
        emit visionFlickerHzChanged(now(FlickerHz).toInt());
    if (has(ResolutionEnabled))
        emit visionResolutionEnableChanged(now(ResolutionEnabled).toBool());
    if (has(HighResolution))
        emit visionResolutionChanged(now(HighResolution).toBool());
}
