// The fixed texts of the tutor page's reading of a picked Rezolv.htm: why a
// file is not such a page. Each reason follows the opening sentence. Places
// {n} take names (fill.h).
#ifndef QARO_TEXT_PAGE_READING_H_
#define QARO_TEXT_PAGE_READING_H_

#include <string_view>

namespace qaro::text {

inline constexpr std::string_view kNotAPage =
    "Fișierul ales nu este o pagină „Rezolv.htm” scrisă de QARO: ";
inline constexpr std::string_view kNoPos = "lipsește parametrul pos.";
inline constexpr std::string_view kBadPos =
    "valoarea parametrului pos nu este formată din 54 de coduri de culoare (literele a–g).";
inline constexpr std::string_view kNoMove = "lipsește parametrul move.";
// {1} the move token that no applet turn has.
inline constexpr std::string_view kUnknownMove =
    "valoarea parametrului move conține mutarea necunoscută „{1}”.";

}  // namespace qaro::text

#endif  // QARO_TEXT_PAGE_READING_H_
