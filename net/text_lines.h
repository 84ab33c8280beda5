// A text's lines as an editor shows them, whatever their ends (CR LF, LF
// alone, CR alone), and the UTF-8 byte order mark that editors put before
// them: the one reading of a typed net's form, for the hints on qaro's input
// and for the net maker.
#ifndef QARO_NET_TEXT_LINES_H_
#define QARO_NET_TEXT_LINES_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace qaro {

// The bytes of the UTF-8 byte order mark.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line of a text.
struct TextLine {
  std::string_view text;  // without its end
  std::string_view end;   // "\r\n", "\n" or "\r"; empty for a last line without one
};

// The first up to most lines of text; a text that ends with a line end
// has no empty line after it.
std::vector<TextLine> SplitLines(std::string_view text, std::size_t most = SIZE_MAX);

// text without the byte order mark it may start with.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace qaro

#endif  // QARO_NET_TEXT_LINES_H_
