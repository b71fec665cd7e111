// Times the window's Benchmark command, its 1,600 timed searches with the
// event processing after each, up to the moment it builds its report box,
// against the bare cost of the same 1,600 searches each followed by an
// empty processEvents call, and ends with one line: the time per search of
// each and their ratio, the command's own overhead.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include "command_texts.h"
#include "frm_main.h"
#include "network.h"
#include "ratio_reporter.h"

namespace {

// Notes when the command starts to build its report box, the first widget
// that comes into being under the window during a run, and closes the box as
// soon as it is up, so that the box itself is never timed.
class ReportWatch : public QObject {
 public:
  explicit ReportWatch(QWidget* window) { window->installEventFilter(this); }

  void Start() {
    clock_.start();
    reportAt_ = -1;
  }
  double Seconds() const { return static_cast<double>(reportAt_) / 1e9; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded && reportAt_ < 0) {
      reportAt_ = clock_.nsecsElapsed();
      QTimer::singleShot(0, qApp, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QElapsedTimer clock_;
  qint64 reportAt_ = -1;
};

void BM_BenchmarkCommand(benchmark::State& state) {
  frmMain window;
  ReportWatch watch(&window);
  for (auto _ : state) {
    watch.Start();
    window.cmdBenchmark_Click();
    state.SetIterationTime(watch.Seconds());
  }
}

void BM_SearchesAndEvents(benchmark::State& state) {
  Network network;
  network.BuildNetwork();
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    for (std::int32_t source = 0; source < Network::NodeCount; ++source) {
      for (std::int32_t destination = 0; destination < Network::NodeCount; ++destination) {
        benchmark::DoNotOptimize(network.DijkstraSearch(source, destination));
        QCoreApplication::processEvents();
      }
    }
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
}

BENCHMARK(BM_BenchmarkCommand)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchesAndEvents)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter("BM_BenchmarkCommand", {"BM_SearchesAndEvents"}, kBenchmarkSearches, "per search");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
