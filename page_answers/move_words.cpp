/*
 * Fills Romanian sentence patterns for a person holding the cube: a move from the words of its
 * face and its number of quarters, a hold sentence from the colours of two centres in the net.
 * Both only look up and fill in texts, and keep nothing between calls.
 */
#include "page_answers/move_words.h"

#include <iterator>

#include "cube/cube.h"
#include "net/net.h"
#include "net/net_layout.h"
#include "text/fill.h"
#include "text/follow.h"
#include "text/tutor.h"

namespace qaro {

namespace {

// CentreColour indexes the table by code minus 'a', so codes a to g need seven words.
static_assert(std::size(text::kColourWords) == kNoColourCode - 'a' + 1,
              "a colour word for each applet code");

// The colour of the centre at place, as the net shows it.
std::string_view CentreColour(const NetGrid& grid, Position place) {
  // A centre has one sticker, so the front cell is the whole list; its numbers count from 1.
  const NetCell cell = PlaceCells(place).front();
  const char code = ColourCode(grid[cell.first - 1][cell.second - 1]);
  return text::kColourWords[code - 'a'].word;
}

}  // namespace

std::string MoveWords(char face, int quarters) {
  for (const text::FaceWords& words : text::kFaceWords) {
    if (words.face != face) continue;
    // Any other number leaves the switch without a return, and the loop runs out to the empty
    // string.
    switch (quarters) {
      case 1: return text::Fill(text::kClockwiseMove, {words.words});
      case 2: return text::Fill(text::kHalfMove, {words.words});
      case 3: return text::Fill(text::kCounterClockwiseMove, {words.words});
    }
  }
  return {};
}

std::string HoldSentence(std::string_view net, std::string_view pattern) {
  const NetGrid grid = ParseNet(net);
  return text::Fill(pattern, {CentreColour(grid, PositionNamed("F")),
                                          CentreColour(grid, PositionNamed("U"))});
}

}  // namespace qaro
