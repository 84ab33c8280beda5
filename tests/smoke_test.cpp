// The built program on the bundled example cube: it runs, ends normally and
// writes its three files.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/e2e_cases.h"
#include "tests/support/e2e_support.h"

namespace qaro::e2e {
namespace {

TEST(SmokeTest, SolvesTheBundledExample) {
  TempDir dir;
  WriteFile(dir.File("CUBE_IN.TXT"), ReadFile(FixturesDir() + "/../../examples/CUBE_IN.TXT"));
  RunResult run = RunQaro(QARO_BINARY, dir.path(), RunLimits{});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.console, "");
  for (const char* name : {"Rezolv.txt", "Rezolv.htm", "QARO.TMP"}) {
    EXPECT_FALSE(ReadFile(dir.File(name)).empty()) << name;
  }
}

}  // namespace
}  // namespace qaro::e2e
