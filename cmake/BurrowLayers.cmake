# burrow_layer(FOLDER [LOWER_LAYER ...]): the static library of one folder of src/.
#
# The library is burrow_<folder> ("/" becomes "_") and holds the folder's own .cpp files (not
# those of its sub-folders, which are layers of their own). It links the lower layers it
# names, and through them everything they link. A folder that does not exist is skipped, and
# so is a link to a layer that was skipped that way; a layer that BURROW_LAYERS leaves out is
# not built, and a built layer whose lower layer BURROW_LAYERS leaves out is an error.
#
# BURROW_LAYER_TARGETS collects the targets made, bottom to top.

set(BURROW_LAYER_TARGETS "" CACHE INTERNAL "")
set(BURROW_SKIPPED_LAYERS "")
if(NOT BURROW_BUILD_WINDOW)
  list(APPEND BURROW_SKIPPED_LAYERS platform/sdl app/window)
endif()

function(burrow_layer_target folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} burrow_${name} PARENT_SCOPE)
endfunction()

function(burrow_layer folder)
  set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
  if(NOT IS_DIRECTORY ${dir} OR folder IN_LIST BURROW_SKIPPED_LAYERS)
    return()
  endif()
  if(BURROW_LAYERS AND NOT folder IN_LIST BURROW_LAYERS)
    return()
  endif()
  burrow_layer_target(${folder} target)
  set(lower "")
  foreach(below IN LISTS ARGN)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${below} OR below IN_LIST BURROW_SKIPPED_LAYERS)
      continue()
    endif()
    burrow_layer_target(${below} below_target)
    if(NOT TARGET ${below_target})
      message(FATAL_ERROR "BURROW_LAYERS has ${folder} but not ${below}, which ${folder} links: "
                          "name a bottom part of the layers")
    endif()
    list(APPEND lower ${below_target})
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_compile_options(${target} PRIVATE ${BURROW_WARNINGS})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${lower})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${lower})
  endif()
  set(BURROW_LAYER_TARGETS ${BURROW_LAYER_TARGETS} ${target} CACHE INTERNAL "")
endfunction()
