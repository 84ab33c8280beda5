// Messages that name what they are about (a file, a line, a number) are kept
// whole in the texts, with numbered places {1} to {9} where the names go, so
// that a message reads as one sentence and its words can be reordered
// without touching the code that fills it.
#ifndef QARO_TEXT_FILL_H_
#define QARO_TEXT_FILL_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace qaro::text {

// The pattern with each {n} replaced by the n-th of values, counted from 1.
// A brace that opens no place with a value stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace qaro::text

#endif  // QARO_TEXT_FILL_H_
