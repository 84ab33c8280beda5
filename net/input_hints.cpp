#include "net/input_hints.h"

#include "text/console.h"
#include "text/fill.h"

namespace qaro {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kRowLength = 12;
constexpr std::size_t kRows = 9;

// The first nine lines as an editor shows them, whatever their ends.
struct LineSurvey {
  bool lone_lf = false;
  std::size_t lines = 0;
  std::size_t first_short_line = 0;  // from 1; 0 when none
  std::size_t short_length = 0;
  bool cut = false;  // the start ends inside a line that may go on
};

void NoteLine(LineSurvey& survey, std::size_t length) {
  ++survey.lines;
  if (length < kRowLength && survey.first_short_line == 0) {
    survey.first_short_line = survey.lines;
    survey.short_length = length;
  }
}

LineSurvey Survey(std::string_view text, bool may_go_on) {
  LineSurvey survey;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size() && survey.lines < kRows; ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) survey.lone_lf = true;
    NoteLine(survey, i - start);
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (survey.lines < kRows && start < text.size()) {
    if (may_go_on) {
      survey.cut = true;
    } else {
      NoteLine(survey, text.size() - start);
    }
  }
  return survey;
}

}  // namespace

std::vector<std::string> InputHints(std::string_view input_start, std::string_view file_name) {
  const bool mark = input_start.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  const LineSurvey survey = Survey(input_start.substr(mark ? kByteOrderMark.size() : 0),
                                   input_start.size() >= kHintedInputSize);
  std::vector<std::string> hints;
  if (survey.lone_lf) hints.push_back(text::Fill(text::kHintLoneLf, {file_name}));
  if (mark) hints.push_back(text::Fill(text::kHintByteOrderMark, {file_name}));
  if (survey.first_short_line != 0) {
    hints.push_back(text::Fill(text::kHintShortLine,
                               {file_name, std::to_string(survey.first_short_line),
                                std::to_string(survey.short_length)}));
  }
  if (survey.lines < kRows && !survey.cut) {
    hints.push_back(text::Fill(text::kHintFewLines, {file_name, std::to_string(survey.lines)}));
  }
  return hints;
}

}  // namespace qaro
