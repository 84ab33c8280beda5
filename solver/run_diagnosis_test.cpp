// What standard error gets after a run: the reason of an error exit as
// plain text, or the failed operation's line, and the hints, which are left
// out where a failed input was never read. The hints judge the whole start
// of the input, however the reading gets it: a FIFO or a slow disk hands the
// bytes over a few at a time, and the diagnosis must be the one of a read in
// one piece, for nets that draw no hint (one with a first line far longer
// than any read) and nets that do.
#include "solver/run_diagnosis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "io/memory_disk.h"
#include "net/input_hints.h"
#include "tests/support/edited_net.h"

#include "tests/support/output_texts.h"

namespace qaro {
namespace {

constexpr char kLfHint[] =
    "Indiciu: liniile din CUBE_IN.TXT se termina doar cu LF, dar fiecare trebuie sa se termine "
    "cu CR LF. Corectati cu: sed -i 's/\\r*$/\\r/' CUBE_IN.TXT\r\n";

TEST(RunDiagnosisTest, GivesTheReasonThenTheHints) {
  RunOutcome outcome;
  outcome.end = RunOutcome::End::kStopped;
  outcome.stop = Stop::kCornerTwist;
  outcome.input_start = "...AAA......\n...AAA......\r\n...AAA......\r\n...AAA......\r\n"
                        "...AAA......\r\n...AAA......\r\n...AAA......\r\n...AAA......\r\n"
                        "...AAA......\r\n";
  EXPECT_EQ(RunDiagnosis(outcome), std::string(test::kCornerTwistReason) + "\r\n" + kLfHint);
  outcome.end = RunOutcome::End::kSolved;
  EXPECT_EQ(RunDiagnosis(outcome), kLfHint);
  outcome.end = RunOutcome::End::kFileFailed;
  outcome.status = Status::IoError(FileOp::kWrite, "Rezolv.htm", 28);
  EXPECT_EQ(RunDiagnosis(outcome), test::FileFailureLine("Rezolv.htm", "scris", 28) + kLfHint);
}

TEST(RunDiagnosisTest, GivesNoHintOfAnInputThatWasNotRead) {
  RunOutcome outcome;
  outcome.end = RunOutcome::End::kFileFailed;
  outcome.status = Status::IoError(FileOp::kOpen, "CUBE_IN.TXT", 2);
  EXPECT_EQ(RunDiagnosis(outcome), test::FileFailureLine("CUBE_IN.TXT", "deschis", 2));
  outcome.end = RunOutcome::End::kStopped;
  outcome.stop = Stop::kSameCentres;
  EXPECT_EQ(RunDiagnosis(outcome),
            std::string(test::kSameColourReason) + "\r\n" +
                "Indiciu: CUBE_IN.TXT are doar 0 linii, iar desfasurata cubului are noua. Un "
                "fisier complet se face cu: qaro-net \"R U R' U'\" -o CUBE_IN.TXT\r\n");
}


// A file read at most piece bytes at a time.
class PieceFile : public ReadableFile {
 public:
  PieceFile(const std::string& bytes, std::size_t piece) : bytes_(bytes), piece_(piece) {}
  Status Read(char* buffer, std::size_t size, std::size_t* got) override {
    *got = std::min({size, piece_, bytes_.size() - offset_});
    std::memcpy(buffer, bytes_.data() + offset_, *got);
    offset_ += *got;
    return Status();
  }
  Status Close() override { return Status(); }

 private:
  const std::string& bytes_;
  std::size_t piece_;
  std::size_t offset_ = 0;
};

// The memory disk, with the input read in pieces.
class PieceDisk : public MemoryDisk {
 public:
  explicit PieceDisk(std::size_t piece) : piece_(piece) {}
  Status OpenRead(const std::string& name, std::unique_ptr<ReadableFile>* file) override {
    if (name != "CUBE_IN.TXT") return MemoryDisk::OpenRead(name, file);
    *file = std::make_unique<PieceFile>(files[name], piece_);
    return Status();
  }

 private:
  std::size_t piece_;
};

std::string DiagnosisOf(const std::string& input, std::size_t piece) {
  PieceDisk disk(piece);
  disk.files["CUBE_IN.TXT"] = input;
  MemoryConsole console;
  return RunDiagnosis(Main(disk, console));
}

std::string WithLoneLf(std::string net) {
  net.erase(std::remove(net.begin(), net.end(), '\r'), net.end());
  return net;
}

TEST(RunDiagnosisInPiecesTest, IsTheDiagnosisOfOneRead) {
  const std::string net = test::kSolvedNet;
  // The first line runs past the bound: the reading rule takes its twelve
  // cells and skips the rest, and no hint may call it short or alone.
  const std::string long_first_line =
      net.substr(0, 12) + std::string(kHintedInputSize + 100, '.') + net.substr(12);
  const struct {
    const char* name;
    std::string input;
  } kCases[] = {
      {"solved", net},
      {"first line past the bound", long_first_line},
      {"lone LF", WithLoneLf(net)},
      {"byte order mark", "\xEF\xBB\xBF" + net},
      {"three lines", net.substr(0, 42)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string whole = DiagnosisOf(c.input, c.input.size() + 1);
    for (std::size_t piece : {1, 13, 14, 4096}) {
      EXPECT_EQ(DiagnosisOf(c.input, piece), whole) << "read " << piece << " bytes at a time";
    }
  }
  EXPECT_EQ(DiagnosisOf(net, 1), "");
  EXPECT_EQ(DiagnosisOf(long_first_line, 14), "");
}

}  // namespace
}  // namespace qaro
