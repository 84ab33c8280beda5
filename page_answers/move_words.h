// A move as a person holding the cube acts on it: its words, which say from
// where its sense is judged, and the sentence that keeps the real cube held
// as it was while the view on the page turns. The texts are in
// text/follow.h.
#ifndef QARO_PAGE_ANSWERS_MOVE_WORDS_H_
#define QARO_PAGE_ANSWERS_MOVE_WORDS_H_

#include <string>
#include <string_view>

namespace qaro {

// The words of quarters (1, 2 or 3) clockwise quarter turns of face (F B R
// L U D): "fața din dreapta, în sensul acelor de ceasornic privind fața din
// dreapta". Empty for any other face or number.
std::string MoveWords(char face, int quarters);

// The hold sentence of a net (the bytes of CUBE_IN.TXT): its front and up
// centres named by their colours, filled into pattern (the sentence at the
// start, or the one said when the view turns).
std::string HoldSentence(std::string_view net, std::string_view pattern);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_MOVE_WORDS_H_
