#include "viewer/core/scan_answers.h"

#include <cstdint>
#include <span>

#include "scan/classifier.h"
#include "scan/face_fix.h"
#include "scan/face_reader.h"
#include "scan/scan_order.h"
#include "viewer/core/byte_json.h"

namespace qaro {

namespace {

// A guide picture larger than this is no crop of a camera frame.
constexpr int kMaxSide = 2048;

void AppendColour(std::string& out, const scan::Rgb& c) { AppendJsonNumbers(out, {c.r, c.g, c.b}); }

}  // namespace

std::string ScanReadFaceAnswer(std::string_view rgba, int width, int height) {
  bool fits = width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
              rgba.size() >= static_cast<std::size_t>(width) * height * 4;
  if (!fits) return "{\"ok\":false,\"colours\":[],\"letters\":\"\"}";
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(rgba.data()),
                                      rgba.size());
  scan::FaceColours colours = scan::ReadFace({bytes, width, height});
  std::string out = "{\"ok\":true,\"colours\":[";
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

std::string ScanClassifyAnswer(std::string_view colours) {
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
  for (int i = 0; i < scan::kStickers; ++i) {
    if (i > 0) out.push_back(',');
    const scan::NetCell& cell = scan::ScanCells()[i];
    AppendJsonNumbers(out, {cell.row, cell.column});
  }
  out.append("]}");
  return out;
}

std::string ScanFixFaceAnswer(std::string_view net) {
  scan::FaceFix fix = scan::FixFace(net);
  std::string out = "{\"face\":";
  AppendJsonString(out, fix.face != 0 ? std::string_view(&fix.face, 1) : std::string_view());
  out.append(",\"quarters\":" + std::to_string(fix.quarters) + ",\"net\":");
  AppendJsonString(out, fix.net);
  out.push_back('}');
  return out;
}

}  // namespace qaro
