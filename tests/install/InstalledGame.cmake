# Installs the game from BUILD_DIR into a prefix in WORK_DIR and checks one CASE of the installed game:
#   relocated: the prefix holds the program, its data, the desktop entry, the icons (each PNG the size its
#     folder names), the metainfo, the manual page and the copyright and changelog; moved elsewhere, it runs
#     headless for 60 frames from another folder, directly and through a symlink, and drawn offscreen too;
#     it keeps its saved files in XDG_DATA_HOME and writes nothing under the prefix.
#   no-data: a program without its share/sixages ends with status 1 and one line naming the folder.
#   metadata: desktop-file-validate and appstreamcli accept the entry and the metainfo, whose newest release,
#     like the changelog's newest entry, is VERSION.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere")
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{XDG_DATA_HOME} "${WORK_DIR}/xdg")

function(run_checked what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed with ${status}:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Skips the case, in a way ctest reports as skipped, when a tool of `scripts/install-deps package` is missing.
macro(require_tools)
  foreach(tool ${ARGN})
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      message(NOTICE "skipped: ${tool} is not installed (scripts/install-deps package installs it)")
      return()
    endif()
  endforeach()
endmacro()

function(install_to prefix)
  run_checked("cmake --install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
endfunction()

# Every file and folder under `dir` with the hash of each file's content.
function(snapshot dir out_var)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${dir}/*")
  list(SORT entries)
  set(lines "")
  foreach(entry ${entries})
    if(IS_DIRECTORY "${entry}")
      string(APPEND lines "${entry}/\n")
    else()
      file(SHA256 "${entry}" hash)
      string(APPEND lines "${entry} ${hash}\n")
    endif()
  endforeach()
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

# Runs `program` for 60 frames, with the further arguments, from a folder outside the prefix.
function(expect_frames program)
  execute_process(COMMAND "${program}" --frames 60 ${ARGN}
    WORKING_DIRECTORY "${WORK_DIR}/elsewhere" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "ran 60 frames")
    message(FATAL_ERROR "${program} ${ARGN}: expected 60 frames and status 0, got ${status}:\n${out}${err}")
  endif()
endfunction()

if(CASE STREQUAL "relocated")
  install_to("${WORK_DIR}/staged")
  file(RENAME "${WORK_DIR}/staged" "${WORK_DIR}/moved")
  set(prefix "${WORK_DIR}/moved")
  foreach(file bin/sixages share/sixages/config/GameConfig.json share/sixages/scenes/SplashScene.json
      share/sixages/sound/Sound share/applications/sixages.desktop
      share/metainfo/org.sixages.SixAges.metainfo.xml share/man/man6/sixages.6.gz
      share/doc/sixages/copyright share/doc/sixages/changelog.gz)
    if(NOT EXISTS "${prefix}/${file}" OR IS_SYMLINK "${prefix}/${file}")
      message(FATAL_ERROR "the install lacks ${file}")
    endif()
  endforeach()
  file(GLOB icons "${prefix}/share/icons/hicolor/*/apps/sixages.png")
  if(NOT icons)
    message(FATAL_ERROR "the install has no icon under share/icons/hicolor")
  endif()
  foreach(icon ${icons})
    # A PNG's width and height are big-endian at bytes 16 and 20 of its IHDR chunk.
    file(READ "${icon}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT icon MATCHES "/${width}x${height}/apps/")
      message(FATAL_ERROR "${icon} is ${width} x ${height} pixels")
    endif()
  endforeach()
  snapshot("${prefix}" before)
  expect_frames("${prefix}/bin/sixages" --headless)
  file(CREATE_LINK "${prefix}/bin/sixages" "${WORK_DIR}/elsewhere/sixages" SYMBOLIC)
  expect_frames("./sixages" --headless --scene Game)
  # Drawn, the splash also reads the images of the data and the font.
  set(ENV{SDL_VIDEODRIVER} offscreen)
  expect_frames("./sixages" --screenshot "splash.png@60")
  if(NOT EXISTS "${WORK_DIR}/elsewhere/splash.png")
    message(FATAL_ERROR "the drawn run saved no screenshot")
  endif()
  snapshot("${prefix}" after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "the runs changed the prefix:\nbefore:\n${before}\nafter:\n${after}")
  endif()
  if(NOT IS_DIRECTORY "$ENV{XDG_DATA_HOME}/sixages/files")
    message(FATAL_ERROR "the runs kept no saved files in XDG_DATA_HOME ($ENV{XDG_DATA_HOME}/sixages/files)")
  endif()
elseif(CASE STREQUAL "no-data")
  install_to("${WORK_DIR}/prefix")
  file(REMOVE_RECURSE "${WORK_DIR}/prefix/share/sixages")
  execute_process(COMMAND "${WORK_DIR}/prefix/bin/sixages" --headless --frames 1
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${err}" line)
  if(NOT status EQUAL 1 OR line MATCHES "\n"
      OR NOT line MATCHES "^sixages: the game's data folder ${WORK_DIR}/prefix/share/sixages is missing")
    message(FATAL_ERROR "expected status 1 and one line naming the missing folder, got ${status}:\n"
      "${out}${err}")
  endif()
elseif(CASE STREQUAL "metadata")
  require_tools(desktop-file-validate appstreamcli)
  install_to("${WORK_DIR}/prefix")
  set(share "${WORK_DIR}/prefix/share")
  set(metainfo "${share}/metainfo/org.sixages.SixAges.metainfo.xml")
  run_checked("desktop-file-validate" desktop-file-validate "${share}/applications/sixages.desktop")
  run_checked("appstreamcli validate" appstreamcli validate --no-net "${metainfo}")
  file(STRINGS "${metainfo}" release REGEX "<release " LIMIT_COUNT 1)
  execute_process(COMMAND gzip -dc "${share}/doc/sixages/changelog.gz" OUTPUT_VARIABLE changelog)
  if(NOT release MATCHES "version=\"${VERSION}\"" OR NOT changelog MATCHES "^sixages \\(${VERSION}\\) ")
    message(FATAL_ERROR "the project is ${VERSION}; the metainfo's newest release is ${release}, the "
      "changelog's newest entry is:\n${changelog}")
  endif()
else()
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()
