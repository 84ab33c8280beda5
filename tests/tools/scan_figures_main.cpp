// scan_figures: the scanner's accuracy on rendered cubes, by kind of light,
// as the table in the README.
//
//   scan_figures [CUBES] [THREADS]
//
// CUBES random cubes per light (1000), each photographed face by face by
// the tests' renderer, read and decided by the scanner; THREADS at once (4).
// Prints per light the stickers and whole cubes right without a tap (a fix
// the page offers counts when it makes the cube right), cubes told (wrong,
// every wrong sticker outlined), stuck (a face never taken) and wrong in
// silence, the outlined stickers per right cube, and the faces the page
// did not take at first and had held again. Cube n of every run is the
// same cube.
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/face_renderer.h"
#include "tests/support/scan_trial.h"

int main(int argc, char** argv) {
  using namespace qaro::test;
  long cubes = argc > 1 ? std::stol(argv[1]) : 1000;
  int threads = argc > 2 ? std::stoi(argv[2]) : 4;
  if (cubes < 1 || threads < 1 || threads > 64) {
    std::fprintf(stderr, "folosire: scan_figures [CUBURI] [FIRE]\n");
    return 1;
  }
  std::printf("| light | cubes | stickers right | cubes right | told | stuck | wrong in silence | rings per right cube | faces held again |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  for (const LightingCondition& condition : LightingConditions()) {
    std::vector<ScanTally> parts(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        for (long n = t; n < cubes; n += threads)
          parts[t].Add(ScanRenderedCube(condition, static_cast<std::uint64_t>(n)));
      });
    }
    for (std::thread& w : workers) w.join();
    ScanTally tally;
    for (const ScanTally& part : parts) tally.Add(part);
    std::printf("| %s | %ld | %.3f%% | %.1f%% | %ld | %ld | %ld | %.2f | %ld |\n",
                std::string(condition.name).c_str(), tally.cubes, 100 * tally.StickersRight(),
                100 * tally.CubesRight(), tally.cubes_told, tally.cubes_stuck, tally.cubes_silent,
                tally.RingsPerRightCube(), tally.held_again);
    std::fflush(stdout);
  }
  return 0;
}
