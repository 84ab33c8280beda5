// The reading of a "Rezolv.htm" page that the person picks: its start
// position (the pos value), its turns (the move value) and, when the run
// stopped, the red message as plain text. The page is found by the very
// texts the program writes it with.
#ifndef QARO_PAGE_ANSWERS_PAGE_READING_H_
#define QARO_PAGE_ANSWERS_PAGE_READING_H_

#include <optional>
#include <string>
#include <string_view>

namespace qaro {

// What a page holds, or why it is not such a page.
struct PageReading {
  bool ok = false;
  std::string problem;  // UTF-8, Romanian; empty when ok
  std::string pos;      // 54 codes a..g
  std::string moves;    // the move value: applet tokens, two bytes each
  std::optional<std::string> error;  // the red message as UTF-8 text
};

// Reads the bytes of a page.
PageReading ReadPage(std::string_view page);


}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_PAGE_READING_H_
