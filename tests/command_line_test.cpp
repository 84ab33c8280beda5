// The command lines of qaro and qaro-net as a user types them: qaro's
// options answer without touching a file, refused arguments name themselves,
// and a net that qaro-net makes from a scramble is one that qaro solves, by
// the moves of its log replayed on the test model.
#include <sys/stat.h>

#include <dirent.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/e2e_support.h"
#include "tests/support/e2e_cases.h"
#include "tests/support/net_model.h"
#include "tests/support/output_texts.h"

namespace qaro::e2e {
namespace {

std::set<std::string> Listing(const std::string& dir) {
  std::set<std::string> names;
  DIR* listing = opendir(dir.c_str());
  while (dirent* entry = readdir(listing)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(listing);
  return names;
}

RunResult RunWith(const std::string& binary, const std::string& dir,
              std::vector<std::string> arguments) {
  RunLimits limits;
  limits.timeout_seconds = 5;
  limits.arguments = std::move(arguments);
  return RunQaro(binary, dir, limits);
}

constexpr char kUsage[] =
    "Folosire: qaro [-h | --help | --version]\r\n"
    "\r\n"
    "Fara argumente, qaro citeste cubul din fisierul CUBE_IN.TXT din folderul curent,\r\n"
    "il rezolva si scrie tot acolo Rezolv.txt (explicatia pas cu pas), Rezolv.htm\r\n"
    "(pagina de redare) si QARO.TMP (lista mutarilor). Pe ecran nu scrie nimic\r\n"
    "cand totul merge bine, sau \"Eroare\" cand cubul nu poate fi rezolvat;\r\n"
    "motivul si indiciile apar la iesirea de erori.\r\n"
    "\r\n"
    "CUBE_IN.TXT are noua linii de cate douasprezece caractere, fiecare\r\n"
    "terminata cu CR LF, cu literele culorilor V, B, R, A, P, G. Programul\r\n"
    "qaro-net il face dintr-o amestecare: qaro-net \"R U R' U'\" -o CUBE_IN.TXT\r\n"
    "\r\n"
    "Pagina Rezolv.htm se deschide in vizualizator: share/qaro/viewer/index.html\r\n"
    "in folderul de instalare, sau viewer/index.html in sursele programului.\r\n"
    "\r\n"
    "  -h, --help   acest text\r\n"
    "  --version    versiunea programului\r\n";

struct OptionCase {
  std::vector<std::string> arguments;
  const char* output;
  const char* errors;
  int exit_code;
};

TEST(QaroOptionsTest, AnswerWithoutOpeningAnyFile) {
  const OptionCase cases[] = {
      {{"--help"}, kUsage, "", 0},
      {{"-h"}, kUsage, "", 0},
      {{"--version"}, "QARO 1.05\r\n", "", 0},
      {{"other.txt"}, "", "Argument necunoscut: \"other.txt\". Folositi qaro --help.\r\n", 2},
      {{"--help", "x"}, "", "Argument necunoscut: \"x\". Folositi qaro --help.\r\n", 2},
      {{"\x1b]0;t\a"}, "",
       "Argument necunoscut: \"\\x1B]0;t\\x07\". Folositi qaro --help.\r\n", 2},
  };
  for (const OptionCase& c : cases) {
    // A reader of this input would wait for a writer until the timeout.
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.File("CUBE_IN.TXT").c_str(), 0600), 0);
    RunResult run = RunWith(QARO_BINARY, dir.path(), c.arguments);
    const std::string name = c.arguments[0];
    EXPECT_TRUE(run.finished) << name;
    EXPECT_EQ(run.exit_code, c.exit_code) << name;
    EXPECT_EQ(run.console, c.output) << name;
    EXPECT_EQ(run.errors, c.errors) << name;
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"CUBE_IN.TXT"}) << name;
  }
}

TEST(QaroOptionsTest, HelpInAnEmptyFolderLeavesItEmpty) {
  TempDir dir;
  RunResult run = RunWith(QARO_BINARY, dir.path(), {"--help"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(Listing(dir.path()).empty());
}

struct SolveCase {
  std::vector<std::string> arguments;
  test::FaceColours colours;  // U L F R B D
};

TEST(QaroNetTest, ScrambledNetsAreSolvedByQaro) {
  const test::FaceColours kDefault = {'A', 'P', 'V', 'R', 'B', 'G'};
  const SolveCase cases[] = {
      {{"R U R' U'"}, kDefault},
      {{"F2", "B'", "L_", "D2", "U", "R_", "F", "L2", "B2", "D'"}, kDefault},
      {{"--culori", "GAPVRB", "D' L2 B F_ R2 U' F R B2 L' D U2 R' F'"},
       {'G', 'R', 'P', 'A', 'B', 'V'}},
  };
  for (const SolveCase& c : cases) {
    TempDir dir;
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), {"-o", "CUBE_IN.TXT"});
    RunResult made = RunWith(QARO_NET_BINARY, dir.path(), arguments);
    ASSERT_EQ(made.exit_code, 0) << made.errors;
    EXPECT_EQ(made.console + made.errors, "");
    RunResult printed = RunWith(QARO_NET_BINARY, dir.path(), c.arguments);
    const std::string input = ReadFile(dir.File("CUBE_IN.TXT"));
    EXPECT_EQ(printed.console, input);

    std::optional<test::Net> net = test::FromFileBytes(input);
    ASSERT_TRUE(net.has_value()) << input;
    test::Net solved = test::SolvedNet(c.colours, '.');
    EXPECT_TRUE(test::SameFrame(*net, solved));

    RunResult solve = RunWith(QARO_BINARY, dir.path(), {});
    EXPECT_EQ(solve.exit_code, 0);
    EXPECT_EQ(solve.console + solve.errors, "");
    std::optional<test::Moves> moves = test::ParseLogMoves(ReadFile(dir.File("QARO.TMP")));
    ASSERT_TRUE(moves.has_value());
    test::ApplyMoves(*net, *moves);
    EXPECT_EQ(*net, solved) << test::Describe(*net);
  }
}

// qaro-net reads the scramble as the tutor page does: every spelling, and
// slice and whole-cube moves that take the centres along; qaro solves the
// cube it makes wherever its centres are.
TEST(QaroNetTest, TheWholeNotationGivesTheModelsCubeAndQaroSolvesIt) {
  TempDir dir;
  RunResult made =
      RunWith(QARO_NET_BINARY, dir.path(),
              {"-o", "CUBE_IN.TXT", "Rw2 M\xE2\x80\x99 x y\xE2\x80\xB2 S2 E- z2' u r_ B"});
  ASSERT_EQ(made.exit_code, 0) << made.errors;
  test::Net expected = test::SolvedNet({'A', 'P', 'V', 'R', 'B', 'G'}, '.');
  test::ApplyLayerMoves(expected, *test::ParseStandard("r2 M' x y' S2 E' z2 u r' B"));
  const std::string input = ReadFile(dir.File("CUBE_IN.TXT"));
  EXPECT_EQ(input, test::ToFileBytes(expected));

  RunResult solve = RunWith(QARO_BINARY, dir.path(), {});
  EXPECT_EQ(solve.exit_code, 0);
  EXPECT_EQ(solve.console + solve.errors, "");
  std::optional<test::Moves> moves = test::ParseLogMoves(ReadFile(dir.File("QARO.TMP")));
  ASSERT_TRUE(moves.has_value());
  test::ApplyMoves(expected, *moves);
  EXPECT_TRUE(test::IsSolved(expected)) << test::Describe(expected);
}

TEST(QaroNetTest, TextWithLinuxLineEndsBecomesTheInputQaroReads) {
  TempDir dir;
  const std::string crlf = ReadFile(CaseDir("solved") + "/CUBE_IN.TXT");
  std::string lf;
  for (char c : crlf) {
    if (c != '\r') lf += c;
  }
  WriteFile(dir.File("linux.txt"), "\xEF\xBB\xBF" + lf);
  RunResult run = RunWith(QARO_NET_BINARY, dir.path(), {"--text", "linux.txt"});
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.console, crlf);
}

struct RefusalCase {
  std::vector<std::string> arguments;
  std::string errors;
  int exit_code;
};

TEST(QaroNetTest, RefusesBadCommandLinesAndWritesNothing) {
  const RefusalCase cases[] = {
      {{"-o", "CUBE_IN.TXT", "R U X2"},
       test::UnknownMoveMessage("X2", 3) + "\r\n", 2},
      {{"-o", "CUBE_IN.TXT", "--facelets", "UUU"},
       "Sirul de fete are 3 litere; trebuie sa aiba 54 (U1..U9 R1..R9 F1..F9 D1..D9 L1..L9 "
       "B1..B9)\r\n", 2},
      {{"-o", "CUBE_IN.TXT", "--culori", "ARVGPP", "R"},
       "Culoarea P apare de doua ori (pozitiile 5 si 6)\r\n", 2},
      {{"-o", "CUBE_IN.TXT", "--text", "missing.txt"},
       test::FileFailureLine("missing.txt", "deschis", ENOENT), 1},
      {{"--text", "missing.txt", "--culori", "ARVGPB"},
       "Optiunea --culori nu se foloseste cu --text. Folositi qaro-net --help.\r\n", 2},
      {{"--facelets", "x", "R"},
       "Se da un singur cub: o amestecare, --facelets sau --text. Folositi qaro-net "
       "--help.\r\n", 2},
      {{"-o"}, "Optiunea -o cere o valoare. Folositi qaro-net --help.\r\n", 2},
      {{"--verbose", "R"}, "Argument necunoscut: \"--verbose\". Folositi qaro-net --help.\r\n", 2},
      {{}, "Lipseste cubul: dati o amestecare, --facelets SIR sau --text FISIER. Folositi "
           "qaro-net --help.\r\n", 2},
      {{"-o", ".", "R"}, test::FileFailureLine(".", "creat", EISDIR), 1},
  };
  for (const RefusalCase& c : cases) {
    TempDir dir;
    RunResult run = RunWith(QARO_NET_BINARY, dir.path(), c.arguments);
    const std::string name = c.arguments.empty() ? "(none)" : c.arguments.back();
    EXPECT_EQ(run.exit_code, c.exit_code) << name;
    EXPECT_EQ(run.console, "") << name;
    EXPECT_EQ(run.errors, c.errors) << name;
    EXPECT_TRUE(Listing(dir.path()).empty()) << name;
  }
}

TEST(QaroNetTest, HelpNamesTheThreeSources) {
  TempDir dir;
  RunResult run = RunWith(QARO_NET_BINARY, dir.path(), {"--help"});
  EXPECT_EQ(run.exit_code, 0);
  for (const char* option : {"--facelets SIR", "--text FISIER", "--culori LITERE", "-o FISIER"}) {
    EXPECT_NE(run.console.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace qaro::e2e
