// What every start-up probe does once its window is built: shows it, waits
// for its first paint and, once that whole paint, children included, is done
// and the event loop is idle again, reports and ends the program.
//
// The report is one line on standard output:
//   "<paint time> <peak RSS> <private> <shared>"
// the CLOCK_MONOTONIC time of the first paint in nanoseconds, then in
// kilobytes the peak resident set size so far, and the private and the
// shared part of the resident memory at that moment (/proc/self/smaps_rollup:
// Private_Clean + Private_Dirty, Shared_Clean + Shared_Dirty). The driver
// (startup_bench) subtracts the time at which it started the process.
#pragma once

class QWidget;

// Runs the application's event loop; returns its exit code.
int ShowUntilFirstPaint(QWidget& window);
