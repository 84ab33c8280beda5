// The answers the tutor page gets from the program: each call takes bytes
// and answers with one JSON text (strings carry the bytes one code unit
// each, see byte_json.h). They are built here, natively, so that every
// answer the page reads is tested without a browser; the WebAssembly entry
// points only hand them over.
#ifndef QARO_VIEWER_CORE_CORE_ANSWERS_H_
#define QARO_VIEWER_CORE_CORE_ANSWERS_H_

#include <string>
#include <string_view>

namespace qaro {

// One whole run on input as CUBE_IN.TXT: {exit, end, message, console,
// files: {name: bytes} for each output file it left, head, steps: [{name,
// heading, text, moves: [[applet token, offset in text]]}]}.
std::string SolveAnswer(std::string_view input);

// The checks of a net while it is being painted: {grid (nine rows of twelve
// bytes as read), counts (per palette letter), others, stop, message (both
// empty unless the run stops in Pas 0), pieces: [{place, kind, cells}]}.
std::string NetCheckAnswer(std::string_view input);

// The net that scramble makes of the solved cube in the default colours:
// {ok, net (nine CR LF lines), error}.
std::string ScrambleNetAnswer(std::string_view scramble);

// The CR LF form of a net typed with any line ends: {ok, net, error}.
std::string TextNetAnswer(std::string_view text);

// The net's 54 face cells: [[row, column, x, y, z, axis], ...].
std::string NetLayoutAnswer();

}  // namespace qaro

#endif  // QARO_VIEWER_CORE_CORE_ANSWERS_H_
