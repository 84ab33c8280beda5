#include "net/net_parser.h"

#include <cstring>

namespace qaro {

void NetParser::NextRow() {
  ++row_;
  column_ = 0;
  mode_ = Mode::kCells;
}

void NetParser::Feed(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && !done()) {
    switch (mode_) {
      case Mode::kCells:
        grid_[row_][column_++] = bytes[i++];
        if (column_ == 12) mode_ = Mode::kSkip;
        break;
      case Mode::kSkip: {
        // Long lines are skipped a block at a time.
        const char* start = bytes.data() + i;
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', bytes.size() - i));
        const char* end = cr != nullptr ? cr : bytes.data() + bytes.size();
        const void* ctrl_z = std::memchr(start, kCtrlZ, static_cast<std::size_t>(end - start));
        if (ctrl_z != nullptr) {
          i = static_cast<std::size_t>(static_cast<const char*>(ctrl_z) - bytes.data());
          NextRow();
        } else if (cr != nullptr) {
          i = static_cast<std::size_t>(cr - bytes.data()) + 1;
          if (row_ == 8) {
            NextRow();
          } else {
            mode_ = Mode::kAfterCr;
          }
        } else {
          i = bytes.size();
        }
        break;
      }
      case Mode::kAfterCr:
        if (bytes[i] == '\n') ++i;
        NextRow();
        break;
    }
  }
}

void NetParser::End() {
  if (mode_ != Mode::kCells) NextRow();
  for (; row_ < 9; NextRow()) {
    for (; column_ < 12; ++column_) grid_[row_][column_] = kCtrlZ;
  }
}

NetGrid ParseNet(std::string_view file) {
  NetParser parser;
  parser.Feed(file);
  parser.End();
  return parser.grid();
}

}  // namespace qaro
