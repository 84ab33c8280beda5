// How long one whole run takes in memory, on the bundled example cube.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "io/memory_disk.h"
#include "solver/main.h"

namespace {

std::string ExampleNet() {
  std::ifstream file(QARO_EXAMPLE, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void BM_SolveExample(benchmark::State& state) {
  const std::string net = ExampleNet();
  for (auto _ : state) {
    qaro::MemoryDisk disk;
    qaro::MemoryConsole console;
    disk.files["CUBE_IN.TXT"] = net;
    benchmark::DoNotOptimize(qaro::Main(disk, console).exit_code());
  }
}
BENCHMARK(BM_SolveExample);

}  // namespace

BENCHMARK_MAIN();
