// Hints on the form of an input file: the faults that a file made with an
// ordinary editor often has and that the reading rule turns into a cube
// with wrong colours, so that the solver's own message points elsewhere.
#ifndef QARO_NET_INPUT_HINTS_H_
#define QARO_NET_INPUT_HINTS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qaro {

// How much of the file the hints are given; a start this long may be cut
// inside a line, so its last unfinished line is not judged.
inline constexpr std::size_t kHintedInputSize = 1 << 16;

// One Romanian line (without its line end) for each fault that the start of
// an input file shows: lines ending in LF alone, a UTF-8 byte order mark, a
// line shorter than twelve characters among the first nine, fewer than nine
// lines. Each line names the file and says how to mend it.
std::vector<std::string> InputHints(std::string_view input_start, std::string_view file_name);

}  // namespace qaro

#endif  // QARO_NET_INPUT_HINTS_H_
