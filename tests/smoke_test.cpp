// The built program on the bundled example cube: it runs, ends normally and
// writes its three files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

TEST(SmokeTest, SolvesTheBundledExample) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("qaro_smoke_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(QARO_FIXTURES).parent_path().parent_path() / "examples" / "CUBE_IN.TXT",
                dir / "CUBE_IN.TXT");
  std::string command = "cd '" + dir.string() + "' && '" QARO_BINARY "' </dev/null >console";
  EXPECT_EQ(std::system(command.c_str()), 0);
  for (const char* name : {"Rezolv.txt", "Rezolv.htm", "QARO.TMP"}) {
    EXPECT_TRUE(fs::exists(dir / name)) << name;
  }
  EXPECT_EQ(fs::file_size(dir / "console"), 0u);
  fs::remove_all(dir);
}

}  // namespace
