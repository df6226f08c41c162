# The header-only libraries the tools use, from the system (Debian: libcli11-dev, libstb-dev). Their
# folders are cache variables, so that a cross build can point at them; by default they are looked
# for on the build machine, outside any cross toolchain's root.
find_path(KT_CLI11_INCLUDE_DIR CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
  DOC "The folder that holds CLI/CLI.hpp")
find_path(KT_STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb PATHS /usr/include
  NO_CMAKE_FIND_ROOT_PATH DOC "The folder that holds stb_image_write.h")
foreach(folder KT_CLI11_INCLUDE_DIR KT_STB_INCLUDE_DIR)
  if(NOT ${folder})
    message(FATAL_ERROR "${folder} not found: run scripts/deps.sh, or set it to the folder")
  endif()
endforeach()

# The headers are copied into the build tree and found there: the folder that holds CLI/ is
# /usr/include itself, which must not come before a cross compiler's own system headers.
set(kt_headers ${CMAKE_BINARY_DIR}/kt-headers)
file(COPY ${KT_CLI11_INCLUDE_DIR}/CLI DESTINATION ${kt_headers})
file(COPY ${KT_STB_INCLUDE_DIR}/stb_image_write.h ${KT_STB_INCLUDE_DIR}/stb_image.h
  DESTINATION ${kt_headers}/stb)

# SYSTEM: their own warnings are not ours to fix.
add_library(kt_cli11 INTERFACE)
add_library(kt::cli11 ALIAS kt_cli11)
target_include_directories(kt_cli11 SYSTEM INTERFACE ${kt_headers})

add_library(kt_stb INTERFACE)
add_library(kt::stb ALIAS kt_stb)
target_include_directories(kt_stb SYSTEM INTERFACE ${kt_headers}/stb)
