// The JSON answers of the replay: what the page needs to draw and turn the
// cube (the sticker order and each token's motion), the reading of a picked
// page and the stickers after a run of tokens. Built here, apart from the
// WebAssembly glue, so that the unit tests can check every answer natively.
#ifndef QARO_PAGE_ANSWERS_REPLAY_ANSWERS_H_
#define QARO_PAGE_ANSWERS_REPLAY_ANSWERS_H_

#include <string>
#include <string_view>

namespace qaro {

// {"stickers":[[row,column,x,y,z,axis] x 54 in pos order],
//  "turns":{"F1":{"axis","layer","sense","to":[54],"clockwise","words",
//  "notation":"F","page":"F","report":"F"},..}, and the cube's frame as
//  AppendCubeFrameFacts writes it}
std::string ReplayFactsAnswer();

// {"ok","problem","pos","moves":["F1",..],"error":text or null}; problem and
// error as the characters they spell.
std::string PageReadingAnswer(std::string_view page);

// bytes are 54 codes, then a move value: {"ok","codes"}.
std::string CodesAfterAnswer(std::string_view bytes);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_REPLAY_ANSWERS_H_
