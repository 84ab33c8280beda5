#include "replay_page/page.h"

#include <algorithm>

#include "replay_page/page_settings.h"
#include "text/page.h"
#include "text/report.h"

namespace qaro {

namespace {

void AppendLine(std::string& text, std::string_view line) {
  text.append(line);
  text.append(text::kLineEnd);
}

template <typename... Pieces>
void AppendJoined(std::string& text, Pieces... pieces) {
  (text.append(pieces), ...);
}

// The closing lines, the legend rows and the three closing tags that both
// ends of the page share.
std::string BuildClosingPartAndLegend() {
  std::string text;
  for (std::string_view line : text::kClosingLines) AppendLine(text, line);
  char button = '1';
  for (std::string_view description : text::kButtonDescriptions) {
    AppendLine(text, text::kLegendRowStart);
    AppendLine(text, button == '1' ? text::kFirstButtonCell : text::kButtonCell);
    AppendJoined(text, text::kButtonNumberStart, std::string_view(&button, 1),
                 text::kButtonNumberEnd, text::kLineEnd);
    AppendLine(text, text::kCellEnd);
    AppendLine(text, text::kDescriptionCell);
    AppendJoined(text, text::kDescriptionStart, description, text::kDescriptionEnd,
                 text::kLineEnd);
    AppendLine(text, text::kCellEnd);
    AppendLine(text, text::kLegendRowEnd);
    ++button;
  }
  for (std::string_view line : text::kLegendClosing) AppendLine(text, line);
  return text;
}

// Built once: it is the same on every page.
const std::string& ClosingPartAndLegend() {
  static const std::string text = BuildClosingPartAndLegend();
  return text;
}

}  // namespace

std::string PageHead(const AppletCodes& codes) {
  std::string text;
  for (std::string_view line : text::kPageOpening) AppendLine(text, line);
  AppendJoined(text, text::kTitleStart, text::kProgramName, " ", text::kProgramVersion,
               text::kTitleEnd, text::kLineEnd);
  AppendJoined(text, text::kMetaStart, text::kProgramName, " ", text::kProgramVersion,
               text::kGeneratorEnd, text::kLineEnd);
  AppendJoined(text, text::kMetaStart, std::string_view(kPageAuthor), text::kCopyrightEnd,
               text::kLineEnd);
  AppendJoined(text, text::kMetaStart, std::string_view(kPageContact), text::kContactEnd,
               text::kLineEnd);
  for (std::string_view line : text::kPageBodyOpening) AppendLine(text, line);
  AppendJoined(text, text::kPosValueStart, std::string_view(codes.data(), codes.size()),
               text::kMoveValueStart);
  return text;
}

std::string MoveListOpening() {
  std::string text = ClosingPartAndLegend();
  AppendLine(text, text::kMoveListStart);
  return text;
}

void AppendMoveList(std::string_view log, std::string& page) {
  const std::size_t start = page.size();
  page.append(log);
  std::replace(page.begin() + static_cast<std::ptrdiff_t>(start), page.end(), '_', '-');
}

std::string MoveListClosing() {
  std::string text;
  AppendLine(text, text::kMoveListEnd);
  for (std::string_view line : text::kPageClosing) AppendLine(text, line);
  return text;
}

std::string ErrorEnding(std::string_view message) {
  std::string text = ClosingPartAndLegend();
  AppendJoined(text, text::kErrorStart, message, text::kErrorEnd);
  for (std::string_view line : text::kPageClosing) AppendLine(text, line);
  return text;
}

}  // namespace qaro
