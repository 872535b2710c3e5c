# The header check: every header of a module compiles on its own, included twice, in a translation unit
# of its own with only the module's libraries (public and private) and the project's warnings. It is part
# of the default build with the tests, so a header that leans on what its includer happened to include
# first fails the build; `cmake --build --preset default --target header_check` runs it alone. A header
# for another platform (one that includes <emscripten...> in a desktop build) is left out.

# sixages_header_check(<module> [private deps...]): called by sixages_module in the module's folder.
# The module's headers are those under its folder, less those of sub-folders with a CMakeLists.txt of
# their own (other modules).
function(sixages_header_check name)
  if(NOT TARGET header_check)
    add_custom_target(header_check ALL)
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(units "")
  foreach(header IN LISTS headers)
    sixages_header_is_own("${header}" own)
    if(NOT own)
      continue()
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}/src" "${header}")
    string(REGEX REPLACE "\\.h$" ".cpp" unit "${PROJECT_BINARY_DIR}/header_check/${relative}")
    file(CONFIGURE OUTPUT "${unit}" CONTENT "#include \"${relative}\"\n#include \"${relative}\"\n")
    list(APPEND units "${unit}")
  endforeach()
  if(units)
    add_library(header_check_${name} OBJECT ${units})
    target_link_libraries(header_check_${name} PRIVATE sixages_${name} ${ARGN})
    sixages_warnings(header_check_${name})
    add_dependencies(header_check header_check_${name})
  endif()
endfunction()

# Whether `header` belongs to the module of the current folder and to this platform.
function(sixages_header_is_own header out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT EMSCRIPTEN)
    file(STRINGS "${header}" foreign REGEX "^#include <emscripten")
    if(foreign)
      return()
    endif()
  endif()
  get_filename_component(dir "${header}" DIRECTORY)
  while(NOT dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    if(EXISTS "${dir}/CMakeLists.txt")
      return()
    endif()
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(${out} TRUE PARENT_SCOPE)
endfunction()
