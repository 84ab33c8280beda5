// The driver in process: Pas 0 on the pieces, and how a failed file
// operation ends the run.
#include "solver/main.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <random>
#include <string>

#include "cube/turn.h"
#include "io/memory_disk.h"
#include "tests/support/failing_disk.h"
#include "net/net.h"
#include "solver/places.h"
#include "tests/support/edited_net.h"
#include "tests/support/output_texts.h"

namespace qaro {
namespace {

using test::EditedNet;
using test::kSolvedNet;



struct Outcome {
  int exit_code;
  std::string console;
  test::FailingDisk disk;
};

void RunOn(const std::string& net, Outcome& outcome) {
  outcome.disk.files["CUBE_IN.TXT"] = net;
  MemoryConsole console;
  outcome.exit_code = Main(outcome.disk, console).exit_code();
  outcome.console = console.output;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void ExpectPiecesRejected(const std::string& net) {
  Outcome outcome;
  RunOn(net, outcome);
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(outcome.console, test::kConsoleError);
  EXPECT_TRUE(EndsWith(outcome.disk.files["Rezolv.txt"],
                       std::string(test::kAfterStartPicture) + std::string(test::kReportError)));
  // An empty move value.
  EXPECT_NE(outcome.disk.files["Rezolv.htm"].find(std::string(test::kMoveValueStart) +
                                                  "\"><PARAM NAME=\"align\""),
            std::string::npos);
  EXPECT_TRUE(EndsWith(outcome.disk.files["Rezolv.htm"],
                       std::string(test::kRedLineStart) + std::string(test::kNotACubeMessage) +
                           std::string(test::kRedLineEnd)));
  EXPECT_EQ(outcome.disk.files.count("QARO.TMP"), 0u);
}

TEST(PiecesCheckTest, MirroredCornersAreRejected) {
  SCOPED_TRACE("LDB shows its L colour on D and its D colour on L");
  ExpectPiecesRejected(EditedNet([](CubeState& c) { std::swap(c.at(kLDB).x, c.at(kLDB).y); }));
  SCOPED_TRACE("LUF and RUF exchanged their side stickers");
  ExpectPiecesRejected(EditedNet([](CubeState& c) { std::swap(c.at(kLUF).x, c.at(kRUF).x); }));
  SCOPED_TRACE("a mirrored corner after turns");
  ExpectPiecesRejected(EditedNet([](CubeState& c) {
    constexpr Moves kScramble = "R U F' L D";
    kScramble.ForEach([&](Turn t) { TurnCube(c, t); });
    std::swap(c.at(kRDB).y, c.at(kRDB).z);
  }));
}

TEST(PiecesCheckTest, TwoStickersSwappedBetweenCubiesAreRejected) {
  // LUF and UF exchange a sticker: no cubie carries LUF's colours now.
  ExpectPiecesRejected(EditedNet([](CubeState& c) { std::swap(c.at(kLUF).x, c.at(kUF).z); }));
}

TEST(PiecesCheckTest, NoCubeReachedByTurnsIsRejected) {
  std::mt19937 random(11);
  for (int i = 0; i < 2000; ++i) {
    std::string net = EditedNet([&](CubeState& c) {
      for (int k = 0; k < 40; ++k) TurnCube(c, static_cast<Turn>(random() % 12));
    });
    Outcome outcome;
    RunOn(net, outcome);
    ASSERT_EQ(outcome.console, "") << net;
    ASSERT_TRUE(EndsWith(outcome.disk.files["Rezolv.txt"], kSolvedNet)) << net;
  }
}

TEST(PiecesCheckTest, CornerTwistedInPlacePassesPasZero) {
  Outcome outcome;
  RunOn(EditedNet([](CubeState& c) {
          Cubie& corner = c.at(kLUF);
          corner = Cubie{corner.y, corner.z, corner.x};
        }),
        outcome);
  EXPECT_EQ(outcome.disk.files.count("QARO.TMP"), 1u);
  EXPECT_NE(outcome.disk.files["Rezolv.txt"].find(std::string(test::kCornerTwistHeading) +
                                                  std::string(test::kReportError)),
            std::string::npos);
}

struct IoFailureCase {
  FileOp op;
  const char* file;
  const char* action;
  bool report_exists;
};

TEST(MainTest, FailedFileOperationEndsTheRunAtOnce) {
  const IoFailureCase cases[] = {
      {FileOp::kOpen, "CUBE_IN.TXT", "deschis", false},
      {FileOp::kRead, "CUBE_IN.TXT", "citit", false},
      {FileOp::kClose, "CUBE_IN.TXT", "inchis", false},
      {FileOp::kCreate, "Rezolv.txt", "creat", false},
      {FileOp::kWrite, "Rezolv.txt", "scris", true},
      {FileOp::kClose, "Rezolv.txt", "inchis", true},
      {FileOp::kCreate, "Rezolv.htm", "creat", true},
      {FileOp::kWrite, "Rezolv.htm", "scris", true},
      {FileOp::kCreate, "QARO.TMP", "creat", true},
      {FileOp::kWrite, "QARO.TMP", "scris", true},
      {FileOp::kRead, "QARO.TMP", "citit", true},
  };
  const std::string scrambled = EditedNet([](CubeState& c) { TurnCube(c, Turn::R); });
  for (const IoFailureCase& c : cases) {
    const std::string message = test::FileFailureLine(c.file, c.action, EIO);
    SCOPED_TRACE(message);
    Outcome outcome;
    outcome.disk.Fail(c.op, c.file, EIO);
    RunOn(scrambled, outcome);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.console, message);
    EXPECT_EQ(outcome.disk.files.count("Rezolv.txt"), c.report_exists ? 1u : 0u);
    EXPECT_EQ(outcome.disk.files["Rezolv.txt"].find(test::kErrorWord), std::string::npos);
  }
}

TEST(MainTest, WriteFailureStopsAllFurtherWriting) {
  const std::string scrambled = EditedNet([](CubeState& c) { TurnCube(c, Turn::U); });
  Outcome outcome;
  outcome.disk.Fail(FileOp::kWrite, "QARO.TMP", ENOSPC);
  RunOn(scrambled, outcome);
  // The log hands its text on when it is closed, after the last sub-step:
  // the report then holds everything but its closing picture, and the page,
  // handed what was gathered for it, everything up to the copied log.
  Outcome whole;
  RunOn(scrambled, whole);
  const std::string& full_report = whole.disk.files["Rezolv.txt"];
  const std::string& full_page = whole.disk.files["Rezolv.htm"];
  ASSERT_EQ(whole.exit_code, 0);
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.disk.files["Rezolv.txt"], full_report.substr(0, full_report.size() - 126));
  const std::size_t move_list = full_page.find(test::kMoveListStart);
  ASSERT_NE(move_list, std::string::npos);
  EXPECT_EQ(outcome.disk.files["Rezolv.htm"],
            full_page.substr(0, move_list + test::kMoveListStart.size()));
  EXPECT_EQ(outcome.disk.files["QARO.TMP"], "");
}

}  // namespace
}  // namespace qaro
