// The end-to-end cases: one row per case directory under tests/fixtures,
// with the kind of run it is and, for a failed file operation, what is put
// in the run's way. Every test file that runs the built program on a case
// takes its rows from here, and one guard checks that the table and the
// case directories agree.
#ifndef QARO_TESTS_SUPPORT_E2E_CASES_H_
#define QARO_TESTS_SUPPORT_E2E_CASES_H_

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qaro::e2e {

// How a case is run and judged.
enum class CaseKind {
  kWholeRun,     // a plain run that must leave exactly the expected files
  kOddInput,     // a plain run on bytes no editor writes
  kFileFailure,  // a run whose file operation fails on an obstacle
};

// What a file-failure case puts in the run's way.
enum class Obstacle { kNone, kDirectory, kFullDevice, kSizeLimit };

// One case directory and how to run it.
struct E2eCase {
  const char* name;
  CaseKind kind;
  Obstacle obstacle = Obstacle::kNone;
  // The name the obstacle takes; for a size limit, the file that reaches
  // it, whose expected head is exactly the limit long.
  const char* file = "";
};

// Every case, in the table's order.
const std::vector<E2eCase>& AllCases();

// The cases of one kind, in the table's order.
std::vector<E2eCase> CasesOf(CaseKind kind);

// The directory of the named case.
std::string CaseDir(std::string_view name);

// The directory that holds every case directory.
std::string FixturesDir();

// Names a case in test output.
void PrintTo(const E2eCase& c, std::ostream* out);

}  // namespace qaro::e2e

#endif  // QARO_TESTS_SUPPORT_E2E_CASES_H_
