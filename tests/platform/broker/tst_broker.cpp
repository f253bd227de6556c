// The broker inside one process: every operation's round trip and default,
// change signals, readiness, the store file's safety rules.

#include "BrokerIniFormat.h"
#include "BrokerKeys.h"
#include "BrokerStore.h"
#include "MemorySecretStore.h"
#include "VelorDataManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using VDM = VelorDataManager;
using Setter = std::function<int(VelorDataManager&)>;
// Puts VelorDataManager clients to work on a store file in a temporary folder and a keyring held
// in memory, then compares what the clients return, what they signal and what the file and keyring
// hold. Clients in the process share one store, so a value set through one is expected from
// another, and destroying them all forces the next to start from the file. That sharing, the
// readiness hold and the environment variables outlive a test body, so init() has to prepare a new
// folder before a client is made, and cleanup() has to undo the rest. Tests that inspect the file
// call flush() or drop the clients first, and tests that count signals let the event loop run.
Q_DECLARE_METATYPE(Setter)

namespace {

// The Documents folder as Qt reports it at the moment of the call. On Linux that answer can depend
// on XDG_CONFIG_HOME, which init() changes, so the result is not kept between calls.
QString docs()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath();
}

// One operation of the broker: how to store a value and how to read it back.
struct Operation {
    // Becomes the data row's name in roundTrip_data(), so it has to be unique enough to tell a
    // failing row apart.
    const char* name;
    // Packs everything the getter yields into one QVariant, so a single QCOMPARE covers a record
    // of several output arguments.
    std::function<QVariant(VDM&)> get;
    Setter set; // null for values no program writes
    // A function and not a value because the table is built once, from roundTrip_data(), which Qt
    // Test calls before init(). The system language and the Documents folder are therefore looked
    // up inside the running test, under the same environment as the client.
    std::function<QVariant()> expectedDefault;
    // Left empty where set is null, since roundTrip() returns before it would be compared.
    QVariant expectedAfterSet;
};

// Gives a braced list one fixed type. The getters and the expected values both build their records
// through it, so the two sides compare as lists, element by element and in the same order.
QVariantList list(std::initializer_list<QVariant> items)
{
    return QVariantList(items);
}

// Built on the first call and then kept for the life of the process. roundTrip_data() hands out
// only indexes into it, so Operation needs no metatype, and the references taken by roundTrip()
// stay valid.
const QList<Operation>& operations()
{
    static const QList<Operation> ops = {
        {"language",
         [](VDM& d) { QString c; d.getVisionCurrentLang(c); return QVariant(c); },
         [](VDM& d) { return d.setVisionCurrentLang(QStringLiteral("zh_TW")); },
         [] { return QVariant(BrokerKeys::systemLanguage()); }, QStringLiteral("zh_TW")},
        {"suite language follows the presenter's",
         [](VDM& d) { QString c; d.getCurrentLang(c); return QVariant(c); },
         [](VDM& d) { return d.setVisionCurrentLang(QStringLiteral("ja_JP")); },
         [] { return QVariant(BrokerKeys::systemLanguage()); }, QStringLiteral("ja_JP")},
        {"capture record",
         [](VDM& d) {
             QString prefix, folder, format;
             // Both flags start opposite to their defaults (true and false), and style starts at
             // -1 where 0 is the default. A getter that left an argument untouched would fail the
             // default check instead of passing by luck.
             bool save = false, view = true;
             int style = -1;
             d.getVisionCaptureData(prefix, folder, save, view, format, style);
             return QVariant(list({prefix, folder, save, view, format, style}));
         },
         [](VDM& d) { return d.setVisionCaptureData(QStringLiteral("Lesson "), QStringLiteral("/srv/Pic"), false, true, QStringLiteral("png"), 2); },
         [] { return QVariant(list({QStringLiteral("Capture"), docs() + QStringLiteral("/Kiru/Media Library/Picture"), true, false, QStringLiteral("JPEG"), 0})); },
         list({QStringLiteral("Lesson "), QStringLiteral("/srv/Pic"), false, true, QStringLiteral("png"), 2})},
        {"capture format",
         [](VDM& d) { QString f; const bool ok = d.getVisionCapturedFileFormat(f); return QVariant(list({ok, f})); },
         [](VDM& d) { return d.setVisionCaptureData(QStringLiteral("a"), QStringLiteral("/b"), true, false, QStringLiteral("tiff"), 0); },
         [] { return QVariant(list({true, QStringLiteral("JPEG")})); }, list({true, QStringLiteral("tiff")})},
        {"high-quality capture program",
         [](VDM& d) { return QVariant(d.getLastHqCaptureAp()); },
         [](VDM& d) { return d.setCurHqCaptureAp(QStringLiteral("Corvik")); },
         [] { return QVariant(QString()); }, QStringLiteral("Corvik")},
        {"recording record",
         [](VDM& d) {
             QString prefix, folder, mic;
             // Starts at the far end from the default: LOW is 2 as an integer and the default is
             // 0, so an unwritten argument shows up. The set step stores LOW, which is why 2
             // stands in the expected record.
             VDM::RECORD_QUALITY q = VDM::RECORD_QUALITY_LOW;
             bool open = true;
             int style = -1, extra = -1;
             d.getVisionRecordData(prefix, folder, q, open, style, mic, extra);
             return QVariant(list({prefix, folder, int(q), open, style, mic, extra}));
         },
         [](VDM& d) { return d.setVisionRecordData(QStringLiteral("Rec"), QStringLiteral("/srv/Vid"), VDM::RECORD_QUALITY_LOW, true, 1, QStringLiteral("alsa:mic-1"), 7); },
         [] { return QVariant(list({QStringLiteral("Video"), docs() + QStringLiteral("/Kiru/Media Library/Video"), 0, false, 0, QString(), 0})); },
         list({QStringLiteral("Rec"), QStringLiteral("/srv/Vid"), 2, true, 1, QStringLiteral("alsa:mic-1"), 7})},
        {"recording record, four values",
         [](VDM& d) {
             QString prefix, folder;
             // The shorter overload reads the same record as the seven-value one. Here the setter
             // stores MEDIUM, expected back as 1, while style, microphone and the extra number are
             // written but not asked for.
             VDM::RECORD_QUALITY q = VDM::RECORD_QUALITY_LOW;
             bool open = true;
             d.getVisionRecordData(prefix, folder, q, open);
             return QVariant(list({prefix, folder, int(q), open}));
         },
         [](VDM& d) { return d.setVisionRecordData(QStringLiteral("R"), QStringLiteral("/v"), VDM::RECORD_QUALITY_MEDIUM, true, 2, QString(), 0); },
         [] { return QVariant(list({QStringLiteral("Video"), docs() + QStringLiteral("/Kiru/Media Library/Video"), 0, false})); },
         list({QStringLiteral("R"), QStringLiteral("/v"), 1, true})},
        {"presentation flags",
         [](VDM& d) { bool a = true, b = true; d.getCurPptProperty(a, b); return QVariant(list({a, b})); },
         nullptr, [] { return QVariant(list({false, false})); }, {}},
        {"automatic adjustments",
         [](VDM& d) { return QVariant(d.getVisionAutoAdjSettings()); },
         [](VDM& d) { return d.setVisionAutoAdjSettings(15); }, [] { return QVariant(0); }, 15},
        {"flicker",
         [](VDM& d) { return QVariant(d.getVisionFlickerHz()); },
         [](VDM& d) { return d.setVisionFlickerHz(50); }, [] { return QVariant(60); }, 50},
        {"wireless bit rate",
         [](VDM& d) { unsigned b = 0; d.getVisionWDCBitrate(&b); return QVariant(b); },
         [](VDM& d) { return d.setVisionWDCBitrate(4294967295u); }, [] { return QVariant(1300234u); }, 4294967295u},
        {"noise reduction",
         [](VDM& d) { bool on = true; d.getVisionTextModeNoiseReduction(on); return QVariant(on); },
         [](VDM& d) { return d.setVisionTextModeNoiseReduction(true); }, [] { return QVariant(false); }, true},
        {"speech voice and speed",
         [](VDM& d) { int v = -1, s = -1; d.getVisionTtsVars(v, s); return QVariant(list({v, s})); },
         nullptr, [] { return QVariant(list({0, 0})); }, {}},
        {"main camera",
         [](VDM& d) { VDM::VISION_TYPE k = VDM::VISION_WIRELESS; QString id = QStringLiteral("x"); d.askForMainVision(k, id, QString()); return QVariant(list({int(k), id})); },
         [](VDM& d) { return d.setMainVision(VDM::VISION_WIRELESS, QStringLiteral("0A-1B-2C-3D-4E-5F")); },
         [] { return QVariant(list({0, QString()})); }, list({1, QStringLiteral("0A-1B-2C-3D-4E-5F")})},
        {"current wireless camera",
         [](VDM& d) { QString mac = QStringLiteral("x"); d.getCurrentPadlensMac(mac); return QVariant(mac); },
         [](VDM& d) { return d.setMainVision(VDM::VISION_WIRELESS, QStringLiteral("0A-1B-2C-3D-4E-5F")); },
         [] { return QVariant(QString()); }, QStringLiteral("0A-1B-2C-3D-4E-5F")},
        {"passcode",
         [](VDM& d) { QString p = QStringLiteral("x"); d.getWifiVisionPasscode(QStringLiteral("0A-1B-2C-3D-4E-5F"), p); return QVariant(p); },
         [](VDM& d) { return d.setWifiVisionPasscode(QStringLiteral("0A-1B-2C-3D-4E-5F"), QStringLiteral("pa=ss\n\"word\"")); },
         [] { return QVariant(QString()); }, QStringLiteral("pa=ss\n\"word\"")},
        {"favourites",
         [](VDM& d) { return QVariant(QStringList(d.getFavotiteDocCams())); },
         [](VDM& d) { return d.setFavotiteDocCams({QStringLiteral("0A-1B-2C-3D-4E-5F"), QString(), QStringLiteral("a,b")}); },
         [] { return QVariant(QStringList()); }, QStringList({QStringLiteral("0A-1B-2C-3D-4E-5F"), QString(), QStringLiteral("a,b")})},
        {"resolution offered",
         [](VDM& d) { return QVariant(d.getVisionIsEnableResolution()); },
         nullptr, [] { return QVariant(true); }, {}},
        {"high resolution",
         [](VDM& d) { return QVariant(d.getVisionIsHighResolution()); },
         [](VDM& d) { return d.setVisionIsHighResolution(false); }, [] { return QVariant(true); }, false},
        {"student-pen model",
         [](VDM& d) { return QVariant(d.getIsPenIPriorityPlayGame()); },
         [](VDM& d) { return d.setIsPenIPriorityPlayGame(false); }, [] { return QVariant(true); }, false},
        {"teacher pen mode",
         [](VDM& d) { bool p = false; d.getTeacherPenIsPresentationMode(p); return QVariant(p); },
         [](VDM& d) { return d.setTeacherPenIsPresentationMode(false); }, [] { return QVariant(true); }, false},
        {"class sort",
         [](VDM& d) { int o = -1; bool a = false; d.getVisionClassDisplaySort(o, a); return QVariant(list({o, a})); },
         [](VDM& d) { return d.setVisionClassDisplaySort(3, false); }, [] { return QVariant(list({1, true})); }, list({3, false})},
        {"student sort",
         [](VDM& d) { int o = -1; bool a = false; d.getVisionStudentDisplaySort(o, a); return QVariant(list({o, a})); },
         [](VDM& d) { return d.setVisionStudentDisplaySort(9, false); }, [] { return QVariant(list({0, true})); }, list({9, false})},
        {"update check at start",
         [](VDM& d) { return QVariant(d.getIsOpenCheck4UpdateWhenOpenAP()); },
         [](VDM& d) { return d.setIsOpenCheck4UpdateWhenOpenAP(true); }, [] { return QVariant(false); }, true},
    };
    // The rows above pick awkward values on purpose. 4294967295 is the largest 32-bit unsigned
    // number and would come back negative from a signed int; the favourites hold an empty entry
    // and "a,b", which a plain comma-joined list would drop or split; the passcode holds an equals
    // sign, a newline and quotes.
    return ops;
}

// A file that can't be opened gives the same empty result as an empty file, so a caller that needs
// the file to exist has to compare against known content.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates missing parent folders first, because tests put a store in place before a client has
// run. A failed QVERIFY marks the test as failed but returns only from this helper; the calling
// test carries on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Lists what was moved out of the store's way, by the name pattern of the store file plus
// ".corrupt-". Folders are included because corruptStoreIsSetAside() also puts a folder where the
// file belongs.
QStringList asideFiles()
{
    const QFileInfo store(VDM::storePath());
    return store.dir().entryList({store.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files | QDir::Dirs);
}

// A holder in the shape the programs use: set-up at once or on serverReady().
class Holder : public QObject
{
public:
    // Takes exactly one of two paths, so setUps ends at 1 whether the client is ready now or
    // later. The members are initialised before this body runs, so setUp() can be called from
    // here. The connection uses a member pointer, which works without Q_OBJECT in this class.
    Holder()
        : dm(new VDM(QString()))
    {
        if (dm->isReady())
            setUp();
        else
            connect(dm.get(), &VDM::serverReady, this, &Holder::setUp);
    }
    // Counts its calls so a test can tell a missing set-up from a repeated one, and reads a
    // setting at once to show that reads are served by the time serverReady() arrives.
    void setUp()
    {
        ++setUps;
        dm->getVisionCurrentLang(language);
    }
    std::unique_ptr<VDM> dm;
    int setUps = 0;
    QString language;
};

// Lives outside the test class because a Qt message handler is a plain function with no object to
// write to. Tests clear it before installing the handler, or they would see messages of an earlier
// test.
QStringList capturedMessages;
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages << message;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// every data row and not just around every function. A function ending in _data supplies the rows
// for the slot of the same name.
class TestBroker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void supportedLanguages();
    void generatedNames_data();
    void generatedNames();

    void changeSignalOncePerClient_data();
    void changeSignalOncePerClient();
    void passcodeRemovalSignalsEmpty();
    void externalEditReachesClients();

    void notReadyClientReadsNothingUntilReady();
    void readyDelayFromEnvironment();

    void corruptStoreIsSetAside_data();
    void corruptStoreIsSetAside();
    void unknownAndBadValuesSurviveWrites();
    void storeIsPrivate();
    void staleLockOfDeadWriterIsTakenOver();
    void passcodesNeverLogged();
    void writeBeyondTheReadLimitIsRefused();
    void badPasscodeEntryCostsOnlyItself();
    void passcodesLiveInTheKeyringNotTheFile();
    void withoutKeyringPasscodesServeTheSession();

private:
    // Held by pointer so init() can swap in a new folder; dropping the old object deletes that
    // folder and what is in it.
    std::unique_ptr<QTemporaryDir> m_config;
    // The desktop keyring of these tests: one per process, emptied per test.
    MemorySecretStore m_keyring;
};

void TestBroker::init()
{
    // A fresh store for every test: the path follows XDG_CONFIG_HOME and the
    // store is made again once no client of the old one is left.
    m_config = std::make_unique<QTemporaryDir>();
    // Checked before the path is exported, since without a real folder the store path would not
    // lead to a private place for this test.
    QVERIFY(m_config->isValid());
    // The keyring object outlives the temporary folders, so a passcode left by one test would be
    // found by the next one even though its store file is new.
    m_keyring.secrets.clear();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

// Also runs when a check failed and the test returned early. Without the release, a test that
// stopped while readiness was held would leave the following tests with clients that never become
// ready; the delay variable would leak in the same way.
void TestBroker::cleanup()
{
    VDM::releaseReadiness();
    qunsetenv("KIRU_BROKER_READY_DELAY_MS");
    m_config.reset();
}

void TestBroker::roundTrip_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < operations().size(); ++i)
        QTest::newRow(operations()[i].name) << i;
}

// Checks a value at four points: the default, the setting client, a second client in the same
// process, and a client made after all the others are gone. The last one can't be served from
// memory left by the setter.
void TestBroker::roundTrip()
{
    QFETCH(int, index);
    const Operation& op = operations()[index];

    auto setter = std::make_unique<VDM>(QString());
    QCOMPARE(op.get(*setter), op.expectedDefault());
    // Operations without a setter end here, with only their default checked.
    if (!op.set)
        return;
    QCOMPARE(op.set(*setter), int(VDM::Ok));
    QCOMPARE(op.get(*setter), op.expectedAfterSet);

    {
        VDM other {QString()};
        QCOMPARE(op.get(other), op.expectedAfterSet);
    }

    // Survives the end of every client: the next one reads the file afresh.
    const std::weak_ptr<BrokerStore> store = BrokerStore::shared();
    // The second client went away with its block, so this ends the last one. The value has to be
    // stored by then, as no flush() is called before the next client reads it.
    setter.reset();
    QVERIFY(store.expired());
    VDM later {QString()};
    QCOMPARE(op.get(later), op.expectedAfterSet);
}

// The two lists are parallel, so their sizes have to agree. The system language must be among the
// codes because it is the default of the language setting, and a default that isn't offered could
// not be chosen again.
void TestBroker::supportedLanguages()
{
    VDM dm {QString()};
    QList<QString> codes, names;
    QCOMPARE(dm.getSupportLang(codes, names), int(VDM::Ok));
    QCOMPARE(codes.size(), names.size());
    QVERIFY(codes.contains(QStringLiteral("en_US")));
    QVERIFY(codes.contains(BrokerKeys::systemLanguage()));
    for (const QString& code : codes)
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]{2}_[A-Z]{2}$")).match(code).hasMatch(), qPrintable(code));
}

void TestBroker::generatedNames_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("capturePattern");
    QTest::addColumn<QString>("recordPattern");
    // The date has three two-digit or named parts, then an underscore and six digits. "Lesson
    // 05-09-24_141530.png" fits style 0, "Lesson May-09-24_141530.bmp" style 1 and "Lesson
    // 09-May-24_141530.jpg" style 2. The month name may be any text free of digits and hyphens, so
    // the test doesn't depend on the locale.
    QTest::newRow("month number") << 0 << "png" << "^Lesson \\d\\d-\\d\\d-\\d\\d_\\d{6}\\.png$" << "^Lesson \\d\\d-\\d\\d-\\d\\d_\\d{6}\\.mov$";
    QTest::newRow("month name first") << 1 << "BMP" << "^Lesson [^\\d-]+-\\d\\d-\\d\\d_\\d{6}\\.bmp$" << "^Lesson [^\\d-]+-\\d\\d-\\d\\d_\\d{6}\\.mov$";
    QTest::newRow("day first") << 2 << "JPEG" << "^Lesson \\d\\d-[^\\d-]+-\\d\\d_\\d{6}\\.jpg$" << "^Lesson \\d\\d-[^\\d-]+-\\d\\d_\\d{6}\\.mov$";
}

// The same style is stored in both records because each name is built from its own record. The
// capture extension comes from the stored format, lowered for BMP and shortened to jpg for JPEG,
// while the recording extension is the argument of the call. The prefix's trailing space must
// survive, as no separator is added after it.
void TestBroker::generatedNames()
{
    QFETCH(int, style);
    QFETCH(QString, format);
    QFETCH(QString, capturePattern);
    QFETCH(QString, recordPattern);
    VDM dm {QString()};
    dm.setVisionCaptureData(QStringLiteral("Lesson "), QStringLiteral("/x"), true, false, format, style);
    dm.setVisionRecordData(QStringLiteral("Lesson "), QStringLiteral("/y"), VDM::RECORD_QUALITY_HIGH, false, style,
                           QString(), 0);
    const QString capture = dm.getCurVisionCaptureName();
    const QString record = dm.getCurVisionRecordName(QStringLiteral("mov"));
    QVERIFY2(QRegularExpression(capturePattern).match(capture).hasMatch(), qPrintable(capture));
    QVERIFY2(QRegularExpression(recordPattern).match(record).hasMatch(), qPrintable(record));
}

void TestBroker::changeSignalOncePerClient_data()
{
    QTest::addColumn<QByteArray>("signal");
    // A column type has to be known to the metatype system, which is why Setter is declared to it
    // at the top, outside the unnamed namespace.
    QTest::addColumn<Setter>("set");
    QTest::addColumn<QVariantList>("arguments");

    const Setter language = [](VDM& d) { return d.setVisionCurrentLang(QStringLiteral("ru_RU")); };
    const Setter favourites = [](VDM& d) { return d.setFavotiteDocCams({QStringLiteral("A"), QStringLiteral("B")}); };
    const Setter mainVision = [](VDM& d) { return d.setMainVision(VDM::VISION_WIRELESS, QStringLiteral("M")); };
    const Setter passcode = [](VDM& d) { return d.setWifiVisionPasscode(QStringLiteral("M"), QStringLiteral("s3cret")); };
    const Setter capture = [](VDM& d) { return d.setVisionCaptureData(QStringLiteral("C"), QStringLiteral("/pics"), true, false, QStringLiteral("jpg"), 0); };
    const Setter record = [](VDM& d) { return d.setVisionRecordData(QStringLiteral("V"), QStringLiteral("/vids"), VDM::RECORD_QUALITY_HIGH, false, 0, QString(), 0); };
    const Setter flicker = [](VDM& d) { return d.setVisionFlickerHz(50); };
    const Setter resolution = [](VDM& d) { return d.setVisionIsHighResolution(false); };

    QTest::newRow("language") << QByteArray(SIGNAL(languageSettingChanged(QString))) << language << QVariantList {QStringLiteral("ru_RU")};
    // The outer list holds the signal's arguments and the inner one is the single argument itself:
    // one argument with two entries, not two arguments.
    QTest::newRow("favourites") << QByteArray(SIGNAL(favotiteDocCamsChanged(QList<QString>))) << favourites << QVariantList {QStringList {QStringLiteral("A"), QStringLiteral("B")}};
    // The signature is matched as text, so it spells out VelorDataManager, as the signal's
    // declaration does; the VDM alias would not be found.
    QTest::newRow("main camera") << QByteArray(SIGNAL(mainVisionChanged(VelorDataManager::VISION_TYPE,QString))) << mainVision << QVariantList {QVariant::fromValue(VDM::VISION_WIRELESS), QStringLiteral("M")};
    QTest::newRow("passcode") << QByteArray(SIGNAL(visionPasscodeChanged(QString,QString))) << passcode << QVariantList {QStringLiteral("M"), QStringLiteral("s3cret")};
    QTest::newRow("capture folder") << QByteArray(SIGNAL(visionMediaSaveFolderChanged(VelorDataManager::MEDIA_TYPE,QString))) << capture << QVariantList {QVariant::fromValue(VDM::MEDIA_IMAGE), QStringLiteral("/pics")};
    QTest::newRow("recording folder") << QByteArray(SIGNAL(visionMediaSaveFolderChanged(VelorDataManager::MEDIA_TYPE,QString))) << record << QVariantList {QVariant::fromValue(VDM::MEDIA_VIDEO), QStringLiteral("/vids")};
    QTest::newRow("flicker") << QByteArray(SIGNAL(visionFlickerHzChanged(int))) << flicker << QVariantList {50};
    QTest::newRow("resolution") << QByteArray(SIGNAL(visionResolutionChanged(bool))) << resolution << QVariantList {false};
}

// Both the client that sets and the one that only listens must get the signal, and just once. The
// count is taken after three chances to repeat it: the set, a reload of the same content, and a
// second set with equal values.
void TestBroker::changeSignalOncePerClient()
{
    QFETCH(QByteArray, signal);
    QFETCH(Setter, set);
    QFETCH(QVariantList, arguments);

    VDM setter {QString()};
    VDM other {QString()};
    QSignalSpy setterSpy(&setter, signal.constData());
    QSignalSpy otherSpy(&other, signal.constData());
    // A mistyped signature makes the spy invalid, and its count of 0 would then look like a signal
    // that was never sent.
    QVERIFY(setterSpy.isValid());

    QCOMPARE(set(setter), int(VDM::Ok));
    // The file notification of our own write must not repeat the signal.
    BrokerStore::shared()->reload();
    // Change signals are delivered through the event loop. Letting it run here brings in the
    // signal of the first set, and a repeat caused by the reload if there were one.
    QCoreApplication::processEvents();
    // Storing the same values again changes nothing and signals nothing.
    QCOMPARE(set(setter), int(VDM::Ok));

    for (QSignalSpy* spy : {&setterSpy, &otherSpy}) {
        QCOMPARE(spy->count(), 1);
        const QVariantList got = spy->first();
        QCOMPARE(got.size(), arguments.size());
        for (int i = 0; i < got.size(); ++i) {
            // An enumeration may arrive under a different metatype from the one the row holds, and
            // variants of different types needn't compare equal, so those are compared by number.
            if (arguments[i].metaType() == got[i].metaType())
                QCOMPARE(got[i], arguments[i]);
            else
                QCOMPARE(got[i].toInt(), arguments[i].toInt()); // enumerations
        }
    }
}

// Removing one passcode must leave the other alone, hence two cameras. The signal names the
// removed camera and carries an empty code, which is how a listener tells removal from a change.
void TestBroker::passcodeRemovalSignalsEmpty()
{
    VDM dm {QString()};
    dm.setWifiVisionPasscode(QStringLiteral("M1"), QStringLiteral("one"));
    dm.setWifiVisionPasscode(QStringLiteral("M2"), QStringLiteral("two"));
    QCoreApplication::processEvents(); // their signals come from the event loop
    QSignalSpy spy(&dm, &VDM::visionPasscodeChanged);
    QCOMPARE(dm.setWifiVisionPasscode(QStringLiteral("M1"), QString()), int(VDM::Ok));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.first(), (QVariantList {QStringLiteral("M1"), QString()}));
    // Starts non-empty so that the empty result below has to come from the getter.
    QString code = QStringLiteral("x");
    dm.getWifiVisionPasscode(QStringLiteral("M1"), code);
    QCOMPARE(code, QString());
    dm.getWifiVisionPasscode(QStringLiteral("M2"), code);
    QCOMPARE(code, QStringLiteral("two"));
    // One camera, either form of its MAC text.
    dm.setWifiVisionPasscode(QStringLiteral("0a:1b:2c:3d:4e:5f"), QStringLiteral("three"));
    dm.getWifiVisionPasscode(QStringLiteral("0A-1B-2C-3D-4E-5F"), code);
    QCOMPARE(code, QStringLiteral("three"));
}

void TestBroker::externalEditReachesClients()
{
    // Another program replacing the file, as every writer does (a rename).
    VDM dm {QString()};
    QSignalSpy enable(&dm, &VDM::visionResolutionEnableChanged);
    QSignalSpy flicker(&dm, &VDM::visionFlickerHzChanged);
    const QString path = VDM::storePath();
    // The new content is completed under another name in the same folder, so the rename never
    // exposes a half-written store and doesn't cross file systems.
    writeAll(path + QStringLiteral(".new"), "[Broker]\nvisionIsEnableResolution=false\nvisionFlickerHz=50\n");
    // QFile::rename() refuses to replace an existing file, so the old one goes first. The result
    // is not checked because there may be no store file yet.
    QFile::remove(path);
    QVERIFY(QFile::rename(path + QStringLiteral(".new"), path));
    QVERIFY(enable.wait(5000));
    QCOMPARE(enable.first().first().toBool(), false);
    // Already 1 when the other signal has been waited for: one reload reports both changed keys,
    // and each changed key is reported once.
    QCOMPARE(flicker.count(), 1);
    QCOMPARE(dm.getVisionIsEnableResolution(), false);
    QCOMPARE(dm.getVisionFlickerHz(), 50);
}

// Contrasts a client that waits for serverReady() with one that calls too early. A refused call
// leaves the caller's variable as it was and is not carried out later.
void TestBroker::notReadyClientReadsNothingUntilReady()
{
    {
        VDM writer {QString()};
        // The writer ends with its block, before readiness is held, so the language is stored and
        // the holder can prove afterwards that it read the real value.
        writer.setVisionCurrentLang(QStringLiteral("ru_RU"));
    }
    VDM::holdReadiness();
    Holder holder;
    VDM bare {QString()};
    QVERIFY(!holder.dm->isReady());
    QCOMPARE(holder.setUps, 0);
    QCOMPARE(holder.dm->readsWhileNotReady(), 0);

    // What a careless caller would get: nothing, and it is counted.
    QString code = QStringLiteral("untouched");
    QCOMPARE(bare.getVisionCurrentLang(code), int(VDM::NotReady));
    QCOMPARE(code, QStringLiteral("untouched"));
    QCOMPARE(bare.getFavotiteDocCams(), QList<QString>());
    QCOMPARE(bare.setVisionFlickerHz(50), int(VDM::NotReady));
    // Two reads were tried, the language and the favourites. The refused setVisionFlickerHz() is
    // reported through its result and not counted, and neither is isReady().
    QCOMPARE(bare.readsWhileNotReady(), 2);

    QSignalSpy ready(holder.dm.get(), &VDM::serverReady);
    VDM::releaseReadiness();
    QTRY_COMPARE(holder.setUps, 1);
    // Gives a second serverReady() the chance to arrive, so that the following counts of 1 mean
    // once and not merely once so far.
    QCoreApplication::processEvents();
    QCOMPARE(holder.setUps, 1);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(holder.language, QStringLiteral("ru_RU"));
    QCOMPARE(holder.dm->readsWhileNotReady(), 0);
    QVERIFY(bare.isReady());
    // Still the default 60: the 50 refused earlier was dropped, not queued until the client became
    // ready.
    QCOMPARE(bare.getVisionFlickerHz(), 60);
}

// Even a delay of 0 keeps the client from being ready inside its constructor. Readiness comes from
// the event loop, so the count is 0 right after construction and 1 only once QTRY_COMPARE has let
// events run.
void TestBroker::readyDelayFromEnvironment()
{
    qputenv("KIRU_BROKER_READY_DELAY_MS", "0");
    Holder holder;
    QCOMPARE(holder.setUps, 0);
    QTRY_COMPARE(holder.setUps, 1);
    QCOMPARE(holder.language, BrokerKeys::systemLanguage());
}

void TestBroker::corruptStoreIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("folder");
    // The literal is split so that the E isn't read as part of the hex escape. The length is given
    // because the embedded zero bytes would otherwise end the array early: 8 bytes of header, 7 of
    // text and the closing zero make 16.
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x00\x00garbage", 16) << false;
    // This row and the next open with a well-formed flicker line of 50, yet the test expects 60.
    // One damaged part condemns the whole file, and nothing is salvaged from the good lines.
    QTest::newRow("not UTF-8") << QByteArray("visionFlickerHz=50\nlanguage=\"\xff\xfe\"\n") << false;
    QTest::newRow("not settings") << QByteArray("visionFlickerHz=50\nthis is no setting\n") << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

// Damage must not stop a client from getting ready or from writing. The broken content is moved
// aside byte for byte, not deleted, and a new store then takes its place.
void TestBroker::corruptStoreIsSetAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    const QString path = VDM::storePath();
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        writeAll(path, bytes);

    VDM dm {QString()};
    QVERIFY(dm.isReady());
    QCOMPARE(dm.getVisionFlickerHz(), 60);
    const QStringList aside = asideFiles();
    QCOMPARE(aside.size(), 1);
    if (!folder)
        QCOMPARE(readAll(QFileInfo(path).dir().filePath(aside.first())), bytes);

    QCOMPARE(dm.setVisionFlickerHz(50), int(VDM::Ok));
    QVERIFY(BrokerIniFormat::parse(readAll(path)).ok);
    QCOMPARE(dm.getVisionFlickerHz(), 50);
}

// A file that parses is not a damaged one, even with values of the wrong kind. Such a value reads
// as its default while its text stays in the file, until its own key is written.
void TestBroker::unknownAndBadValuesSurviveWrites()
{
    const QString path = VDM::storePath();
    writeAll(path, "; kept by hand\n[Broker]\nvisionFlickerHz=fifty\nvisionAutoAdjSettings=\"3\"\n"
                   "visionRecordQuality=1.5\notherProgram=\"x\"\n");
    VDM dm {QString()};
    QCOMPARE(dm.getVisionFlickerHz(), 60);     // unreadable value: the default
    QCOMPARE(dm.getVisionAutoAdjSettings(), 0); // wrong type: the default
    QString prefix, folder;
    VDM::RECORD_QUALITY quality = VDM::RECORD_QUALITY_LOW;
    bool open = true;
    dm.getVisionRecordData(prefix, folder, quality, open);
    QCOMPARE(quality, VDM::RECORD_QUALITY_HIGH); // not a whole number: the default
    // Rules out that the defaults above came from setting the whole file aside.
    QVERIFY(asideFiles().isEmpty());

    // Writes a key that isn't in the file yet, which makes the store rewrite itself. The checks
    // below show that lines it can't use, or doesn't know, are carried over as they were.
    QCOMPARE(dm.setVisionTextModeNoiseReduction(true), int(VDM::Ok));
    QVERIFY(dm.flush());
    const QByteArray text = readAll(path);
    QVERIFY2(text.contains("visionFlickerHz=fifty\n"), text.constData());
    QVERIFY2(text.contains("visionAutoAdjSettings=\"3\"\n"), text.constData());
    QVERIFY2(text.contains("otherProgram=\"x\"\n"), text.constData());
    QVERIFY2(text.contains("visionTextModeNoiseReduction=true\n"), text.constData());

    QCOMPARE(dm.setVisionFlickerHz(50), int(VDM::Ok));
    QVERIFY(dm.flush());
    QVERIFY(readAll(path).contains("visionFlickerHz=50\n"));
}

// The existing file starts readable by group and others, so the test shows that writing narrows
// the permissions and doesn't merely keep them.
void TestBroker::storeIsPrivate()
{
    const QString path = VDM::storePath();
    writeAll(path, "[Broker]\n");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    VDM dm {QString()};
    QCOMPARE(dm.setWifiVisionPasscode(QStringLiteral("M"), QStringLiteral("s3cret")), int(VDM::Ok));
    QVERIFY(dm.flush());
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // Qt also reports what the current user may do, in separate bits from those of the owner. They
    // are masked out because they would make the comparison fail; any group or other bit still
    // does.
    QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);

    // A store made from nothing is private too, in a private folder.
    init();
    VDM fresh {QString()};
    QCOMPARE(fresh.setVisionFlickerHz(50), int(VDM::Ok));
    QVERIFY(fresh.flush());
    const QString freshPath = VDM::storePath();
    // Makes sure the second half looks at a new file and not again at the one already narrowed.
    // The folder below is checked with the execute bit added, which its owner needs to enter it.
    QVERIFY(freshPath != path);
    QCOMPARE(QFileInfo(freshPath).permissions() & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
    QCOMPARE(QFileInfo(QFileInfo(freshPath).absolutePath()).permissions()
                 & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             ownerOnly | QFile::ExeOwner);
}

void TestBroker::staleLockOfDeadWriterIsTakenOver()
{
    // A writer that died holding the lock: a process that took it and was killed.
    QProcess holder;
    // The helper inherits this process's environment, including the XDG_CONFIG_HOME set by init(),
    // so it locks the same store. BROKER_PEER must name the helper program.
    holder.start(QString::fromLocal8Bit(qgetenv("BROKER_PEER")), {QStringLiteral("hold-lock")});
    QVERIFY(holder.waitForReadyRead(10000));
    // Waiting for this line ensures the lock was really taken; killing the helper earlier could
    // leave nothing to take over.
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    // The kill gives the helper no chance to clean up. If the lock file were missing, the write
    // below would succeed without proving anything.
    QVERIFY(QFile::exists(VDM::storePath() + QStringLiteral(".lock")));

    VDM dm {QString()};
    QCOMPARE(dm.setVisionFlickerHz(50), int(VDM::Ok));
    QCOMPARE(dm.getVisionFlickerHz(), 50);
}

void TestBroker::passcodesNeverLogged()
{
    const QString secret = QStringLiteral("Zebra-7731-secret");
    capturedMessages.clear();
    // Turns on every level of these categories, debug included, so that messages normally switched
    // off are searched as well.
    QLoggingCategory::setFilterRules(QStringLiteral("kiru.broker*=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    {
        // A broken store holding a passcode, set aside with a warning ...
        writeAll(VDM::storePath(), "wifiVisionPasscodes={\"M\":\"" + secret.toUtf8() + "\"}\nbroken line\n");
        VDM dm {QString()};
        // ... then passcodes stored, read and forgotten.
        dm.setWifiVisionPasscode(QStringLiteral("M"), secret);
        QString code;
        dm.getWifiVisionPasscode(QStringLiteral("M"), code);
        dm.setWifiVisionPasscode(QStringLiteral("M"), QString());
    }
    // Restored only after the client's block has ended, so messages from its teardown are
    // captured, and before the checks, so their own failure output goes to the usual handler.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(!capturedMessages.isEmpty()); // the set-aside was reported
    for (const QString& message : std::as_const(capturedMessages))
        QVERIFY2(!message.contains(secret), qPrintable(message));
}

// A refused write has to leave no trace: the file stays byte for byte the same, and the client's
// own view returns to the old list and doesn't keep the one that could not be stored.
void TestBroker::writeBeyondTheReadLimitIsRefused()
{
    const QString path = VDM::storePath();
    VDM dm {QString()};
    QCOMPARE(dm.setVisionFlickerHz(50), int(VDM::Ok));
    QCOMPARE(dm.setWifiVisionPasscode(QStringLiteral("M"), QStringLiteral("s3cret")), int(VDM::Ok));
    QVERIFY(dm.flush());
    const QByteArray before = readAll(path);

    // A favourites list the readers would refuse as a damaged store.
    QList<QString> huge;
    const QString filler(100, QLatin1Char('x'));
    // An entry takes at least its 100 filler characters plus two quotes and a comma, so 103 is a
    // lower estimate. When the loop ends, the list alone is past the limit, whatever else the file
    // holds. The appended number keeps the entries distinct.
    while (qint64(huge.size()) * (filler.size() + 3) <= BrokerIniFormat::MaxStoreBytes)
        huge << filler + QString::number(huge.size());
    QCOMPARE(dm.setFavotiteDocCams(huge), int(VDM::StoreFailed));
    QVERIFY(dm.flush());
    QCOMPARE(readAll(path), before);
    QVERIFY(dm.getFavotiteDocCams().isEmpty());

    // What a next client reads: everything as it was, nothing set aside.
    BrokerStore::shared()->reload();
    QCOMPARE(dm.getVisionFlickerHz(), 50);
    QString passcode;
    dm.getWifiVisionPasscode(QStringLiteral("M"), passcode);
    QCOMPARE(passcode, QStringLiteral("s3cret"));
    QVERIFY(asideFiles().isEmpty());
}

// The middle entry has a number where text belongs. Its neighbours on both sides must still be
// read, so the fault may not end the reading of the map.
void TestBroker::badPasscodeEntryCostsOnlyItself()
{
    const QString path = VDM::storePath();
    writeAll(path, "[Broker]\nwifiVisionPasscodes={\"AA\":\"one\",\"BB\":5,\"CC\":\"three\"}\n");
    capturedMessages.clear();
    // The handler is in place only while the client is made, which is when the store is read and
    // the bad entry reported.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    VDM dm {QString()};
    qInstallMessageHandler(previous);
    QString passcode;
    dm.getWifiVisionPasscode(QStringLiteral("AA"), passcode);
    QCOMPARE(passcode, QStringLiteral("one"));
    dm.getWifiVisionPasscode(QStringLiteral("CC"), passcode);
    QCOMPARE(passcode, QStringLiteral("three"));
    const QString said = capturedMessages.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QLatin1String("entry BB of wifiVisionPasscodes")), qPrintable(said));

    // The good entries went to the keyring; the file keeps none of them.
    QCOMPARE(m_keyring.secrets.value(QStringLiteral("wireless camera AA")), QStringLiteral("one"));
    QCOMPARE(m_keyring.secrets.value(QStringLiteral("wireless camera CC")), QStringLiteral("three"));
    QCOMPARE(dm.setWifiVisionPasscode(QStringLiteral("DD"), QStringLiteral("four")), int(VDM::Ok));
    QVERIFY(dm.flush());
    const QByteArray text = readAll(path);
    // The bad entry is gone as well, unlike the unreadable plain settings, which stay in the file.
    // BB is searched with its quotes so that the same two letters inside another value don't
    // count.
    for (const char* secret : {"one", "three", "four", "\"BB\""})
        QVERIFY2(!text.contains(secret), text.constData());
}

// Passwords set in one program are in the keyring under the camera's MAC in
// the "-" form, whichever form was given; the settings file holds none, and
// a password an earlier version left there is moved at the first read.
void TestBroker::passcodesLiveInTheKeyringNotTheFile()
{
    const QString path = VDM::storePath();
    writeAll(path, "[Broker]\nwifiVisionPasscodes={\"0a:1b:2c:3d:4e:5f\":\"old-Pass\"}\n");
    VDM dm {QString()};
    VDM other {QString()};
    QString code;
    QCOMPARE(dm.getWifiVisionPasscode(QStringLiteral("0A-1B-2C-3D-4E-5F"), code), int(VDM::Ok));
    QCOMPARE(code, QStringLiteral("old-Pass"));
    // Runs off signals still waiting from the move to the keyring, before the spy exists, so the
    // count of 1 further down belongs to the new password alone.
    QCoreApplication::processEvents();
    QSignalSpy changes(&other, &VDM::visionPasscodeChanged);
    QCOMPARE(m_keyring.secrets.value(QStringLiteral("wireless camera 0A-1B-2C-3D-4E-5F")), QStringLiteral("old-Pass"));
    QVERIFY(dm.flush());
    QVERIFY2(!readAll(path).contains("old-Pass"), readAll(path).constData());

    QCOMPARE(dm.setWifiVisionPasscode(QStringLiteral("02:4B:00:00:00:01"), QStringLiteral("n3w=Pass\"")), int(VDM::Ok));
    QCOMPARE(m_keyring.secrets.value(QStringLiteral("wireless camera 02-4B-00-00-00-01")), QStringLiteral("n3w=Pass\""));
    QTRY_COMPARE(changes.count(), 1);
    // The password was set with colons, but the signal carries the hyphen form, so listeners that
    // compare the text have to expect that one.
    QCOMPARE(changes.first(), (QVariantList {QStringLiteral("02-4B-00-00-00-01"), QStringLiteral("n3w=Pass\"")}));
    QVERIFY(dm.flush());
    QVERIFY2(!readAll(path).contains("n3w"), readAll(path).constData());
    QCOMPARE(dm.keepsWifiVisionPasscodes(), true);

    // Another program changed the password in the keyring and its stamp.
    m_keyring.secrets.insert(QStringLiteral("wireless camera 02-4B-00-00-00-01"), QStringLiteral("third"));
    QByteArray text = readAll(path);
    // The text searched for is 21 characters long: a MAC of 17, three quotes and a colon. Adding
    // 22 therefore lands one character inside the stamp, and the inserted x changes it without
    // touching the quotes.
    const qsizetype at = text.indexOf("\"02-4B-00-00-00-01\":\"") + 22;
    text.insert(at, "x");
    writeAll(path, text);
    // Makes the clients notice the changed stamp now, without waiting for a file notification. The
    // other client must then fetch the password from the keyring again and not repeat the one it
    // knew.
    BrokerStore::shared()->reload();
    other.getWifiVisionPasscode(QStringLiteral("02-4B-00-00-00-01"), code);
    QCOMPARE(code, QStringLiteral("third"));

    QCOMPARE(dm.setWifiVisionPasscode(QStringLiteral("02-4B-00-00-00-01"), QString()), int(VDM::Ok));
    QVERIFY(!m_keyring.secrets.contains(QStringLiteral("wireless camera 02-4B-00-00-00-01")));
    // Asks the client that didn't do the removal, and in the colon form, so both the sharing and
    // the MAC rule are covered.
    other.getWifiVisionPasscode(QStringLiteral("02:4B:00:00:00:01"), code);
    QCOMPARE(code, QString());
}

// No keyring: a password set serves this session and is never written to
// the file; one an earlier version left there stays (nothing is lost) and
// is still read.
void TestBroker::withoutKeyringPasscodesServeTheSession()
{
    NullSecretStore none;
    SecretStore::setInstance(&none);
    // A guard, because a failed check returns early and later tests need the usual keyring back.
    // Order matters: locals are destroyed in reverse, so the client goes first, still without a
    // keyring, then the guard restores the instance, and only then does the object it pointed to
    // end.
    const auto back = qScopeGuard([this] { SecretStore::setInstance(&m_keyring); });
    const QString path = VDM::storePath();
    writeAll(path, "[Broker]\nwifiVisionPasscodes={\"AA\":\"left-here\"}\n");
    VDM dm {QString()};
    QCOMPARE(dm.keepsWifiVisionPasscodes(), false);
    QString code;
    dm.getWifiVisionPasscode(QStringLiteral("AA"), code);
    QCOMPARE(code, QStringLiteral("left-here"));
    // Reports Ok although nothing will be kept, so a caller that wants to know whether the
    // passcode lasts has to ask keepsWifiVisionPasscodes().
    QCOMPARE(dm.setWifiVisionPasscode(QStringLiteral("02-4B-00-00-00-09"), QStringLiteral("session-Pass")), int(VDM::Ok));
    dm.getWifiVisionPasscode(QStringLiteral("02:4B:00:00:00:09"), code);
    QCOMPARE(code, QStringLiteral("session-Pass"));
    QVERIFY(dm.flush());
    const QByteArray text = readAll(path);
    QVERIFY2(!text.contains("session-Pass") && text.contains("left-here"), text.constData());
}

// Supplies a main() with a QCoreApplication and no GUI, enough for the event loop these tests rely
// on. The moc output is included below because the class with Q_OBJECT is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TestBroker)
#include "tst_broker.moc"
