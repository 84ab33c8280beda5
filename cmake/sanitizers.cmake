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
  add_compile_options(${QARO_SANITIZER_FLAGS})
  add_link_options(${QARO_SANITIZER_FLAGS})
endif()
