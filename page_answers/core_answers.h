// The answers the tutor page gets from the program: each call takes bytes
// and answers with one JSON text (strings carry the bytes one code unit
// each, see byte_json.h). They are built here, natively, so that every
// answer the page reads is tested without a browser; the WebAssembly entry
// points only hand them over.
#ifndef QARO_PAGE_ANSWERS_CORE_ANSWERS_H_
#define QARO_PAGE_ANSWERS_CORE_ANSWERS_H_

#include <string>
#include <string_view>

#include "solver/foresight.h"
#include "page_answers/step_recorder.h"

namespace qaro {

// One whole run on input as CUBE_IN.TXT: {exit, end ("rezolvat", "oprit"
// or "fisier"), stop (the stop's word, see text/stops.h; "" when it did not
// stop), message (the stop's red message in the page), meaning (what the
// stop means for a real cube, as text rather than bytes), diagnosis (what
// qaro writes on standard error after the same run), console, files: {name:
// bytes} for each output file it left, written: [their names, in order],
// head, steps: [{name, heading, text, moves: [[applet token, offset in
// text]], focus, places, piece}], faulty_places, faulty, hold}. A step's
// focus is the face the view should face ("F" up to phase III, "B" in it), its places
// the names of the places of the pieces it brings home ("UF"; the back
// layer's four corners or edges in phase III; none in Pas 0) and its piece
// their net cells [[row, column], ...]. After a stop in phase III,
// faulty_places names the places of the twisted corners (III.b), the
// exchanged pair (III.c) or the flipped edge (III.d) as the cube stands at
// the stop, and faulty gives their net cells; both are empty otherwise.
// hold is the sentence that keeps the real cube held as the net was entered
// (its front and up centres by their colours), as text rather than bytes.
std::string SolveAnswer(std::string_view input);

// The same answer of a run already made on input, whose sub-steps steps
// recorded.
std::string RunAnswer(std::string_view input, const MemoryRun& run, const StepRecorder& steps);

// The checks of a net while it is being painted: {grid (nine rows of twelve
// bytes as read), codes (the applet code of each grid cell), counts (per palette letter), others, stop, message,
// meaning (as in the run's answer, all empty unless the run stops in Pas
// 0), pieces: [{place, kind, cells}]}. A piece's kind is "necunoscuta"
// (colours of no piece), "dubla" (every place holding the colours of one
// piece is named) or "oglinda" (a corner with its colours in mirror order).
std::string NetCheckAnswer(std::string_view input);

// The net that scramble makes of the solved cube in the default colours:
// {ok, net (nine CR LF lines), error (why none, as text rather than bytes:
// a refused move is quoted as the characters typed)}.
std::string ScrambleNetAnswer(std::string_view scramble);

// The CR LF form of a net typed with any line ends: {ok, net, error (as
// text)}.
std::string TextNetAnswer(std::string_view text);

// The net's 54 face cells: [[row, column, x, y, z, axis], ...].
std::string NetLayoutAnswer();

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_CORE_ANSWERS_H_
