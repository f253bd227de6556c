#pragma once

// Turns SIGTERM, SIGINT and SIGHUP into an orderly QCoreApplication::quit(),
// so that a session logout or a kill from the terminal still runs the
// program's shutdown path (logs closed, lock given back). Call once, after the
// application object exists.
void installQuitOnTerminationSignals();
