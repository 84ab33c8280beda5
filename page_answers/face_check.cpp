/*
 * Compares the nine letters read from one face with what a net shows after some turns, and answers
 * in JSON. The request is cut at its first bar; the net is loaded, turned and drawn back into a
 * grid, whose cells are taken in scan order. One list of differences feeds the sentence and both
 * JSON lists, so they agree in order and number.
 */
#include "page_answers/face_check.h"

#include <optional>
#include <vector>

#include "net/net.h"
#include "scan/scan_order.h"
#include "text/fill.h"
#include "text/follow.h"
#include "text/tutor.h"
#include "page_answers/byte_json.h"
#include "page_answers/turn_answers.h"

namespace qaro {

namespace {

constexpr std::string_view kNotAsked =
    "{\"ok\":false,\"same\":false,\"said\":\"\",\"differ\":[],\"cells\":[]}";

// The net of the cube after the applet tokens of moves; none when moves
// holds anything else.
std::optional<NetGrid> GridAfter(std::string_view net, std::string_view moves) {
  // An odd length would leave half a token for the last step of the loop.
  if (moves.size() % 2 != 0) return std::nullopt;
  NetGrid grid = ParseNet(net);
  CubeState cube = LoadCube(grid).cube_state;
  for (std::size_t at = 0; at < moves.size(); at += 2) {
    const std::optional<Turn> turn = AppletTurnNamed(moves.substr(at, 2));
    if (!turn) return std::nullopt;
    TurnCube(cube, *turn);
  }
  Picture(cube, grid);
  return grid;
}

// The code is the index, so the table must stand in code order: V has code a and takes word 0,
// verde.
std::string_view ColourWord(char letter) { return text::kColourWords[ColourCode(letter) - 'a'].word; }

struct Difference {
  int index;  // in the face's picture, row by row from 0
  scan::NetCell cell;
  char expected;
  char read;
};

std::string Said(const std::vector<Difference>& differ) {
  if (differ.empty()) return std::string(text::kFaceAllRight);
  std::string list;
  for (const Difference& d : differ) {
    if (!list.empty()) list.append(text::kStickerSeparator);
    // Index 7 is row 7 / 3 + 1 = 3, column 7 % 3 + 1 = 2.
    list.append(text::Fill(text::kStickerDiffers,
                           {std::to_string(d.index / 3 + 1), std::to_string(d.index % 3 + 1),
                            ColourWord(d.expected), ColourWord(d.read)}));
  }
  if (differ.size() == 1) return text::Fill(text::kOneStickerDiffers, {list});
  return text::Fill(text::kStickersDiffer, {std::to_string(differ.size()), list});
}

}  // namespace

std::string FaceCheckAnswer(std::string_view request) {
  const std::size_t bar = request.find('|');
  // The face and its nine letters fill bytes 0 to 9, so the bar stands at 10 or later; this also
  // keeps bar - 10 below from wrapping round.
  if (request.empty() || bar == std::string_view::npos || bar < 10) return std::string(kNotAsked);
  const std::string_view faces(scan::kScanFaces);
  const std::size_t face = faces.find(request[0]);
  if (face == std::string_view::npos) return std::string(kNotAsked);
  const std::string_view read = request.substr(1, 9);
  const std::optional<NetGrid> grid = GridAfter(request.substr(bar + 1), request.substr(10, bar - 10));
  if (!grid) return std::string(kNotAsked);
  std::vector<Difference> differ;
  for (int i = 0; i < 9; ++i) {
    // Nine cells a face: U is face 4 and has cells 36 to 44. Cells count from 1, the grid from 0.
    const scan::NetCell cell = scan::ScanCells()[9 * face + i];
    const char expected = (*grid)[cell.row - 1][cell.column - 1];
    // Comparing codes also makes two different letters of no colour the same.
    if (ColourCode(expected) != ColourCode(read[i])) differ.push_back({i, cell, expected, read[i]});
  }
  std::string out = std::string("{\"ok\":true,\"same\":") + (differ.empty() ? "true" : "false");
  out.append(",\"said\":");
  AppendJsonText(out, Said(differ));
  out.append(",\"differ\":[");
  std::string cells;
  for (const Difference& d : differ) {
    // Only the first entry follows the bracket; cells takes its comma here too, as both lists grow
    // together.
    if (out.back() != '[') {
      out.push_back(',');
      cells.push_back(',');
    }
    out.append("{\"row\":" + std::to_string(d.index / 3 + 1) + ",\"column\":" +
               std::to_string(d.index % 3 + 1) + ",\"cell\":");
    AppendJsonNumbers(out, {d.cell.row, d.cell.column});
    out.push_back(',');
    AppendJsonField(out, "expected", std::string_view(&d.expected, 1));
    out.push_back(',');
    AppendJsonField(out, "read", std::string_view(&d.read, 1));
    out.push_back('}');
    AppendJsonNumbers(cells, {d.cell.row, d.cell.column});
  }
  out.append("],\"cells\":[" + cells + "]}");
  return out;
}

}  // namespace qaro
