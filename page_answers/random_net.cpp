#include "page_answers/random_net.h"

#include "cube/turn.h"
#include "net/net.h"
#include "net/net_maker.h"
#include "net/net_parser.h"
#include "page_answers/byte_json.h"

namespace qaro {

namespace {

// The largest multiple of the number of turns that a byte can reach.
constexpr unsigned kUsableBytes = 256 / kTurnCount * kTurnCount;

}  // namespace

std::string RandomNet(std::string_view random) {
  NetGrid grid = ParseNet(NetFromScramble("").value());
  CubeData data = LoadCube(grid);
  for (char c : random) {
    const unsigned byte = static_cast<unsigned char>(c);
    if (byte < kUsableBytes) TurnCube(data.cube_state, kTurnTable[byte % kTurnCount].turn);
  }
  return Picture(data.cube_state, grid);
}

std::string RandomNetAnswer(std::string_view random) {
  std::string out = "{";
  AppendJsonField(out, "net", RandomNet(random));
  out.push_back('}');
  return out;
}

}  // namespace qaro
