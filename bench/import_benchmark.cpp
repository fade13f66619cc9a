// usage: inlet_bench [BENCHMARK_OPTION...] [DOCUMENT...]
// Times the whole import of prose, tables and the documents given, each in turn with the floor.
#include <malloc.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "floor.h"
#include "host/application.h"
#include "host/document.h"
#include "host/import/import.h"
#include "support/package.h"
#include "workloads.h"

namespace inlet::bench {
namespace {

/// A line of /proc/self/status, in bytes.
double ReadMemory(std::string_view field) {
  std::ifstream status("/proc/self/status");
  // Skips word by word to the field's label, colon included. If the label is not there, the stream
  // has failed by then and the number below stays 0.
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024;
}

double MeasurePeakMemory(const auto& work) {
  constexpr int kResetPeak = 5;
  // The order matters: freed heap goes back to the kernel, then the peak is reset to the present
  // resident size, and only then is the base read. Memory kept from earlier work would otherwise
  // be reused without showing as growth.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << kResetPeak;
  const double before = ReadMemory("VmRSS:");
  work();
  return ReadMemory("VmHWM:") - before;
}

double MeasureSeconds(const auto& work) {
  // This is the processor time of the whole process, not wall time.
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void CompareWithFloor(benchmark::State& state, const std::string& path) {
  const auto application = MakeCom<host::Application>();
  const auto import = [&] {
    const auto document = MakeCom<host::Document>(application);
    if (Failed(host::Import(*document, host::Source(FromUtf8(path))))) {
      state.SkipWithError("not imported");
    }
  };

  // Taken once, outside the timed rounds. The application exists by then, so its own memory
  // belongs to the base.
  const double peakMemory = MeasurePeakMemory(import);
  int64_t xmlBytes = 0;
  double floorSeconds = 0;
  double importSeconds = 0;
  for ([[maybe_unused]] auto round : state) {
    floorSeconds += MeasureSeconds([&] { xmlBytes = InflateAndTokenise(path); });
    const double seconds = MeasureSeconds(import);
    state.SetIterationTime(seconds);
    importSeconds += seconds;
  }

  const auto allBytes = static_cast<double>(xmlBytes * state.iterations());
  // Ratios come from the sums: floors of 0.2 s and 0.2 s with imports of 0.6 s and 1.0 s give a
  // time/floor of 4.
  state.counters = {{"floor_B/s", allBytes / floorSeconds},
                    {"import_B/s", allBytes / importSeconds},
                    {"time/floor", importSeconds / floorSeconds},
                    {"peak_B", peakMemory},
                    {"peak/XML", peakMemory / static_cast<double>(xmlBytes)}};
}

void Register(const std::string& name, const std::string& path) {
  // Each round also runs the floor, so only the time handed to SetIterationTime may count.
  benchmark::RegisterBenchmark(name.c_str(), CompareWithFloor, path)
      ->UseManualTime()
      ->MinTime(2)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace inlet::bench

int main(int argc, char** argv) {
  using namespace inlet;
  // Takes the options it knows out of argv; what remains after the program's name is read as
  // documents.
  benchmark::Initialize(&argc, argv);

  // The benchmarks open these files by path when they run, so both objects have to live until
  // then.
  const test::TemporaryFile prose(test::Package(bench::MakeProse()).Build());
  const test::TemporaryFile tables(test::Package(bench::MakeTables()).Build());
  bench::Register("prose", prose.Path());
  bench::Register("tables", tables.Path());
  for (const std::filesystem::path path : std::span(argv + 1, argv + argc)) {
    bench::Register(path.filename(), path);
  }
  benchmark::RunSpecifiedBenchmarks();
}
