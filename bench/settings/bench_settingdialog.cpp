// 1. Time from constructing the options dialog (broker client, audio, speech
//    and camera services, every page loaded, fonts adapted) to its first
//    paint, against the bare form: setupUi of Ui_SettingDialog on a plain
//    QDialog and show, to its first paint. Goal: at most 1.5 times the form.
// 2. CPU taken by the microphone level report while the dialog is open
//    (synthetic input, reports every 100 ms), measured as process CPU time
//    over wall time with the report running, minus the same with it stopped.
//    Goal: under 2 % of one core.
// Runs offscreen with its own HOME and XDG folders. Argument: rounds of the
// first measurement (default 15).
#include "SettingDialog.h"
#include "VelorAudioDeviceIntf.h"
#include "ui_SettingDialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

class FirstPaint : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Milliseconds from make() to the first paint of the window it shows.
double openToPaint(const std::function<QDialog*()>& make)
{
    QElapsedTimer clock;
    clock.start();
    QDialog* dialog = make();
    FirstPaint watch;
    dialog->installEventFilter(&watch);
    dialog->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = clock.nsecsElapsed() / 1e6;
    delete dialog;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Share of one core the process used while the event loop ran for `ms`.
double cpuShare(int ms)
{
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return (processCpuSeconds() - cpuBefore) / (wall.nsecsElapsed() / 1e9);
}

}

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"})
        qputenv(var, (scratch.path() + QLatin1Char('/') + QLatin1String(var)).toUtf8());
    const QString runtime = scratch.path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KIRU_CAMERA_BACKEND", "none");
    qputenv("KIRU_SPEECH_BACKEND", "none");
    qputenv("KIRU_AUDIO_BACKEND", "synthetic");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 15;

    // Warm both roads once (fonts, style sheets, resources, shared services).
    auto bare = [] {
        auto* dialog = new QDialog;
        auto* ui = new Ui::SettingDialog;
        ui->setupUi(dialog);
        QObject::connect(dialog, &QObject::destroyed, [ui] { delete ui; });
        return dialog;
    };
    auto full = [] { return static_cast<QDialog*>(new SettingDialog(nullptr, nullptr)); };
    openToPaint(bare);
    openToPaint(full);

    std::vector<double> bareMs, fullMs;
    for (int i = 0; i < rounds; ++i) {
        bareMs.push_back(openToPaint(bare));
        fullMs.push_back(openToPaint(full));
    }
    const double b = median(bareMs);
    const double f = median(fullMs);
    std::printf("open to first paint: dialog %.1f ms, bare form %.1f ms, ratio %.2f (goal <= 1.5), median of %d\n",
                f, b, f / b, rounds);

    SettingDialog dialog(nullptr, nullptr);
    dialog.show();
    VelorAudioDeviceIntf* audio = acquireAudioDeviceImpl();
    cpuShare(300);
    const double running = cpuShare(3000);
    audio->stopLevelReport();
    const double stopped = cpuShare(3000);
    audio->release();
    std::printf("level report: %.2f %% of a core (dialog open with the report %.2f %%, without %.2f %%), goal < 2 %%\n",
                (running - stopped) * 100, running * 100, stopped * 100);
    return 0;
}
