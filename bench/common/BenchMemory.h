#pragma once
// The process's own memory as the kernel counts it, for the benchmarks that
// print resident memory and its peak beside their figures.

#include <QtGlobal>

namespace BenchSupport {

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); -1 when unread.
qint64 statusKb(const char* field);
// Starts a new peak: the kernel sets VmHWM back to the current RSS.
void resetPeak();

}
