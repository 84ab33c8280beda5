// The way back after a slip while following a solution with a real cube:
// the person says which move was asked and what they turned instead, and
// gets the turns that bring the cube to where the asked move would have:
// the wrong turns undone, then the asked move, with turns of one face in a
// row made one (asked R, made R': R2).
#ifndef QARO_PAGE_ANSWERS_SLIP_MEND_H_
#define QARO_PAGE_ANSWERS_SLIP_MEND_H_

#include <string>
#include <string_view>
#include <vector>

namespace qaro {

// A turn of one face: quarters (1, 2 or 3) clockwise as seen from outside
// face (F B R L U D).
struct FaceTurn {
  char face;
  int quarters;
  friend bool operator==(const FaceTurn&, const FaceTurn&) = default;
};

// The turns that mend having made `made` in place of `asked`: none when
// they come to the same. made is the face turns made in order: one wrong
// turn, none for a skipped move, the asked one twice for a doubled move.
std::vector<FaceTurn> Mend(FaceTurn asked, const std::vector<FaceTurn>& made);

// request is the asked move's applet token ("R1", "R3"), a blank, and the
// turns made instead in standard notation, blanks between them ("U'",
// "R2", "R R" for a doubled R, nothing for a skipped move):
// {ok, mend: [{notation ("R2"), tokens (its applet tokens, ["R1","R1"]),
// words}], said (the sentence that gives the mend, or says there is
// nothing to mend)}, texts as characters. Not ok, with no turns and no
// sentence, when request is not of that form.
std::string MendAnswer(std::string_view request);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_SLIP_MEND_H_
