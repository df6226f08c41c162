# The catalogues of both programs and tools (i18n/*.ts): Kalvor's and the shared texts, written in
# English, translated into Indonesian; TAVLO's, written in Indonesian, into English; and Qt's own
# texts in Indonesian, which Qt does not ship.
set(KT_I18N_DIR ${CMAKE_CURRENT_LIST_DIR}/../i18n)
set(KT_TS_KALVOR ${KT_I18N_DIR}/kalvor_id.ts)
set(KT_TS_TAVLO ${KT_I18N_DIR}/tavlo_en.ts)
set(KT_TS_COMMON ${KT_I18N_DIR}/common_id.ts)
set(KT_TS_QTBASE ${KT_I18N_DIR}/qtbase_id.ts)

# The tools read the catalogues without Qt: C++ tables generated from the same files
# (common/CMakeLists.txt, by cmake/ts_catalogue.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# lrelease from Qt's Linguist tools (Debian: qt6-l10n-tools); the build machine's own, also in a
# cross build, whose Qt for Windows has no tools of its own.
find_program(KT_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(KT_LRELEASE lrelease NO_CMAKE_FIND_ROOT_PATH)
find_program(KT_LUPDATE lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(KT_LUPDATE lupdate NO_CMAKE_FIND_ROOT_PATH)

# Embeds the .qm files built from the given .ts files into target's resources under :/i18n, so
# that the program needs no file beside it.
function(kt_embed_translations target)
  if(NOT KT_LRELEASE)
    message(FATAL_ERROR "lrelease not found: run scripts/deps.sh (qt6-l10n-tools)")
  endif()
  set(qm_files)
  foreach(ts ${ARGN})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${KT_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} ${target}_translations PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${qm_files})
endfunction()
