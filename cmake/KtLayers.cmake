# The folders of the project and the arrows between them, read from the targets themselves: every
# target's own links, each named by the folder that defines it. Included at the end of the top
# CMakeLists.txt; writes them to layers/links.txt in the build folder, where the check of the
# arrows (KtLayersCheck.cmake) and scripts/architecture.sh read them.

# The folder of a source directory: its first two parts under the top ("common/core/random" is
# common/core), or nothing outside the project's folders.
function(kt_layer_folder directory out)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${directory})
  if(relative MATCHES "^(common|kalvor|tavlo)/([^/]+)")
    set(${out} "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

function(kt_layer_targets directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    kt_layer_targets(${child} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kt_write_layer_links file)
  kt_layer_targets(${PROJECT_SOURCE_DIR} targets)
  set(lines "")
  foreach(target ${targets})
    get_target_property(source ${target} SOURCE_DIR)
    kt_layer_folder(${source} folder)
    if(NOT folder)
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(NOT links)
      continue()
    endif()
    foreach(link ${links})
      if(NOT TARGET ${link})
        continue()
      endif()
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
      get_target_property(imported ${link} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(linkSource ${link} SOURCE_DIR)
      kt_layer_folder(${linkSource} linkFolder)
      if(linkFolder AND NOT linkFolder STREQUAL folder)
        string(APPEND lines "${folder} ${target} ${linkFolder} ${link}\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()

set(KT_LAYER_LINKS ${CMAKE_BINARY_DIR}/layers/links.txt)
kt_write_layer_links(${KT_LAYER_LINKS})

if(KT_BUILD_TESTS)
  add_test(NAME every_folder_depends_only_on_the_layers_beneath_it
    COMMAND ${CMAKE_COMMAND} -DLINKS=${KT_LAYER_LINKS} -DMODE=check
            -P ${CMAKE_CURRENT_LIST_DIR}/KtLayersCheck.cmake)
  # The picture in docs/architecture.md is made from a build with the windows and the tests.
  if(KT_BUILD_GUI)
    add_test(NAME the_architecture_picture_shows_the_folders_as_they_are
      COMMAND ${CMAKE_COMMAND} -DLINKS=${KT_LAYER_LINKS} -DMODE=compare
              -DDOCUMENT=${PROJECT_SOURCE_DIR}/docs/architecture.md
              -P ${CMAKE_CURRENT_LIST_DIR}/KtLayersCheck.cmake)
  endif()
endif()
