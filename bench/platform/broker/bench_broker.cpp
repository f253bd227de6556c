// Prints the broker's figures. Runs on a private temporary store; started with
// "listen" it is the second process of the latency measurement.

#include "VelorDataManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Uses the wall clock because the two processes' stamps are subtracted from each other, and the
// standard promises no common epoch for the steady clock. A clock adjustment during a round would
// distort that round.
qint64 nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Child side of crossProcessLatency: prints "ready", then one stamp line per change signal, and
// stays in the event loop until the parent kills it.
int listen()
{
    VelorDataManager dm{QString()};
    QObject::connect(&dm, &VelorDataManager::visionFlickerHzChanged, [](int) {
        // The stamp is taken in the handler, so the pipe's delay is not part of the latency.
        // Output to a pipe is block-buffered; without the flush the parent would wait in vain.
        std::printf("%lld\n", static_cast<long long>(nowMicroseconds()));
        std::fflush(stdout);
    });
    // Printed only once the handler is connected, so the parent's first write cannot come before
    // it.
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

void readsPerSecond(VelorDataManager& dm)
{
    constexpr int Reads = 1000000;
    QElapsedTimer clock;
    clock.start();
    // Summing and printing the results keeps the reads from being optimised away.
    qint64 sum = 0;
    for (int i = 0; i < Reads; ++i)
        sum += dm.getVisionFlickerHz();
    const double single = Reads / (clock.nsecsElapsed() / 1e9);

    constexpr int RecordReads = 200000;
    clock.restart();
    QString prefix, folder, format;
    bool save = false, view = false;
    int style = 0;
    for (int i = 0; i < RecordReads; ++i)
        sum += dm.getVisionCaptureData(prefix, folder, save, view, format, style);
    const double record = RecordReads / (clock.nsecsElapsed() / 1e9);
    std::printf("reads per second: %.0f single values, %.0f six-value capture records (checksum %lld)\n", single,
                record, static_cast<long long>(sum));
}

void writesPerSecond(VelorDataManager& dm)
{
    constexpr int Writes = 300;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Writes; ++i)
        dm.setVisionAutoAdjSettings(i);
    std::printf("writes per second (lock, re-read, atomic replace): %.0f\n", Writes / (clock.nsecsElapsed() / 1e9));
}

void crossProcessLatency(VelorDataManager& dm)
{
    QProcess peer;
    peer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("listen")});
    if (!peer.waitForStarted() || !peer.waitForReadyRead(10000) || peer.readLine().trimmed() != "ready") {
        std::printf("latency: the second process did not start\n");
        return;
    }
    constexpr int Rounds = 100;
    QList<double> latencies;
    for (int i = 0; i < Rounds; ++i) {
        const qint64 start = nowMicroseconds();
        // Alternating 50 and 60 makes each write differ from the one before, as the child listens
        // for a change.
        dm.setVisionFlickerHz(i % 2 == 0 ? 50 : 60);
        // Data may arrive without a full line, so waiting goes on until a line is complete or 5 s
        // pass with nothing new.
        while (!peer.canReadLine() && peer.waitForReadyRead(5000)) {
        }
        if (!peer.canReadLine()) {
            std::printf("latency: no signal arrived for write %d\n", i);
            break;
        }
        // Microseconds to milliseconds: a difference of 2500 gives 2.5.
        latencies << (peer.readLine().trimmed().toLongLong() - start) / 1000.0;
        // Runs this process's own pending events between rounds, outside the timed span.
        QCoreApplication::processEvents();
    }
    peer.kill();
    peer.waitForFinished();
    if (latencies.isEmpty())
        return;
    std::sort(latencies.begin(), latencies.end());
    // Picks the sorted value at index q * size, capped at the last: of 100 values, 0.5 takes index
    // 50 and 0.95 index 95.
    auto at = [&](double q) { return latencies.at(std::min<qsizetype>(latencies.size() - 1, qsizetype(q * latencies.size()))); };
    std::printf("write-to-signal latency across processes over %lld writes: min %.2f ms, median %.2f ms, "
                "p95 %.2f ms, max %.2f ms\n",
                static_cast<long long>(latencies.size()), latencies.first(), at(0.5), at(0.95), latencies.last());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("listen"))
        return listen();

    // Never the user's own settings: a store of our own, shared with the child.
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    // Has to precede both the broker below and the start of the child, which inherits the
    // environment.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    VelorDataManager dm{QString()};
    std::printf("store: %s\n", qUtf8Printable(VelorDataManager::storePath()));
    readsPerSecond(dm);
    writesPerSecond(dm);
    crossProcessLatency(dm);
    return 0;
}
