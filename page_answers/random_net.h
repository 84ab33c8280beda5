// A cube for "Cub amestecat la întâmplare": the solved cube in the default
// colours after a long run of quarter turns picked by random bytes that the
// page hands over. Several hundred turns leave a position that is, for any
// practical purpose, drawn uniformly from all reachable ones, unlike a short
// scramble that a person could read back.
#ifndef QARO_PAGE_ANSWERS_RANDOM_NET_H_
#define QARO_PAGE_ANSWERS_RANDOM_NET_H_

#include <string>
#include <string_view>

namespace qaro {

// The net (nine CR LF lines) after one turn per byte of random below 252,
// turn byte % 12 in the order of the turn table; the bytes from 252 up are
// skipped so that every turn is as likely as any other.
std::string RandomNet(std::string_view random);

// {"net": the net of RandomNet}.
std::string RandomNetAnswer(std::string_view random);

}  // namespace qaro

#endif  // QARO_PAGE_ANSWERS_RANDOM_NET_H_
