// The reading rule of the input net, as a parser that is handed the file's
// bytes block by block: twelve characters per row, then a skip to the next
// line. A lone LF does not end a line; a read past the end yields Ctrl-Z.
#ifndef QARO_NET_NET_PARSER_H_
#define QARO_NET_NET_PARSER_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace qaro {

inline constexpr char kCtrlZ = 26;

// The net's shape: nine rows of twelve cells, each row one line of the file.
inline constexpr int kNetRows = 9;
inline constexpr int kNetColumns = 12;

// Rows 1 to 9 and columns 1 to 12 of the net, stored from index 0.
using NetGrid = std::array<std::array<char, kNetColumns>, kNetRows>;

// Builds the grid from the input's bytes in file order.
class NetParser {
 public:
  // Takes the next bytes of the file; the ones after the ninth line's end
  // are not looked at.
  void Feed(std::string_view bytes);
  // The file has ended: every cell not yet read gets Ctrl-Z.
  void End();
  // True once nine rows and their line ends are read; more bytes change
  // nothing.
  bool done() const { return row_ == kNetRows; }
  const NetGrid& grid() const { return grid_; }

 private:
  enum class Mode {
    kCells,    // reading the cells of a row
    kSkip,     // consuming up to the next CR; a Ctrl-Z byte stops it unread
    kAfterCr,  // an LF right after the CR belongs to the line end
  };
  void NextRow();

  NetGrid grid_{};
  int row_ = 0;
  int column_ = 0;
  Mode mode_ = Mode::kCells;
};

// The grid that the reading rule makes of a whole file's bytes.
NetGrid ParseNet(std::string_view file);

}  // namespace qaro

#endif  // QARO_NET_NET_PARSER_H_
