// The fuzz target on raw bytes: whatever the bytes are, they are the input
// net file of one whole run, and the run must end soundly.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/support/run_judge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qaro::test::RunAndCheck(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
