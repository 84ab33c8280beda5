#include "page_answers/smart_answer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cube/rotation.h"
#include "cube/turn.h"
#include "net/net.h"
#include "net/net_maker.h"
#include "net/net_parser.h"
#include "smartcube/cube_event.h"
#include "smartcube/gan.h"
#include "smartcube/giiker.h"
#include "smartcube/gocube.h"
#include "text/smart_cube.h"
#include "page_answers/byte_json.h"

namespace qaro {
namespace {

using smart::CubeEvent;
using smart::Fault;

// The bytes of a net of nine lines of twelve cells, each with CR LF.
constexpr std::size_t kNetBytes = 9 * 14;

// The centres in the order of smart::Face.
constexpr std::array<Position, 6> kCentres = {PositionNamed("U"), PositionNamed("R"), PositionNamed("F"),
                                              PositionNamed("D"), PositionNamed("L"), PositionNamed("B")};

char CentreColour(const CubeState& cube, int face) {
  const Cubie& c = cube.at(kCentres[face]);
  return UpperCase(face == 1 || face == 4 ? c.x : face == 0 || face == 3 ? c.y : c.z);
}

bool SameCentres(const CubeState& a, const CubeState& b) {
  for (int face = 0; face < 6; ++face) {
    if (CentreColour(a, face) != CentreColour(b, face)) return false;
  }
  return true;
}

// The cube turned in the hand until its centres are those of entered; none
// when no way of holding it gives them.
std::optional<CubeState> HeldAs(CubeState cube, const CubeState& entered) {
  // Each face up in turn: four times x (the fourth brings the cube back),
  // then z and z' by way of z; after each, the four turns about the
  // vertical, y.
  for (int up = 0; up < 6; ++up) {
    if (up >= 1 && up <= 4) RotateCube(cube, Turn::R);
    if (up >= 4) RotateCube(cube, Turn::F);
    if (up == 5) RotateCube(cube, Turn::F);
    for (int around = 0; around < 4; ++around) {
      if (SameCentres(cube, entered)) return cube;
      RotateCube(cube, Turn::U);
    }
  }
  return std::nullopt;
}

std::string_view FaultWord(Fault fault) {
  switch (fault) {
    case Fault::kNone: return "";
    case Fault::kShort: return "scurt";
    case Fault::kFrame: return "cadru";
    case Fault::kChecksum: return "suma";
    case Fault::kNoise: return "zgomot";
    case Fault::kAddress: return "adresa";
  }
  return "";
}

// What a GAN cube's notification is read with: the address as typed
// ("AB:12:CD:34:EF:56", either case, ':' or '-' between), and the turn count
// of the last turn message heard, if any.
struct GanContext {
  smart::MacAddress mac{};
  bool heard = false;
  int count = 0;
};
constexpr std::size_t kGanContextBytes = 17 + 2;

std::optional<smart::MacAddress> ParseMac(std::string_view text) {
  smart::MacAddress mac{};
  auto hex = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (int i = 0; i < 6; ++i) {
    const int high = hex(text[3 * i]);
    const int low = hex(text[3 * i + 1]);
    if (high < 0 || low < 0 || (i < 5 && text[3 * i + 2] != ':' && text[3 * i + 2] != '-')) return std::nullopt;
    mac[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return mac;
}

// The decoded notification, a GAN cube's turn count (-1 for none), what
// the page is to write to the cube and the address a cube advertised.
struct Heard {
  CubeEvent event;
  int count = -1;
  std::vector<std::string> ask = {};
  std::string mac = {};
};

std::optional<smart::GanGeneration> GanMake(char make) {
  switch (make) {
    case 'n': return smart::GanGeneration::kSecond;
    case 'm': return smart::GanGeneration::kSecondMoYu;
    case '3': return smart::GanGeneration::kThird;
    case '4': return smart::GanGeneration::kFourth;
    default: return std::nullopt;
  }
}

std::string MacText(const smart::MacAddress& mac) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (std::uint8_t byte : mac) {
    if (!out.empty()) out.push_back(':');
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0x0F]);
  }
  return out;
}

Heard DecodeGanMake(smart::GanGeneration generation, std::string_view rest) {
  if (rest.size() < kGanContextBytes) return {smart::Faulty(Fault::kShort)};
  const std::optional<smart::MacAddress> mac = ParseMac(rest.substr(0, 17));
  if (!mac) return {smart::Faulty(Fault::kAddress)};
  const std::string_view message = rest.substr(kGanContextBytes);
  const std::array<std::string, 2> requests = smart::GanRequests(generation, *mac);
  if (message.empty()) return {CubeEvent{}, -1, {requests.begin(), requests.end()}};
  const bool heard = rest[17] != 0;
  const int last = static_cast<std::uint8_t>(rest[18]);
  smart::GanHeard said = smart::DecodeGan(generation, message, *mac);
  if (said.count < 0 || said.event.turns.empty()) return {said.event, said.count};
  // The turns since the last message heard, oldest first; a message heard
  // twice adds none, one after a lost one catches up as far as it can, and
  // where it cannot the cube is asked for its whole state.
  std::size_t fresh = heard ? static_cast<std::size_t>((said.count - last) & 0xFF) : 1;
  Heard out{said.event, said.count};
  if (fresh > out.event.turns.size()) {
    fresh = out.event.turns.size();
    out.ask.push_back(requests[0]);
  }
  out.event.turns.resize(fresh);
  std::reverse(out.event.turns.begin(), out.event.turns.end());
  return out;
}

Heard Decode(char make, std::string_view rest) {
  if (const std::optional<smart::GanGeneration> generation = GanMake(make)) return DecodeGanMake(*generation, rest);
  switch (make) {
    case 'g': return {smart::DecodeGiiker(rest)};
    case 'h':
      if (rest.empty()) return {CubeEvent{}, -1, {std::string(smart::kGiikerBatteryRequest)}};
      return {smart::DecodeGiikerAnswer(rest)};
    case 'c':
      if (rest.empty()) {
        return {CubeEvent{}, -1, {std::string(smart::kGoCubeStateRequest), std::string(smart::kGoCubeBatteryRequest)}};
      }
      return {smart::DecodeGoCube(rest)};
    case 'a': {
      const std::optional<smart::MacAddress> mac = smart::GanAdvertisedMac(rest);
      if (!mac) return {smart::Faulty(Fault::kShort)};
      return {CubeEvent{}, -1, {}, MacText(*mac)};
    }
    default: return {smart::Faulty(Fault::kFrame)};
  }
}

std::string Refusal(Fault fault) {
  std::string out = "{\"ok\":false,";
  AppendJsonField(out, "fault", FaultWord(fault));
  out += ",\"turns\":[],\"net\":\"\",\"codes\":\"\",\"battery\":-1,\"count\":-1,\"ask\":[],\"mac\":\"\"}";
  return out;
}

}  // namespace

std::string SmartCubeAnswer(std::string_view input) {
  if (input.size() < 1 + kNetBytes) return Refusal(Fault::kShort);
  NetGrid grid = ParseNet(input.substr(1, kNetBytes));
  const CubeState entered = LoadCube(grid).cube_state;
  const Heard heard = Decode(input[0], input.substr(1 + kNetBytes));
  const CubeEvent& event = heard.event;
  if (event.fault != Fault::kNone) return Refusal(event.fault);

  std::string out = "{\"ok\":true,\"fault\":\"\",\"turns\":[";
  bool first = true;
  const CubeState solved = LoadCube(ParseNet(NetFromScramble("").value())).cube_state;
  for (const smart::FaceTurn& turn : event.turns) {
    // The face of the entered cube whose centre has the colour of the
    // cube's own face; the cube's own name when none has.
    char letter = smart::kFaceLetters[static_cast<int>(turn.face)];
    for (int face = 0; face < 6; ++face) {
      if (CentreColour(entered, face) == CentreColour(solved, static_cast<int>(turn.face))) {
        letter = smart::kFaceLetters[face];
      }
    }
    const std::string clockwise(1, letter);
    const std::string_view ahead = AppletToken(*TurnNamed(clockwise));
    const std::string_view back = AppletToken(*TurnNamed(clockwise + "'"));
    const int quarters = turn.quarters < 0 ? -turn.quarters : turn.quarters;
    for (int q = 0; q < quarters; ++q) {
      if (!first) out.push_back(',');
      first = false;
      out.push_back('[');
      AppendJsonString(out, turn.quarters > 0 ? ahead : back);
      out.push_back(',');
      AppendJsonString(out, turn.quarters > 0 ? back : ahead);
      out += "," + std::to_string(turn.time_ms) + "]";
    }
  }
  out += "],";
  std::string net;
  std::string codes;
  if (event.state) {
    if (const std::optional<CubeState> held = HeldAs(*event.state, entered)) {
      net = Picture(*held, grid);
      const AppletCodes applet = LoadCube(grid).applet_codes;
      codes.assign(applet.begin(), applet.end());
    }
  }
  AppendJsonField(out, "net", net);
  out.push_back(',');
  AppendJsonField(out, "codes", codes);
  out += ",\"battery\":" + std::to_string(event.battery) + ",\"count\":" + std::to_string(heard.count) + ",\"ask\":[";
  for (std::size_t n = 0; n < heard.ask.size(); ++n) {
    out += n == 0 ? "[" : ",[";
    for (std::size_t i = 0; i < heard.ask[n].size(); ++i) {
      out += (i == 0 ? "" : ",") + std::to_string(static_cast<std::uint8_t>(heard.ask[n][i]));
    }
    out.push_back(']');
  }
  out += "],";
  AppendJsonField(out, "mac", heard.mac);
  out.push_back('}');
  return out;
}

std::string SmartCubeTextsAnswer() {
  std::string out = "{";
  for (const text::SmartCubeText& entry : text::kSmartCubeTexts) {
    if (out.size() > 1) out.push_back(',');
    AppendJsonText(out, entry.key);
    out.push_back(':');
    AppendJsonText(out, entry.text);
  }
  out.push_back('}');
  return out;
}

}  // namespace qaro
