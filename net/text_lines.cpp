#include "net/text_lines.h"

#include <cstdint>

namespace qaro {

std::vector<TextLine> SplitLines(std::string_view text, std::size_t most) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size() && lines.size() < most; ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    const std::size_t end_size = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    lines.push_back({text.substr(start, i - start), text.substr(i, end_size)});
    i += end_size - 1;
    start = i + 1;
  }
  if (lines.size() < most && start < text.size()) lines.push_back({text.substr(start), {}});
  return lines;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

}  // namespace qaro
