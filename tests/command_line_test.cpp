// The command lines of qaro and qaro-net as a user types them: qaro's
// options answer without touching a file, refused arguments name themselves,
// and a net that qaro-net makes from a scramble is one that qaro solves, by
// the moves of its log replayed on the test model.
#include <sys/stat.h>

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

RunResult RunWith(const std::string& binary, const std::string& dir,
              std::vector<std::string> arguments, const std::string& stdout_file = "") {
  RunLimits limits;
  limits.timeout_seconds = 5;
  limits.arguments = std::move(arguments);
  limits.stdout_file = stdout_file;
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
      {{"a b"}, "", "Argument necunoscut: \"a b\". Folositi qaro --help.\r\n", 2},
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
  // Where standard output goes instead of the captured pipe.
  std::string stdout_file = "";
};

TEST(QaroNetTest, RefusesBadCommandLinesAndWritesNothing) {
  const RefusalCase cases[] = {
      {{"-o", "CUBE_IN.TXT", "R U X2"},
       test::UnknownMoveMessage("X2", 3) + "\r\n", 2},
      {{"-o", "CUBE_IN.TXT", "R\xC2\xA0U Ră\x1B"},
       test::UnknownMoveMessage("Ră\\x1B", 3) + "\r\n", 2},
      {{"-o", "CUBE_IN.TXT", "--facelets", "UUU"},
       "Sirul de fete are 3 litere; trebuie sa aiba 54 (U1..U9 R1..R9 F1..F9 D1..D9 L1..L9 "
       "B1..B9)\r\n", 2},
      {{"-o", "CUBE_IN.TXT", "--culori", "ARVGPP", "R"},
       "Culoarea P apare de doua ori (pozitiile 5 si 6)\r\n", 2},
      {{"-o", "CUBE_IN.TXT", "--culori", "AR VGP", "R"},
       "Culoarea necunoscuta \" \" la pozitia 3 (culorile sunt V, B, R, A, P, G)\r\n", 2},
      {{"R"}, test::FileFailureLine(test::kStandardOutputName, "scris", ENOSPC), 1, "/dev/full"},
      {{"-o", "CUBE_IN.TXT", "--text", "missing.txt"},
       test::FileFailureLine("missing.txt", "deschis", ENOENT), 1},
      {{"--text", "missing.txt", "--culori", "ARVGPB"},
       "Optiunea --culori nu se foloseste cu --text. Folositi qaro-net --help.\r\n", 2},
      {{"--facelets", "x", "R"},
       "Se da un singur cub: o amestecare, --scramble-file, --facelets sau --text. Folositi "
       "qaro-net --help.\r\n", 2},
      {{"--scramble-file", "a", "R"},
       "Se da un singur cub: o amestecare, --scramble-file, --facelets sau --text. Folositi "
       "qaro-net --help.\r\n", 2},
      {{"-o", "", "R"}, "Optiunea -o cere un nume de fisier. Folositi qaro-net --help.\r\n", 2},
      {{"-o", "CUBE_IN.TXT", "--scramble-file", "missing.txt"},
       test::FileFailureLine("missing.txt", "deschis", ENOENT), 1},
      {{"-o"}, "Optiunea -o cere o valoare. Folositi qaro-net --help.\r\n", 2},
      {{"--verbose", "R"}, "Argument necunoscut: \"--verbose\". Folositi qaro-net --help.\r\n", 2},
      {{}, "Lipseste cubul: dati o amestecare, --facelets SIR sau --text FISIER. Folositi "
           "qaro-net --help.\r\n", 2},
      {{"-o", ".", "R"}, test::FileFailureLine(".", "creat", EISDIR), 1},
      // A name is shown as a bad turn is: control bytes never reach the
      // terminal.
      {{"-o", "nu\x1B[2J\n/CUBE_IN.TXT", "R"},
       test::FileFailureLine("nu\\x1B[2J\\x0A/CUBE_IN.TXT", "creat", ENOENT), 1},
      {{"--text", "lipsa\x1B]0;\x07.txt"},
       test::FileFailureLine("lipsa\\x1B]0;\\x07.txt", "deschis", ENOENT), 1},
      // A scramble with no turn, typed or from standard input, is a source
      // that went wrong; only the empty "" asks for the solved cube.
      {{"-o", "CUBE_IN.TXT", " \t "},
       "Amestecarea \" \\x09 \" nu are nicio mutare; pentru cubul rezolvat dati amestecarea "
       "goala \"\"\r\n", 2},
      {{"-o", "CUBE_IN.TXT", "--scramble-file", "-"},
       "Fisierul \"<intrarea standard>\" nu are nicio mutare; nu este o amestecare\r\n", 2},
  };
  for (const RefusalCase& c : cases) {
    TempDir dir;
    RunResult run = RunWith(QARO_NET_BINARY, dir.path(), c.arguments, c.stdout_file);
    const std::string name = c.arguments.empty() ? "(none)" : c.arguments.back();
    EXPECT_EQ(run.exit_code, c.exit_code) << name;
    EXPECT_EQ(run.console, "") << name;
    EXPECT_EQ(run.errors, c.errors) << name;
    EXPECT_TRUE(Listing(dir.path()).empty()) << name;
  }
}

TEST(QaroNetTest, HelpIsTheWholeUsageText) {
  for (const char* option : {"--help", "-h"}) {
    TempDir dir;
    RunResult run = RunWith(QARO_NET_BINARY, dir.path(), {option});
    EXPECT_EQ(run.exit_code, 0) << option;
    EXPECT_EQ(run.console, test::kQaroNetUsage) << option;
    EXPECT_EQ(run.errors, "") << option;
    EXPECT_TRUE(Listing(dir.path()).empty()) << option;
  }
}

// The net of a scramble as qaro-net prints it from the command line.
std::string PrintedNet(const std::vector<std::string>& arguments) {
  TempDir dir;
  RunResult run = RunWith(QARO_NET_BINARY, dir.path(), arguments);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  return run.console;
}

// A scramble kept in a file, as a script or a timer program writes it: line
// ends and tabs part the turns, and the file may be standard input.
TEST(QaroNetTest, AScrambleFileGivesTheNetOfTheTypedScramble) {
  const struct {
    const char* name;
    std::string file;
    bool from_standard_input;
    std::vector<std::string> typed;
  } kCases[] = {
      {"lines", "R U\nR' U'\n", false, {"R U R' U'"}},
      {"CR LF and tabs", "F2\tB'\r\nL_  D2\r\n\t", false, {"F2 B' L_ D2"}},
      {"standard input", "R\nU2\n", true, {"R U2"}},
      {"colours", "D' L2\nB", false, {"--culori", "GAPVRB", "D' L2 B"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("amestec.txt"), c.file);
    RunLimits limits;
    limits.timeout_seconds = 5;
    std::vector<std::string> arguments = {"--scramble-file",
                                          c.from_standard_input ? "-" : "amestec.txt"};
    if (c.typed.size() > 1) arguments.insert(arguments.begin(), {c.typed[0], c.typed[1]});
    if (c.from_standard_input) limits.standard_input = dir.File("amestec.txt");
    limits.arguments = arguments;
    RunResult run = RunQaro(QARO_NET_BINARY, dir.path(), limits);
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.console, PrintedNet(c.typed));
  }
}

// A source is a file the user names: each that gives no net is refused with
// its reason and exit 2, and only a failed read is a file failure.
TEST(QaroNetTest, RefusesSourceFilesThatHoldNoNet) {
  const std::string net = ReadFile(CaseDir("solved") + "/CUBE_IN.TXT");
  std::string utf16_without_mark;
  for (char c : net) utf16_without_mark += std::string{c, '\0'};
  const std::string utf16 = "\xFF\xFE" + utf16_without_mark;
  const std::string utf16_refused =
      "Textul este scris in UTF-16, cu doi octeti de caracter; salvati-l ca text simplu "
      "(ASCII sau UTF-8)\r\n";
  const std::string too_long(65537, '.');
  const struct {
    const char* name;
    const char* option;
    std::string bytes;
    std::string errors;
  } kCases[] = {
      {"UTF-16 with its mark", "--text", utf16, utf16_refused},
      {"UTF-16 without a mark", "--text", utf16_without_mark, utf16_refused},
      {"text past the bound", "--text", too_long,
       "Fisierul \"sursa\" are peste 65536 octeti; nu este o desfasurata\r\n"},
      {"scramble past the bound", "--scramble-file", too_long,
       "Fisierul \"sursa\" are peste 65536 octeti; nu este o amestecare\r\n"},
      {"empty scramble", "--scramble-file", "",
       "Fisierul \"sursa\" nu are nicio mutare; nu este o amestecare\r\n"},
      {"scramble of blanks and line ends", "--scramble-file", " \r\n\t\n",
       "Fisierul \"sursa\" nu are nicio mutare; nu este o amestecare\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("sursa"), c.bytes);
    RunResult run = RunWith(QARO_NET_BINARY, dir.path(), {c.option, "sursa", "-o", "CUBE_IN.TXT"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.console, "");
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"sursa"});
  }
}

// The empty scramble "" asks plainly for the solved cube: its net is
// written, and standard error says that it is the solved cube's.
TEST(QaroNetTest, TheEmptyScrambleIsTheSolvedCubeAndSaysSo) {
  const std::string solved =
      PrintedNet({"--facelets", "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB"});
  const std::string notice = "Amestecarea este goala: desfasurata este cea a cubului rezolvat\r\n";
  TempDir dir;
  const RunResult printed = RunWith(QARO_NET_BINARY, dir.path(), {""});
  EXPECT_EQ(printed.exit_code, 0);
  EXPECT_EQ(printed.console, solved);
  EXPECT_EQ(printed.errors, notice);
  const RunResult written = RunWith(QARO_NET_BINARY, dir.path(), {"-o", "CUBE_IN.TXT", ""});
  EXPECT_EQ(written.exit_code, 0);
  EXPECT_EQ(written.errors, notice);
  EXPECT_EQ(ReadFile(dir.File("CUBE_IN.TXT")), solved);
}

// Standard input closed is an empty source as /dev/null is: refused, and
// nothing is written.
TEST(QaroNetTest, AClosedStandardInputIsAnEmptySource) {
  TempDir dir;
  RunLimits limits;
  limits.arguments = {"--scramble-file", "-", "-o", "CUBE_IN.TXT"};
  limits.closed_descriptors = {0};
  const RunResult run = RunQaro(QARO_NET_BINARY, dir.path(), limits);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.errors,
            "Fisierul \"<intrarea standard>\" nu are nicio mutare; nu este o amestecare\r\n");
  EXPECT_TRUE(Listing(dir.path()).empty());
}

// A DOS editor ends the file with Ctrl-Z; the reading rule stops there too.
TEST(QaroNetTest, TextEndingInCtrlZIsTheNetBeforeIt) {
  const std::string net = ReadFile(CaseDir("solved") + "/CUBE_IN.TXT");
  for (const std::string& text : {net + "\x1a", net + "\x1a\r\n",
                                  net.substr(0, net.size() - 2) + "\x1a"}) {
    TempDir dir;
    WriteFile(dir.File("dos.txt"), text);
    RunResult run = RunWith(QARO_NET_BINARY, dir.path(), {"--text", "dos.txt"});
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(run.console, net);
  }
}

struct ReplaceCase {
  const char* name;
  std::vector<std::string> arguments;
  rlim_t file_size;
  int exit_code;
  std::string errors;
  bool replaced;  // CUBE_IN.TXT holds the new net; else its old bytes
};

// -o puts the net in place whole or not at all: a write that fails (here at a
// size limit) leaves the old file as it was, even when it is the source the
// net was read from, and no fresh file is left beside it.
TEST(QaroNetTest, OutputFileIsEitherTheOldTextOrTheNew) {
  const std::string old_net = "\xEF\xBB\xBF" + ReadFile(CaseDir("one_turn_r") + "/CUBE_IN.TXT");
  const std::string new_net = old_net.substr(3);
  const ReplaceCase kCases[] = {
      {"written", {"--text", "CUBE_IN.TXT", "-o", "CUBE_IN.TXT"}, RLIM_INFINITY, 0, "", true},
      {"own source at a size limit", {"--text", "CUBE_IN.TXT", "-o", "CUBE_IN.TXT"}, 100, 1,
       test::FileFailureLine("CUBE_IN.TXT", "scris", EFBIG), false},
      {"scramble at a size limit", {"R", "-o", "CUBE_IN.TXT"}, 50, 1,
       test::FileFailureLine("CUBE_IN.TXT", "scris", EFBIG), false},
  };
  for (const ReplaceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir.File("CUBE_IN.TXT"), old_net);
    ASSERT_EQ(chmod(dir.File("CUBE_IN.TXT").c_str(), 0640), 0);
    RunLimits limits;
    limits.arguments = c.arguments;
    limits.file_size = c.file_size;
    RunResult run = RunQaro(QARO_NET_BINARY, dir.path(), limits);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.errors, c.errors);
    const std::string now = ReadFile(dir.File("CUBE_IN.TXT"));
    if (c.replaced) {
      EXPECT_EQ(now, new_net);
    } else {
      EXPECT_EQ(now, old_net);
    }
    struct stat st;
    ASSERT_EQ(stat(dir.File("CUBE_IN.TXT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the file keeps its permissions";
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{"CUBE_IN.TXT"});
  }
}

// A link named with -o stays a link; the file it names gets the net.
TEST(QaroNetTest, OutputThroughALinkReplacesTheFileItNames) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.File("cuburi").c_str(), 0755), 0);
  WriteFile(dir.File("cuburi/cub.txt"), "old\r\n");
  ASSERT_EQ(symlink("cuburi/cub.txt", dir.File("CUBE_IN.TXT").c_str()), 0);
  RunResult run = RunWith(QARO_NET_BINARY, dir.path(), {"R", "-o", "CUBE_IN.TXT"});
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  char target[64] = {};
  EXPECT_EQ(readlink(dir.File("CUBE_IN.TXT").c_str(), target, sizeof target - 1), 14);
  EXPECT_STREQ(target, "cuburi/cub.txt");
  EXPECT_EQ(ReadFile(dir.File("cuburi/cub.txt")), PrintedNet({"R"}));
  EXPECT_EQ(Listing(dir.File("cuburi")), std::set<std::string>{"cub.txt"});
}

// A net that qaro will stop on is still written as asked, with exit 0, and
// standard error says what qaro will say and what it means for a real cube:
// the program's own checks, made on the net in memory, Pas 0 and Phase III.
TEST(QaroNetTest, SaysWhatQaroWillSayOfANetItStopsOn) {
  const struct {
    const char* cube;
    std::string_view reason;  // empty: qaro solves it
    std::string_view meaning;
  } kCases[] = {
      {"one_turn_r", "", ""},
      {"two_centres_same_letter", test::kSameColourReason, test::kSameColourMeaning},
      {"mirrored_corner_ldb", test::kNotACubeReason, test::kNotACubeMeaning},
      {"one_twisted_corner_ldb", test::kCornerTwistReason, test::kCornerTwistMeaning},
      {"two_edges_exchanged_ub_rb", test::kEdgePositionReason, test::kEdgePositionMeaning},
      {"one_flipped_edge_ub", test::kEdgeOrientationReason, test::kEdgeOrientationMeaning},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cube);
    TempDir dir;
    const std::string net = ReadFile(CaseDir(c.cube) + "/CUBE_IN.TXT");
    WriteFile(dir.File("net.txt"), net);
    RunResult run = RunWith(QARO_NET_BINARY, dir.path(), {"--text", "net.txt", "-o", "CUBE_IN.TXT"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.console, "");
    EXPECT_EQ(run.errors, c.reason.empty() ? std::string()
                                           : "Atentie: qaro se va opri la acest cub cu \"Eroare\" "
                                             "si motivul: " + std::string(c.reason) + "\r\n" +
                                                 std::string(c.meaning) + "\r\n");
    EXPECT_EQ(ReadFile(dir.File("CUBE_IN.TXT")), net);
  }
}

}  // namespace
}  // namespace qaro::e2e
