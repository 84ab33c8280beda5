// The applet's order of the 54 stickers in the page's pos value, turned into
// net cells by the test cube model, and the colour codes of net cells. The
// order itself, a group of nine positions per face, is in output_texts.h.
#ifndef QARO_TESTS_SUPPORT_APPLET_ORDER_H_
#define QARO_TESTS_SUPPORT_APPLET_ORDER_H_

#include <array>
#include <string>

#include "tests/support/net_model.h"

namespace qaro::test {

// The net cell that applet entry i (from 0) shows.
std::array<Cell, 54> AppletCells();

// The code of one net cell: a to f for the coded colours in either case,
// g for anything else.
char AppletCode(char cell);

// The pos value that a page must carry for the net.
std::string AppletCodes(const Net& net);

// A net whose applet entry n shows the character 'A' + n, so that any two
// different cubes made from it differ.
Net LabelledNet();

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_APPLET_ORDER_H_
