#include "solver/foresight.h"

#include "io/memory_disk.h"
#include "page/plain_text.h"
#include "solver/main.h"
#include "solver/run.h"
#include "text/fill.h"
#include "text/qaro_net.h"
#include "text/report.h"

namespace qaro {

Stop ForeseenStop(std::string_view input) {
  MemoryDisk disk;
  MemoryConsole console;
  disk.files[kInputFileName] = std::string(input);
  return Main(disk, console).stop;
}

std::string StopWarning(Stop stop) {
  if (stop == Stop::kNone) return {};
  const text::StopTexts& texts = text::TextsOf(stop);
  return text::Fill(text::kStopForeseen, {PlainText(texts.message)}) + std::string(text::kLineEnd) +
         std::string(texts.meaning) + std::string(text::kLineEnd);
}

}  // namespace qaro
