# How every GoogleTest program becomes ctest's tests: kt_discover_tests(target [options of
# gtest_discover_tests]).
include(GoogleTest)

# List the tests when ctest runs them, not at build time: a window test program starting under
# the sanitizers on a loaded machine can outlast the build-time discovery's timeout.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# Listing them may take longer than the module's 5 seconds too: a test program started by wine on
# a loaded machine can take that long to start.
function(kt_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 ${ARGN})
endfunction()
