// Which layouts of the run's four names make two of them one file: links of
// both kinds to the input and between outputs are found, also when the
// output they lead to does not exist yet, through a chain of links or
// through another path to the folder; links to other files, a dangling link
// to a name of no run and missing names are let through.
#include "io/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/e2e_support.h"
#include "tests/support/output_texts.h"

namespace qaro {
namespace {

using e2e::TempDir;

// A symlink holds its target as a full path, or as written (kRelative).
enum class Kind { kFile, kSymlink, kRelative, kHardLink };

// One entry of a folder: a plain file, or a link to target.
struct Entry {
  const char* name;
  Kind kind;
  const char* target;
};

struct Layout {
  const char* name;
  std::vector<Entry> entries;
  // The names FindSharedFile must report, or empty when none.
  const char* shared;
  const char* same_as;
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

const char* const kRunNames[] = {"CUBE_IN.TXT", "Rezolv.txt", "Rezolv.htm", "QARO.TMP"};

const Layout kLayouts[] = {
    {"only_the_input", {{"CUBE_IN.TXT", Kind::kFile, ""}}, "", ""},
    {"four_files",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"Rezolv.txt", Kind::kFile, ""},
      {"Rezolv.htm", Kind::kFile, ""}, {"QARO.TMP", Kind::kFile, ""}},
     "", ""},
    {"report_links_to_input",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"Rezolv.txt", Kind::kSymlink, "CUBE_IN.TXT"}},
     "Rezolv.txt", "CUBE_IN.TXT"},
    {"log_is_hard_link_of_input",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"QARO.TMP", Kind::kHardLink, "CUBE_IN.TXT"}},
     "QARO.TMP", "CUBE_IN.TXT"},
    {"log_links_to_page",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"Rezolv.htm", Kind::kFile, ""},
      {"QARO.TMP", Kind::kSymlink, "Rezolv.htm"}},
     "QARO.TMP", "Rezolv.htm"},
    {"page_links_to_report_that_links_to_input",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"Rezolv.txt", Kind::kSymlink, "CUBE_IN.TXT"},
      {"Rezolv.htm", Kind::kSymlink, "Rezolv.txt"}},
     "Rezolv.txt", "CUBE_IN.TXT"},
    {"outputs_one_file_without_input",
     {{"Rezolv.txt", Kind::kFile, ""}, {"QARO.TMP", Kind::kHardLink, "Rezolv.txt"}},
     "QARO.TMP", "Rezolv.txt"},
    {"report_links_to_another_file",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"other", Kind::kFile, ""},
      {"Rezolv.txt", Kind::kSymlink, "other"}},
     "", ""},
    {"dangling_link",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"Rezolv.txt", Kind::kSymlink, "gone"}}, "", ""},
    {"two_dangling_links_to_one_name",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"Rezolv.txt", Kind::kSymlink, "gone"},
      {"QARO.TMP", Kind::kSymlink, "gone"}},
     "QARO.TMP", "Rezolv.txt"},
    {"page_links_to_report_not_yet_written",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"Rezolv.htm", Kind::kSymlink, "Rezolv.txt"}},
     "Rezolv.htm", "Rezolv.txt"},
    {"report_links_to_log_not_yet_written",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"Rezolv.txt", Kind::kSymlink, "QARO.TMP"}},
     "QARO.TMP", "Rezolv.txt"},
    {"log_links_to_page_through_a_chain",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"hop1", Kind::kSymlink, "Rezolv.htm"},
      {"hop2", Kind::kSymlink, "hop1"}, {"QARO.TMP", Kind::kSymlink, "hop2"}},
     "QARO.TMP", "Rezolv.htm"},
    {"page_links_to_report_through_a_folder_link",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"here", Kind::kSymlink, "."},
      {"Rezolv.htm", Kind::kRelative, "./here/./Rezolv.txt"}},
     "Rezolv.htm", "Rezolv.txt"},
    {"links_in_a_loop_are_met_by_the_run",
     {{"CUBE_IN.TXT", Kind::kFile, ""}, {"Rezolv.txt", Kind::kSymlink, "QARO.TMP"},
      {"QARO.TMP", Kind::kSymlink, "Rezolv.txt"}},
     "", ""},
};

void Make(const TempDir& dir, const Entry& entry) {
  const std::string path = dir.File(entry.name);
  const std::string target = dir.File(entry.target);
  switch (entry.kind) {
    case Kind::kFile:
      e2e::WriteFile(path, entry.name);
      break;
    case Kind::kSymlink:
      ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0) << path << ": " << errno;
      break;
    case Kind::kRelative:
      ASSERT_EQ(symlink(entry.target, path.c_str()), 0) << path << ": " << errno;
      break;
    case Kind::kHardLink:
      ASSERT_EQ(link(target.c_str(), path.c_str()), 0) << path << ": " << errno;
      break;
  }
}

class FindSharedFileTest : public testing::TestWithParam<Layout> {};

TEST_P(FindSharedFileTest, ReportsTheFirstNameThatIsAnEarlierFile) {
  const Layout& layout = GetParam();
  TempDir dir;
  for (const Entry& entry : layout.entries) Make(dir, entry);
  std::vector<std::string> names;
  for (const char* name : kRunNames) names.push_back(dir.File(name));
  std::optional<SharedFile> shared = FindSharedFile(names);
  if (*layout.shared == '\0') {
    EXPECT_FALSE(shared) << shared->name << " / " << shared->same_as;
  } else {
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->name, dir.File(layout.shared));
    EXPECT_EQ(shared->same_as, dir.File(layout.same_as));
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FindSharedFileTest, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& info) {
                           return std::string(info.param.name);
                         });

TEST(SharedFileMessage, NamesBothFiles) {
  const SharedFile shared{"Rezolv.htm", "CUBE_IN.TXT"};
  EXPECT_EQ(shared.Message() + "\r\n",
            test::SameFileLine("Rezolv.htm", "CUBE_IN.TXT"));
}

// Names reach the terminal as bad turns do: control bytes escaped.
TEST(SharedFileMessage, ShowsControlBytesEscaped) {
  const SharedFile shared{"a\x1B[2J", "b\nc"};
  EXPECT_EQ(shared.Message() + "\r\n", test::SameFileLine("a\\x1B[2J", "b\\x0Ac"));
}

// A standard stream is one of the run's files when it is open on the same
// file, by any name; a stream that is no regular file never is.
TEST(FindSharedStreamTest, NamesTheFileTheStreamIsOpenOn) {
  const struct {
    const char* name;
    const char* open_on;  // a name in the folder, or "" for a pipe
    const char* same_as;  // "" when the stream is none of the run's files
  } kCases[] = {
      {"the report", "Rezolv.txt", "Rezolv.txt"},
      {"a hard link of the input", "copy", "CUBE_IN.TXT"},
      {"another file", "other", ""},
      {"a pipe", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Make(dir, {"CUBE_IN.TXT", Kind::kFile, ""});
    Make(dir, {"Rezolv.txt", Kind::kFile, ""});
    Make(dir, {"other", Kind::kFile, ""});
    Make(dir, {"copy", Kind::kHardLink, "CUBE_IN.TXT"});
    std::vector<std::string> names;
    for (const char* name : kRunNames) names.push_back(dir.File(name));
    int fds[2] = {-1, -1};
    if (*c.open_on == '\0') {
      ASSERT_EQ(pipe(fds), 0);
    } else {
      fds[1] = open(dir.File(c.open_on).c_str(), O_WRONLY | O_CLOEXEC);
      ASSERT_GE(fds[1], 0) << errno;
    }
    const std::optional<SharedFile> shared = FindSharedStream(names, fds[1], "<flux>");
    for (int fd : fds) {
      if (fd >= 0) close(fd);
    }
    if (*c.same_as == '\0') {
      EXPECT_FALSE(shared) << shared->same_as;
    } else {
      ASSERT_TRUE(shared);
      EXPECT_EQ(shared->name, "<flux>");
      EXPECT_EQ(shared->same_as, dir.File(c.same_as));
    }
  }
}

}  // namespace
}  // namespace qaro
