#include "solver/foresight.h"

#include "replay_page/plain_text.h"
#include "solver/run.h"
#include "text/fill.h"
#include "text/qaro_net.h"
#include "text/report.h"

namespace qaro {

MemoryRun::MemoryRun(std::string_view input, RunObserver* observer) {
  disk.files[kInputFileName] = std::string(input);
  outcome = Main(disk, console, observer);
}

Stop ForeseenStop(std::string_view input) { return MemoryRun(input).outcome.stop; }

std::string StopWarning(Stop stop) {
  if (stop == Stop::kNone) return {};
  const text::StopTexts& texts = text::TextsOf(stop);
  return text::Fill(text::kStopForeseen, {PlainText(texts.message)}) + std::string(text::kLineEnd) +
         std::string(texts.meaning) + std::string(text::kLineEnd);
}

}  // namespace qaro
