// Every fixed text of the report stands in the expected report of some
// whole-run case, so that a changed letter in any of them fails a byte
// comparison: a text that only a run no case makes would change unseen.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/e2e_cases.h"
#include "tests/support/e2e_support.h"
#include "tests/support/output_texts.h"

namespace qaro::e2e {
namespace {

// The expected reports of the cases whose files are compared whole.
std::vector<std::string> ExpectedReports() {
  std::vector<std::string> reports;
  for (CaseKind kind : {CaseKind::kWholeRun, CaseKind::kOddInput}) {
    for (const E2eCase& c : CasesOf(kind)) {
      std::string path = CaseDir(c.name) + "/expected/Rezolv.txt";
      if (std::filesystem::exists(path)) reports.push_back(ReadFile(path));
    }
  }
  return reports;
}

TEST(ReportSentences, EachStandsInSomeExpectedReport) {
  const std::vector<std::string> reports = ExpectedReports();
  ASSERT_FALSE(reports.empty());
  for (std::string_view sentence : test::kReportSentences) {
    bool found = false;
    for (const std::string& report : reports) {
      found = found || report.find(sentence) != std::string::npos;
    }
    EXPECT_TRUE(found) << "no expected report holds \"" << sentence << "\"";
  }
}

}  // namespace
}  // namespace qaro::e2e
