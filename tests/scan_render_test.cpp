// The scanner's test tools as the page's tests and the README use them:
// scan_render's pictures and video with each of its options, and the
// figures tool's table.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/support/e2e_support.h"
#include "tests/support/face_renderer.h"
#include "tests/support/net_model.h"
#include "tests/support/scan_film.h"

namespace qaro::e2e {
namespace {

struct Render {
  TempDir dir;
  RunResult run;
  explicit Render(std::vector<std::string> options, const std::string& seed = "7") {
    std::string net = dir.File("CUBE_IN.TXT");
    test::Net cube = test::SolvedNet({'A', 'V', 'R', 'B', 'P', 'G'});
    test::ApplyMoves(cube, test::Notation("R U F' L2 D B'"));
    WriteFile(net, test::ToFileBytes(cube));
    std::filesystem::create_directory(dir.File("out"));
    RunLimits limits;
    limits.timeout_seconds = 120;
    limits.arguments = {net, "warm", seed, dir.File("out")};
    limits.arguments.insert(limits.arguments.end(), options.begin(), options.end());
    run = RunQaro(SCAN_RENDER_BINARY, dir.path(), limits);
  }
  std::string Out(const std::string& name) const { return ReadFile(dir.File("out/" + name)); }
};

TEST(ScanRender, PicturesAndVideoWithEachOption) {
  Render plain({"--size", "64x48", "--fps", "4", "--hold", "1"});
  ASSERT_EQ(plain.run.exit_code, 0) << plain.run.errors;
  EXPECT_EQ(Listing(plain.dir.File("out")),
            (std::set<std::string>{"1-F.ppm", "2-R.ppm", "3-B.ppm", "4-L.ppm", "5-U.ppm",
                                      "6-D.ppm", "scan.y4m"}));
  const std::string header = "P6\n64 48\n255\n";
  EXPECT_EQ(plain.Out("1-F.ppm").substr(0, header.size()), header);
  EXPECT_EQ(plain.Out("1-F.ppm").size(), header.size() + 64 * 48 * 3);
  std::string video = plain.Out("scan.y4m");
  const std::string y4m = "YUV4MPEG2 W64 H48 F4:1 Ip A1:1 C420jpeg\n";
  ASSERT_EQ(video.substr(0, y4m.size()), y4m);
  // Four frames held per face, eight moving between two faces.
  const std::size_t frame = 6 + 64 * 48 * 3 / 2;
  EXPECT_EQ(video.size(), y4m.size() + (6 * 4 + 5 * 8) * frame);

  Render again({"--size", "64x48", "--fps", "4", "--hold", "1"});
  EXPECT_EQ(again.Out("3-B.ppm"), plain.Out("3-B.ppm"));
  EXPECT_EQ(again.Out("scan.y4m"), video);

  Render twice({"--size", "64x48", "--twice", "R", "--no-video"});
  ASSERT_EQ(twice.run.exit_code, 0) << twice.run.errors;
  EXPECT_EQ(Listing(twice.dir.File("out")),
            (std::set<std::string>{"1-F.ppm", "2-R.ppm", "3-R.ppm", "4-B.ppm", "5-L.ppm",
                                      "6-U.ppm", "7-D.ppm"}));

  // U held upside down: its picture shows the face turned by a half, the
  // others are the plain run's.
  Render turned({"--size", "64x48", "--turned", "U:2", "--no-video"});
  Render upright({"--size", "64x48", "--no-video"});
  ASSERT_EQ(turned.run.exit_code, 0) << turned.run.errors;
  EXPECT_NE(turned.Out("5-U.ppm"), upright.Out("5-U.ppm"));
  EXPECT_EQ(turned.Out("4-L.ppm"), upright.Out("4-L.ppm"));
  EXPECT_EQ(Listing(turned.dir.File("out")).size(), 6u);
}

TEST(ScanRender, RefusesWhatItCannotDraw) {
  const std::vector<std::string> cases[] = {
      {"--size", "63x48"}, {"--fps", "0"},   {"--hold", "-1"}, {"--twice", "X"},
      {"--turned", "U:4"}, {"--turned", "U"}, {"--colour"},
  };
  for (const auto& options : cases) {
    Render render(options);
    EXPECT_EQ(render.run.exit_code, 1) << options[0];
    EXPECT_NE(render.run.errors.find("scan_render: "), std::string::npos) << options[0];
  }
  Render bad_seed({}, "seven");
  EXPECT_EQ(bad_seed.run.exit_code, 1);
}

TEST(ScanFigures, PrintsOneRowPerLight) {
  TempDir dir;
  RunLimits limits;
  limits.timeout_seconds = 120;
  limits.arguments = {"2", "2"};
  RunResult run = RunQaro(SCAN_FIGURES_BINARY, dir.path(), limits);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (const test::LightingCondition& condition : test::LightingConditions())
    EXPECT_NE(run.console.find("| " + std::string(condition.name) + " | 2 | "), std::string::npos)
        << run.console;
}

}  // namespace
}  // namespace qaro::e2e
