// What every start-up probe does once its window is built: shows it, waits
// for its first paint and, once that whole paint, children included, is done
// and the event loop is idle again, reports and ends the program.
//
// The report is one line on standard output:
//   "<paint time> <peak RSS> <private> <shared> <written>"
// the CLOCK_MONOTONIC time of the first paint in nanoseconds, then in
// kilobytes the peak resident set size so far and three parts of the
// resident memory at that moment, from /proc/self/smaps_rollup: private
// (Private_Clean + Private_Dirty) and shared (Shared_Clean + Shared_Dirty),
// which add up to the resident set, and written (Private_Dirty +
// Shared_Dirty). Which pages count as shared depends on what other processes
// map the same files at that moment; the written pages (heap, stacks, data
// the process changed) do not. The driver (startup_bench) subtracts the time
// at which it started the process.
#pragma once

class QWidget;

// Runs the application's event loop; returns its exit code.
int ShowUntilFirstPaint(QWidget& window);
