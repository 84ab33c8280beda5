// Standard output as the run sees it: a sink for text that cannot fail in
// any way the run could still report.
#ifndef QARO_IO_CONSOLE_H_
#define QARO_IO_CONSOLE_H_

#include <string_view>

namespace qaro {

// Where the run's console text goes.
class Console {
 public:
  virtual ~Console() = default;
  // Writes text; a failure is dropped, since there is nowhere to report it.
  virtual void Write(std::string_view text) = 0;
};

}  // namespace qaro

#endif  // QARO_IO_CONSOLE_H_
