/*
 * Turns raw bytes from the scan into JSON answers. A picture or camera frame is checked for size,
 * a frame is shrunk to a small square, and both then go through the same face finder and colour
 * sampler. The colours of a whole cube are classified into a net, and that net goes straight on to
 * the search for a fix, whose result is also put into words. Each answer keeps its keys when the
 * input is refused, with empty or false values. No state is kept between calls, so the faces
 * already taken are handed in again for each judgement.
 */
#include "page_answers/scan_answers.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "scan/classifier.h"
#include "scan/face_fix.h"
#include "scan/face_judge.h"
#include "scan/face_reader.h"
#include "scan/guide_square.h"
#include "scan/scan_order.h"
#include "solver/net_check.h"
#include "text/scan.h"
#include "page_answers/byte_json.h"

namespace qaro {

namespace {

// A guide picture larger than this is no crop of a camera frame.
constexpr int kMaxSide = 2048;

void AppendColour(std::string& out, const scan::Rgb& c) { AppendJsonNumbers(out, {c.r, c.g, c.b}); }

// A face takes 27 bytes, three per sticker: sticker 4 of face 2 starts at (2 * 9 + 4) * 3 = 66.
// The caller must have checked the length, as nothing here does.
scan::FaceColours FaceAt(std::string_view bytes, std::size_t face) {
  scan::FaceColours colours{};
  for (std::size_t i = 0; i < 9; ++i) {
    std::size_t at = (face * 9 + i) * 3;
    colours[i] = {static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1]),
                  static_cast<std::uint8_t>(bytes[at + 2])};
  }
  return colours;
}

// The position in kOrder is the index into the face names, so the two must keep the same order. An
// unknown letter gives an empty name.
std::string_view FaceName(char face) {
  constexpr std::string_view kOrder = "ULFRBD";
  std::size_t at = kOrder.find(face);
  return at == std::string_view::npos ? std::string_view() : text::kFaceNames[at];
}

// Relies on the colour names standing in the order of the palette letters; an unknown letter gives
// an empty name.
std::string_view ColourName(char letter) {
  std::string_view palette = kPaletteLetters;
  std::size_t at = palette.find(letter);
  return at == std::string_view::npos ? std::string_view() : text::kColourNames[at];
}

// The words of a fix's offer and of its button.
std::pair<std::string, std::string> FixWords(const scan::FaceFix& fix, std::string_view net) {
  // An exchange is told alone and returns at once. A swap of centres and turned faces can both
  // apply, in which case the offer tells the swap first and the turns after it.
  std::string offer(text::kFixStart), button;
  // Each face shown in the other's turn is put in its place however it was
  // held, which the words need not tell.
  if (!fix.exchanged.empty()) {
    offer.append(text::kFixExchange).append(FaceName(fix.exchanged[0])).append(text::kFixAnd)
        .append(FaceName(fix.exchanged[1])).append(text::kFixExchangeEnd);
    button.append(text::kFixExchangeButton).append(1, fix.exchanged[0]).append(text::kFixAnd)
        .append(1, fix.exchanged[1]).append(text::kFixExchangeButtonEnd);
    return {offer, button};
  }
  auto turn = [](int quarters) { return quarters == 2 ? text::kFixHalf : text::kFixQuarter; };
  if (!fix.swapped.empty()) {
    offer.append(text::kFixSwap).append(FaceName(fix.swapped[0])).append(text::kFixAnd)
        .append(FaceName(fix.swapped[1])).append(text::kFixSwapEnd);
    // The colours as the scan read them, as a person sees them in the net.
    auto centre_letter = [&](char face) {
      scan::NetCell cell = scan::ScanCells()[scan::CentreIndex(static_cast<int>(std::string_view(scan::kScanFaces).find(face)))];
      // Rows and columns count from 1, and the rows lie 14 bytes apart with their line ends. Row
      // 2, column 5 is therefore byte 14 + 4 = 18. A net too short to hold the cell gives a space.
      std::size_t at = static_cast<std::size_t>(cell.row - 1) * 14 + cell.column - 1;
      return at < net.size() ? net[at] : ' ';
    };
    // In the palette's order, as the palette shows them.
    char a = centre_letter(fix.swapped[0]), b = centre_letter(fix.swapped[1]);
    std::string_view palette = kPaletteLetters;
    // find gives npos, the largest value, for a letter outside the palette, so such a letter goes
    // last.
    if (palette.find(b) < palette.find(a)) std::swap(a, b);
    button.append(text::kFixSwapButton).append(ColourName(a)).append(text::kFixSwapWith).append(ColourName(b));
  }
  if (fix.turns.size() == 1) {
    if (!fix.swapped.empty()) offer.push_back(' ');
    offer.append(text::kFixOneFace).append(FaceName(fix.turns[0].face)).append(text::kFixOneTurned)
        .append(turn(fix.turns[0].quarters)).append(text::kFixEnd);
    // When a swap has already filled the button, its words stay and the turn is told in the offer
    // alone.
    if (button.empty()) button.append(text::kFixTurnButton).append(1, fix.turns[0].face).append(text::kFixTurnButtonEnd);
  } else if (fix.turns.size() == 2) {
    offer.append(text::kFixTwoFaces).append(FaceName(fix.turns[0].face)).append(text::kFixAnd)
        .append(FaceName(fix.turns[1].face)).append(text::kFixTwoTurned).append(turn(fix.turns[0].quarters))
        .append(text::kFixAnd).append(turn(fix.turns[1].quarters)).append(text::kFixEndBoth);
    button.append(text::kFixTurnButtons).append(1, fix.turns[0].face).append(text::kFixAnd)
        .append(1, fix.turns[1].face).append(text::kFixTurnButtonEnd);
  }
  return {offer, button};
}

// The fix of net as ScanFixFaceAnswer writes it.
std::string FixAnswer(std::string_view net, std::span<const scan::NetCell> doubtful) {
  // An empty net in the result means that no fix was found; the offer and the button then stay
  // empty.
  scan::FaceFix fix = scan::FixFace(net, doubtful);
  const bool found = !fix.net.empty();
  std::string out = "{\"face\":";
  // "face" and "quarters" repeat the first entry of "turns", or are "" and 0 when no face is
  // turned.
  std::string first = fix.turns.empty() ? "" : std::string(1, fix.turns[0].face);
  AppendJsonString(out, first);
  out.append(",\"quarters\":" + std::to_string(fix.turns.empty() ? 0 : fix.turns[0].quarters) + ",\"turns\":[");
  for (std::size_t i = 0; i < fix.turns.size(); ++i) {
    if (i > 0) out.push_back(',');
    out.push_back('[');
    AppendJsonString(out, std::string(1, fix.turns[i].face));
    out.append("," + std::to_string(fix.turns[i].quarters) + "]");
  }
  out.append("],\"swap\":");
  AppendJsonString(out, fix.swapped);
  out.append(",\"exchange\":");
  AppendJsonString(out, fix.exchanged);
  out.append(",\"net\":");
  AppendJsonString(out, fix.net);
  out.append(",\"cells\":[");
  for (std::size_t i = 0; i < fix.cells.size(); ++i) {
    if (i > 0) out.push_back(',');
    AppendJsonNumbers(out, {fix.cells[i].row, fix.cells[i].column});
  }
  auto [offer, button] = found ? FixWords(fix, net) : std::pair<std::string, std::string>();
  out.append("],\"offer\":");
  AppendJsonText(out, offer);
  out.append(",\"button\":");
  AppendJsonText(out, button);
  out.push_back('}');
  return out;
}

// Has the same keys as a successful reading, so that a reader of the answer finds each field
// either way.
constexpr std::string_view kNotRead = "{\"ok\":false,\"face\":false,\"inside\":false,\"colours\":[],\"letters\":\"\"}";

// The side of the small picture a camera frame's guide square is averaged
// down to: the stickers' middles are a dozen pixels wide, and the lines
// between them two or three.
constexpr int kSmallSide = 96;

// "ok" tells only that there was a picture to read; whether a face was found is told by "face".
// Colours and guessed letters are given for all nine places even when none was.
std::string ReadFaceAnswer(scan::RgbaView picture) {
  scan::FacePlace place = scan::FindFace(picture);
  scan::FaceColours colours = scan::SampleFace(picture, place);
  std::string out = std::string("{\"ok\":true,\"face\":") + (place.sight.face ? "true" : "false") +
                    ",\"inside\":" + (place.sight.inside ? "true" : "false") + ",\"colours\":[";
  std::string letters;
  for (int i = 0; i < 9; ++i) {
    if (i > 0) out.push_back(',');
    AppendColour(out, colours[i]);
    letters.push_back(scan::GuessLetter(colours[i]));
  }
  out.append("],\"letters\":");
  AppendJsonString(out, letters);
  out.push_back('}');
  return out;
}

// A view of the same bytes, not a copy, so the text must outlive the span.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string ScanReadFaceAnswer(std::string_view rgba, int width, int height) {
  // The signs and upper bounds are tested before the product is formed, which keeps it at 2048 *
  // 2048 * 4 = 16777216 bytes or less. Bytes beyond the picture's size are tolerated.
  bool fits = width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
              rgba.size() >= static_cast<std::size_t>(width) * height * 4;
  if (!fits) return std::string(kNotRead);
  return ReadFaceAnswer({BytesOf(rgba), width, height});
}

std::string ScanReadFrameAnswer(std::string_view bytes, std::span<const int> layout) {
  // Fourteen values are two for the colours and the luma range, then four for each of three
  // planes. The length is tested first because the other tests index into the layout.
  if (layout.size() != 14 || layout[0] < 0 || layout[0] > 3 || layout[1] < 0 || layout[1] > 1 ||
      bytes.empty())
    return std::string(kNotRead);
  scan::FrameSquare square;
  square.colours = static_cast<scan::FrameColours>(layout[0]);
  square.full_range = layout[1] == 1;
  for (int c = 0; c < 3; ++c) {
    // Plane c starts at 2 + 4 * c, so plane 1 takes values 6 to 9: offset, step, stride and side.
    const int* plane = &layout[2 + 4 * c];
    // A negative offset must be refused before the cast, which would turn it into a huge unsigned
    // value.
    if (plane[0] < 0) return std::string(kNotRead);
    square.planes[c] = {static_cast<std::size_t>(plane[0]), plane[1], plane[2], plane[3]};
  }
  // ShrinkSquare reads the planes at the places the caller named, so these are held against the
  // byte count first.
  if (!scan::SquareFits(square, bytes.size())) return std::string(kNotRead);
  std::vector<std::uint8_t> small = scan::ShrinkSquare(BytesOf(bytes), square, kSmallSide);
  // The picture passed on refers to the pixels in small, which live until this call has built its
  // answer.
  return ReadFaceAnswer({small, kSmallSide, kSmallSide});
}

std::string ScanWordsAnswer() {
  std::string out = "{\"tooBrief\":";
  AppendJsonText(out, text::kScanTooBrief);
  out.append(",\"offGuide\":");
  AppendJsonText(out, text::kScanOffGuide);
  out.append(",\"faces\":{");
  // Walks the letters up to the closing NUL; comparing with the start of the array leaves out the
  // comma before the first face.
  for (const char* face = scan::kScanFaces; *face != 0; ++face) {
    if (face != scan::kScanFaces) out.push_back(',');
    AppendJsonString(out, std::string(1, *face));
    out.push_back(':');
    AppendJsonText(out, FaceName(*face));
  }
  out.append("}}");
  return out;
}

std::string ScanClassifyAnswer(std::string_view colours) {
  // Anything but three bytes per sticker is left unclassified, and the answer is still written out
  // below with "ok" false and no doubtful stickers.
  bool fits = colours.size() == 3 * scan::kStickers;
  scan::ScannedCube cube;
  if (fits) {
    scan::CubeColours rgb{};
    for (int i = 0; i < scan::kStickers; ++i)
      rgb[i] = {static_cast<std::uint8_t>(colours[3 * i]), static_cast<std::uint8_t>(colours[3 * i + 1]),
                static_cast<std::uint8_t>(colours[3 * i + 2])};
    cube = scan::Classify(rgb);
  }
  std::string out = std::string("{\"ok\":") + (fits ? "true" : "false") + ",\"net\":";
  AppendJsonString(out, cube.net);
  out.append(",\"doubtful\":[");
  bool first = true;
  for (int i = 0; i < scan::kStickers && fits; ++i) {
    if (!cube.doubtful[i]) continue;
    if (!first) out.push_back(',');
    first = false;
    out.append(std::to_string(i));
  }
  out.append("],\"cells\":[");
  // The cell of each sticker is listed even when the colours were refused, since it depends on the
  // scan order alone. The numbers in "doubtful" are indices into this list.
  for (int i = 0; i < scan::kStickers; ++i) {
    if (i > 0) out.push_back(',');
    const scan::NetCell& cell = scan::ScanCells()[i];
    AppendJsonNumbers(out, {cell.row, cell.column});
  }
  // The fix, told with the stickers in doubt and the two centres that look
  // most alike: only such centres are swapped.
  std::vector<scan::NetCell> doubtful;
  for (int i = 0; i < scan::kStickers && fits; ++i)
    if (cube.doubtful[i]) doubtful.push_back(scan::ScanCells()[i]);
  if (fits)
    for (int f : cube.alike_centres) doubtful.push_back(scan::ScanCells()[scan::CentreIndex(f)]);
  out.append("],\"fix\":");
  out.append(FixAnswer(cube.net, doubtful));
  out.push_back('}');
  return out;
}

std::string ScanJudgeFaceAnswer(std::string_view taken, std::string_view seen) {
  constexpr std::size_t kFace = 27;
  // This start value is also the answer to refused input: nothing to take, no face letter and no
  // text.
  scan::FaceJudgement judgement{scan::FaceJudgement::Verdict::kRepeat, -1};
  // The faces taken must be whole and at most five: 135 bytes pass, 162 do not, as a sixth face
  // would leave none to take. No bytes at all are fine and mean that this is the first face.
  if (seen.size() == kFace && taken.size() % kFace == 0 && taken.size() < 6 * kFace) {
    std::vector<scan::FaceColours> faces;
    for (std::size_t f = 0; f < taken.size() / kFace; ++f) faces.push_back(FaceAt(taken, f));
    judgement = scan::JudgeFace(faces, FaceAt(seen, 0));
  }
  using Verdict = scan::FaceJudgement::Verdict;
  std::string words, letter;
  if (judgement.face >= 0) letter = std::string(1, scan::kScanFaces[judgement.face]);
  // A repeat is put into words only when the face it repeats is known; without a letter the text
  // stays empty.
  if (judgement.verdict == Verdict::kRepeat && !letter.empty()) {
    words.append(text::kScanTaken).append(letter).append(text::kScanTakenEnd);
  }
  std::string out = std::string("{\"take\":") + (judgement.verdict == Verdict::kTake ? "true" : "false") + ",\"face\":";
  AppendJsonString(out, letter);
  out.append(",\"text\":");
  AppendJsonText(out, words);
  out.push_back('}');
  return out;
}

// No sticker is marked as doubtful here, unlike in ScanClassifyAnswer, so the search has only the
// net to go by.
std::string ScanFixFaceAnswer(std::string_view net) { return FixAnswer(net, {}); }

}  // namespace qaro
