#pragma once
// Helpers the benchmarks share. Nothing here measures: each benchmark times
// its own work and its anchor in the same run.

#include "BenchMemory.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace BenchSupport {

// Runs the event loop until `done` holds or `ms` have passed; it sleeps
// while no event comes, as the programs' own loop does, so the benchmark's
// waiting takes no processor time from the work it measures.
bool waitFor(const std::function<bool()>& done, int ms);

// Starts kiru-webservice-standin (beside the benchmarks' build folder) with
// `arguments`, its test authority written to `authority`; answers its base
// address, or empty when it did not start.
QString startWebStandIn(QProcess& standIn, const QString& authority, const QStringList& arguments = {});
// Ends a stand-in with SIGTERM, so that it removes its scratch folder, and
// waits for it (SIGKILL only when it does not end in time).
void stopStandIn(QProcess& standIn);
// Stops a stand-in when it goes out of scope: on every return of a
// benchmark, its failures' included.
class StandInStopper
{
public:
    explicit StandInStopper(QProcess& standIn) : m_standIn(standIn) {}
    ~StandInStopper() { stopStandIn(m_standIn); }
    StandInStopper(const StandInStopper&) = delete;
    StandInStopper& operator=(const StandInStopper&) = delete;

private:
    QProcess& m_standIn;
};
// Points the Google Drive site at the stand-in with client id `clientId`
// and signs it in through a browser that follows the consent page to the
// loopback redirect; answers whether the sign-in worked.
bool signInDrive(const QString& base, const QString& authority, const QString& clientId);

}
