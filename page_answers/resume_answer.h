// Going on after a slip whose turn the person does not know: the cube as it
// now is (painted or scanned again) is solved afresh, and the method itself
// tells which sub-steps already stand: those it finds with no turn to make
// at the start, whose pieces are home already.
#ifndef QARO_PAGE_ANSWERS_RESUME_ANSWER_H_
#define QARO_PAGE_ANSWERS_RESUME_ANSWER_H_

#include <string>
#include <string_view>

namespace qaro {

// net is the bytes of CUBE_IN.TXT: {solve (the run's answer, core_answers.h),
// standing: [{name, heading}] (the leading sub-steps of the phases that
// make no turn, as the run's steps name them), first (the index in
// solve.steps of the first sub-step that is not done; the number of steps
// when all are), first_name ("" when all are done), said (the sentence
// that tells which stand and where following goes on, as text)}. When the
// run stops, none stands, first is 0 and first_name and said are empty:
// the stop is the answer.
std::string ResumeAnswer(std::string_view net);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_RESUME_ANSWER_H_
