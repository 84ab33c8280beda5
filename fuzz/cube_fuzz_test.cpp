// The fuzz target on structured bytes: they describe a cube (pieces, defects,
// colours, frame, line shapes), and the run on its net must end exactly as
// that description says, with the net as drawn in its start picture.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzzed_cube.h"
#include "tests/support/run_judge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using qaro::fuzz::DecodeCube;
  using qaro::fuzz::FuzzedCube;
  using qaro::test::Abort;
  const FuzzedCube cube =
      DecodeCube(std::string_view(reinterpret_cast<const char*>(data), size));
  const qaro::test::Verdict outcome = qaro::test::RunAndCheck(cube.file);
  if (outcome.start_picture != cube.picture) {
    Abort("the start picture is not the net as drawn", cube.file);
  }
  if (outcome.message != cube.expected_message) {
    Abort("the run ended with \"" + outcome.message + "\" instead of \"" +
              std::string(cube.expected_message) + "\" (empty: a normal end)",
          cube.file);
  }
  return 0;
}
