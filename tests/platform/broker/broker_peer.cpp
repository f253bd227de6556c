// A second broker client in its own process, driven by the broker tests and
// the broker benchmark.
//
//   broker_peer listen            prints "ready", then one line per change signal
//   broker_peer set <what> <v>    stores one value and exits (0 when stored)
//   broker_peer writes <tag> <n>  waits for "go" on stdin, then makes n writes
//   broker_peer churn             writes without end, printing each count
//   broker_peer get language      prints the stored language and exits
//   broker_peer hold-lock         takes the store's lock, prints "locked", waits

#include "VelorDataManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

#include <chrono>
#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fputs(qUtf8Printable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

qint64 nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int listen(VelorDataManager& dm)
{
    // Each line: microseconds of arrival, signal name, arguments.
    auto out = [](const QString& what, const QStringList& args) {
        say(QString::number(nowMicroseconds()) + QLatin1Char(' ') + what + QLatin1Char(' ')
            + args.join(QLatin1Char('|')));
    };
    QObject::connect(&dm, &VelorDataManager::languageSettingChanged, [&](QString c) {
        out(QStringLiteral("languageSettingChanged"), {c});
    });
    QObject::connect(&dm, &VelorDataManager::favotiteDocCamsChanged, [&](QList<QString> ids) {
        out(QStringLiteral("favotiteDocCamsChanged"), ids);
    });
    QObject::connect(&dm, &VelorDataManager::mainVisionChanged, [&](VelorDataManager::VISION_TYPE k, QString id) {
        out(QStringLiteral("mainVisionChanged"), {QString::number(k), id});
    });
    QObject::connect(&dm, &VelorDataManager::visionPasscodeChanged, [&](QString mac, QString code) {
        out(QStringLiteral("visionPasscodeChanged"), {mac, code});
    });
    QObject::connect(&dm, &VelorDataManager::visionMediaSaveFolderChanged,
                     [&](VelorDataManager::MEDIA_TYPE t, QString folder) {
                         out(QStringLiteral("visionMediaSaveFolderChanged"), {QString::number(t), folder});
                     });
    QObject::connect(&dm, &VelorDataManager::visionFlickerHzChanged, [&](int hz) {
        out(QStringLiteral("visionFlickerHzChanged"), {QString::number(hz)});
    });
    QObject::connect(&dm, &VelorDataManager::visionResolutionChanged, [&](bool high) {
        out(QStringLiteral("visionResolutionChanged"), {high ? QStringLiteral("true") : QStringLiteral("false")});
    });
    say(QStringLiteral("ready"));
    return QCoreApplication::exec();
}

int set(VelorDataManager& dm, const QString& what, const QString& v)
{
    int result = VelorDataManager::InvalidArgument;
    if (what == QLatin1String("language"))
        result = dm.setVisionCurrentLang(v);
    else if (what == QLatin1String("flicker"))
        result = dm.setVisionFlickerHz(v.toInt());
    else if (what == QLatin1String("favourites"))
        result = dm.setFavotiteDocCams(v.split(QLatin1Char(','), Qt::SkipEmptyParts));
    else if (what == QLatin1String("mainVision"))
        result = dm.setMainVision(VelorDataManager::VISION_WIRELESS, v);
    else if (what == QLatin1String("passcode"))
        result = dm.setWifiVisionPasscode(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    return result == VelorDataManager::Ok ? 0 : 1;
}

int writes(VelorDataManager& dm, const QString& tag, int count)
{
    say(QStringLiteral("ready"));
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 2;
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        int result;
        if (i % 2 == 0)
            result = dm.setWifiVisionPasscode(QStringLiteral("%1-%2").arg(tag).arg(i), QStringLiteral("p%1").arg(i));
        else if (tag == QLatin1String("A"))
            result = dm.setVisionAutoAdjSettings(i);
        else
            result = dm.setVisionWDCBitrate(unsigned(i));
        if (result != VelorDataManager::Ok)
            ++failures;
    }
    say(QStringLiteral("done %1").arg(failures));
    return failures == 0 ? 0 : 1;
}

int churn(VelorDataManager& dm)
{
    // A long favourites list makes every write a few kilobytes, so that a
    // kill often lands in the middle of one.
    QList<QString> ids;
    for (int i = 0; i < 300; ++i)
        ids << QStringLiteral("AA-BB-CC-DD-%1").arg(i, 4, 10, QLatin1Char('0'));
    for (int i = 1;; ++i) {
        ids[i % ids.size()] = QStringLiteral("write-%1").arg(i);
        dm.setFavotiteDocCams(ids);
        dm.setVisionAutoAdjSettings(i);
        // Reported once it is in the file, which the kill tests rely on.
        if (!dm.flush())
            return 4;
        say(QString::number(i));
    }
}

int holdLock()
{
    const QString store = VelorDataManager::storePath();
    QDir().mkpath(QFileInfo(store).absolutePath());
    QLockFile lock(store + QStringLiteral(".lock"));
    if (!lock.lock())
        return 1;
    say(QStringLiteral("locked"));
    char line[16];
    std::fgets(line, sizeof line, stdin);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    if (args[0] == QLatin1String("hold-lock"))
        return holdLock();
    VelorDataManager dm(QStringLiteral("peer"));
    if (!dm.isReady())
        return 3;
    if (args[0] == QLatin1String("listen"))
        return listen(dm);
    if (args[0] == QLatin1String("set") && args.size() == 3)
        return set(dm, args[1], args[2]);
    if (args[0] == QLatin1String("writes") && args.size() == 3)
        return writes(dm, args[1], args[2].toInt());
    if (args[0] == QLatin1String("churn"))
        return churn(dm);
    if (args[0] == QLatin1String("get") && args.size() == 2 && args[1] == QLatin1String("language")) {
        QString code;
        dm.getVisionCurrentLang(code);
        say(code);
        return 0;
    }
    return 2;
}
