# AddressSanitizer and UndefinedBehaviorSanitizer for the program and every
# test. Any finding ends the process at once (no recovery), so a test run
# cannot pass with a report hidden in its output. The same flags work with
# g++ and clang; the fuzz targets always use them.
option(QARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(QARO_SANITIZER_FLAGS
  -fsanitize=address,undefined
  -fno-sanitize-recover=all
  -fno-omit-frame-pointer)

if(QARO_SANITIZE)
  # After the build type's own flags, so these win: -O1 is what the
  # sanitizers advise (their reports stay exact, and the compile takes far
  # less time), and line tables are all that a report's stack needs.
  add_compile_options(${QARO_SANITIZER_FLAGS} -O1 -g1)
  add_link_options(${QARO_SANITIZER_FLAGS})
  # Sanitized code compiles slowly, and most of a test file's time goes to
  # the headers it shares with its neighbours: each target compiles its
  # sources a few at a time in one file. The normal build compiles them one
  # by one, so that a file that leans on another's includes still fails there.
  set(CMAKE_UNITY_BUILD ON)
endif()
