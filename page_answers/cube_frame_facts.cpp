#include "page_answers/cube_frame_facts.h"

#include "cube/cube.h"
#include "net/net.h"
#include "net/net_layout.h"
#include "page_answers/byte_json.h"

namespace qaro {

namespace {

constexpr int kCentre = 2;

// The face at the layer of axis, named as the cube names the place of its
// centre piece.
std::string FaceAt(int axis, int layer) {
  Position p{kCentre, kCentre, kCentre};
  (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = static_cast<std::uint8_t>(layer);
  return PlaceName(p);
}

}  // namespace

void AppendCubeFrameFacts(std::string& out) {
  out.append(",\"faces\":{");
  for (int axis = 0; axis < 3; ++axis) {
    for (int layer : {1, 3}) {
      if (out.back() != '{') out.push_back(',');
      AppendJsonString(out, FaceAt(axis, layer));
      out.append(":{\"axis\":" + std::to_string(axis) + ",\"layer\":" + std::to_string(layer) + "}");
    }
  }
  out.push_back('}');
  // The cube is held with the low z layer towards the person, the high y
  // layer on top and the high x layer on the right.
  out.push_back(',');
  AppendJsonField(out, "front", FaceAt(2, 1));
  out.push_back(',');
  AppendJsonField(out, "up", FaceAt(1, 3));
  out.push_back(',');
  AppendJsonField(out, "right", FaceAt(0, 3));
  out.append(",\"centre\":" + std::to_string(kCentre));
}

}  // namespace qaro
