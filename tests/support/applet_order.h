// The applet's order of the 54 stickers in the page's pos value, written out
// once for all tests: six groups of nine, one per face, each naming the
// positions whose sticker on that face it lists, and the colour codes.
#ifndef QARO_TESTS_SUPPORT_APPLET_ORDER_H_
#define QARO_TESTS_SUPPORT_APPLET_ORDER_H_

#include <array>
#include <string>
#include <string_view>

#include "tests/support/net_model.h"

namespace qaro::test {

// One face of the applet order: the facet shown and its nine positions.
struct AppletGroup {
  Face facet;
  std::array<std::string_view, 9> positions;
};

// The groups in the applet's order.
inline constexpr std::array<AppletGroup, 6> kAppletOrder = {{
    {Face::kB, {"LUB", "UB", "RUB", "LB", "B", "RB", "LDB", "DB", "RDB"}},
    {Face::kF, {"LDF", "DF", "RDF", "LF", "F", "RF", "LUF", "UF", "RUF"}},
    {Face::kU, {"LUF", "UF", "RUF", "LU", "U", "RU", "LUB", "UB", "RUB"}},
    {Face::kR, {"RUF", "RF", "RDF", "RU", "R", "RD", "RUB", "RB", "RDB"}},
    {Face::kD, {"RDF", "DF", "LDF", "RD", "D", "LD", "RDB", "DB", "LDB"}},
    {Face::kL, {"LUF", "LU", "LUB", "LF", "L", "LB", "LDF", "LD", "LDB"}},
}};

// The colour letters whose codes are a to f, in that order; any other byte
// has the code g.
inline constexpr std::string_view kCodedColours = "VBRAPG";

// The net cell that applet entry i (from 0) shows.
std::array<Cell, 54> AppletCells();

// The code of one net cell: a to f for the letters above in either case,
// g for anything else.
char AppletCode(char cell);

// The pos value that a page must carry for the net.
std::string AppletCodes(const Net& net);

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_APPLET_ORDER_H_
