// Gathering a file's text: one hand-over per stretch, at the bound and at
// the close, and failures reported where the text is handed on.
#include "io/gathered_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/output_texts.h"

namespace qaro {
namespace {

// Records each piece handed to it; can be told to fail its writes.
class RecordingFile : public WritableFile {
 public:
  RecordingFile(std::vector<std::string>& pieces, bool& closed, bool fail)
      : pieces_(pieces), closed_(closed), fail_(fail) {}
  Status Append(std::string_view text) override {
    if (fail_) return Status::IoError(FileOp::kWrite, "f", 28);
    pieces_.emplace_back(text);
    return Status();
  }
  Status ReadBack(char*, std::size_t, std::size_t* got) override {
    *got = 0;
    return Status();
  }
  Status Close() override {
    closed_ = true;
    return Status();
  }

 private:
  std::vector<std::string>& pieces_;
  bool& closed_;
  bool fail_;
};

struct Recorded {
  std::vector<std::string> pieces;
  bool closed = false;
};

void OpenOn(GatheredFile& file, Recorded& recorded, bool fail = false) {
  file.Open(std::make_unique<RecordingFile>(recorded.pieces, recorded.closed, fail));
}

TEST(GatheredFileTest, HandsOnOneStretchAtItsClose) {
  GatheredFile file;
  Recorded first, second;
  OpenOn(file, first);
  for (const char* token : {"F ", "R_ ", "U "}) ASSERT_TRUE(file.Append(token).ok());
  EXPECT_TRUE(first.pieces.empty());
  ASSERT_TRUE(file.Close().ok());
  EXPECT_EQ(first.pieces, std::vector<std::string>{"F R_ U "});
  EXPECT_TRUE(first.closed);
  // The next stretch starts empty.
  OpenOn(file, second);
  ASSERT_TRUE(file.Close().ok());
  EXPECT_TRUE(second.pieces.empty());
  EXPECT_TRUE(second.closed);
}

TEST(GatheredFileTest, HandsOnBeforeTheBoundIsPassed) {
  const std::string almost(GatheredFile::kBound - 1, 'a');
  const std::string large(GatheredFile::kBound + 1, 'b');
  GatheredFile file;
  Recorded recorded;
  OpenOn(file, recorded);
  ASSERT_TRUE(file.Append(almost).ok());
  ASSERT_TRUE(file.Append("c").ok());  // exactly at the bound: still gathered
  EXPECT_TRUE(recorded.pieces.empty());
  ASSERT_TRUE(file.Append("d").ok());
  ASSERT_TRUE(file.Append(large).ok());  // larger than the bound: handed on whole
  ASSERT_TRUE(file.Close().ok());
  EXPECT_EQ(recorded.pieces, (std::vector<std::string>{almost + "c", "d", large}));
}

TEST(GatheredFileTest, FailureComesWhereTheTextIsHandedOn) {
  GatheredFile file;
  Recorded recorded;
  OpenOn(file, recorded, /*fail=*/true);
  EXPECT_TRUE(file.Append("F ").ok());
  EXPECT_EQ(file.Flush().Message() + "\r\n", test::FileFailureLine("f", "scris", 28));
  OpenOn(file, recorded, /*fail=*/true);
  EXPECT_TRUE(file.Append("F ").ok());
  const Status closed = file.Close();
  EXPECT_FALSE(closed.ok());
  EXPECT_FALSE(recorded.closed);  // a failed write ends the run before any close
}

}  // namespace
}  // namespace qaro
