# Helpers that give every module, test suite and benchmark the same shape.

include(${CMAKE_CURRENT_LIST_DIR}/HeaderCheck.cmake)

# Warnings on our own code only; library headers come in as SYSTEM. They are errors where SIXAGES_WERROR is
# on (the presets and CI); a packager's plain build with another compiler or optimiser does not fail on one.
function(sixages_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${SIXAGES_WERROR}>:-Werror>)
endfunction()

# sixages_module(<name> SOURCES ... [PUBLIC deps...] [PRIVATE deps...])
# Creates the static library sixages_<name> with the alias sixages::<name>.
# Headers are included from src/, as "engine/<module>/X.h" or "game/<subsystem>/X.h".
function(sixages_module name)
  cmake_parse_arguments(M "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(sixages_${name} STATIC ${M_SOURCES})
  add_library(sixages::${name} ALIAS sixages_${name})
  target_include_directories(sixages_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(sixages_${name} PUBLIC ${M_PUBLIC} PRIVATE ${M_PRIVATE})
  sixages_warnings(sixages_${name})
  if(SIXAGES_BUILD_TESTS)
    sixages_header_check(${name} ${M_PRIVATE})
  endif()
endfunction()

# sixages_test(<name> SOURCES ... LIBS ...)
# One GoogleTest executable per module; its cases are listed for ctest after each build.
function(sixages_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_tests ${T_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)  # ParamNames.h
  sixages_warnings(${name}_tests)
  # Parameterised cases are named by their suites' name generators; NO_PRETTY_VALUES keeps the printed
  # parameter (raw bytes for a struct) out of the ctest names.
  gtest_discover_tests(${name}_tests NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# sixages_bench(<name> SOURCES ... LIBS ...)
function(sixages_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  sixages_warnings(${name})
endfunction()
