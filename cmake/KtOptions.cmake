# One place for the warnings and the sanitizer flags; every target links kt::options. Included by
# the top CMakeLists.txt and by the benchmarks' own builds, which set KT_SANITIZE as they need.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(KT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(project_options INTERFACE)
add_library(kt::options ALIAS project_options)
if(MSVC)
  target_compile_options(project_options INTERFACE /W4 /permissive-)
else()
  target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
endif()
if(WIN32)
  # windows.h without the min and max macros, which break std::min and std::max under MSVC, and
  # without its rarely used parts.
  target_compile_definitions(project_options INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN)
endif()
if(KT_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz build instruments every library for libFuzzer's coverage, under both sanitizers; the
# fuzz targets themselves link the fuzzer's main (fuzz/CMakeLists.txt).
if(KT_FUZZ)
  target_compile_options(project_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

# Release builds link with link-time optimisation where the toolchain has it: the file commands
# call the cipher's block runs across units, and inlining them there keeps encryption at the
# speed of a plain copy.
include(CheckIPOSupported)
check_ipo_supported(RESULT kt_ipo_supported LANGUAGES CXX)
if(kt_ipo_supported)
  set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
endif()
