// How long the program's work takes in memory: whole runs on the bundled
// example, on a cube drawn from all states and on a net that Pas 0 refuses,
// and a piece search and a turn alone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cube/cube.h"
#include "cube/turn.h"
#include "io/memory_disk.h"
#include "net/net.h"
#include "solver/main.h"

namespace {

std::string FileText(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void SolveInMemory(benchmark::State& state, const std::string& net) {
  for (auto _ : state) {
    qaro::MemoryDisk disk;
    qaro::MemoryConsole console;
    disk.files["CUBE_IN.TXT"] = net;
    benchmark::DoNotOptimize(qaro::Main(disk, console).exit_code());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SolveExample(benchmark::State& state) { SolveInMemory(state, FileText(QARO_EXAMPLE)); }
BENCHMARK(BM_SolveExample);

void BM_SolveRandomState(benchmark::State& state) {
  SolveInMemory(state, FileText(QARO_RANDOM_STATE));
}
BENCHMARK(BM_SolveRandomState);

// The example with its U centre given the F centre's letter.
void BM_SolvePas0Failure(benchmark::State& state) {
  std::string net = FileText(QARO_EXAMPLE);
  net[14 + 4] = net[3 * 14 + 14 + 4];
  SolveInMemory(state, net);
}
BENCHMARK(BM_SolvePas0Failure);

void BM_FindPiece(benchmark::State& state) {
  const qaro::CubeData data = qaro::LoadCube(qaro::ParseNet(FileText(QARO_RANDOM_STATE)));
  const qaro::Cubie wanted = data.goal_state.at(qaro::PositionNamed("RUF"));
  for (auto _ : state) {
    benchmark::DoNotOptimize(qaro::FindPiece(data.cube_state, data.position_table, wanted));
  }
}
BENCHMARK(BM_FindPiece);

void BM_Turn(benchmark::State& state) {
  qaro::CubeData data = qaro::LoadCube(qaro::ParseNet(FileText(QARO_RANDOM_STATE)));
  int turn = 0;
  for (auto _ : state) {
    qaro::TurnCube(data.cube_state, static_cast<qaro::Turn>(turn));
    turn = turn == 11 ? 0 : turn + 1;
    benchmark::DoNotOptimize(data.cube_state);
  }
}
BENCHMARK(BM_Turn);

}  // namespace

BENCHMARK_MAIN();
