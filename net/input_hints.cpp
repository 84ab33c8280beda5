#include "net/input_hints.h"

#include "net/net_parser.h"
#include "net/text_lines.h"

#include "text/console.h"
#include "text/fill.h"

namespace qaro {

namespace {


// The first nine lines as an editor shows them, whatever their ends.
struct LineSurvey {
  bool lone_lf = false;
  std::size_t lines = 0;
  std::size_t first_short_line = 0;  // from 1; 0 when none
  std::size_t short_length = 0;
  bool cut = false;  // the start ends inside a line that may go on
};

LineSurvey Survey(std::string_view text, bool may_go_on) {
  LineSurvey survey;
  for (const TextLine& line : SplitLines(text, kNetRows)) {
    if (line.end.empty() && may_go_on) {
      survey.cut = true;
      break;
    }
    if (line.end == "\n") survey.lone_lf = true;
    ++survey.lines;
    if (line.text.size() < kNetColumns && survey.first_short_line == 0) {
      survey.first_short_line = survey.lines;
      survey.short_length = line.text.size();
    }
  }
  return survey;
}

}  // namespace

std::vector<std::string> InputHints(std::string_view input_start, std::string_view file_name) {
  const std::string_view text = WithoutByteOrderMark(input_start);
  const bool mark = text.size() != input_start.size();
  const LineSurvey survey = Survey(text, input_start.size() >= kHintedInputSize);
  std::vector<std::string> hints;
  if (survey.lone_lf) hints.push_back(text::Fill(text::kHintLoneLf, {file_name}));
  if (mark) hints.push_back(text::Fill(text::kHintByteOrderMark, {file_name}));
  if (survey.first_short_line != 0) {
    hints.push_back(text::Fill(text::kHintShortLine,
                               {file_name, std::to_string(survey.first_short_line),
                                std::to_string(survey.short_length)}));
  }
  if (survey.lines < kNetRows && !survey.cut) {
    hints.push_back(text::Fill(text::kHintFewLines, {file_name, std::to_string(survey.lines)}));
  }
  return hints;
}

}  // namespace qaro
