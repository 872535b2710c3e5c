# Runs the sixages binary (PROGRAM) in WORK_DIR for one CASE and fails with a message when it misbehaves.
#   screenshot: the demo on SDL's offscreen driver saves frame 3 as a 540 x 960 PNG.
#   no-display: with a video driver that cannot start, one line naming SDL's error and exit status 3.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{XDG_DATA_HOME} "${WORK_DIR}/data")

if(CASE STREQUAL "screenshot")
  set(ENV{SDL_VIDEODRIVER} offscreen)
  set(png "${WORK_DIR}/demo@3.png")
  execute_process(COMMAND "${PROGRAM}" --scene Demo --frames 3 --screenshot "${png}@3"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "sixages exited with ${status}:\n${out}${err}")
  endif()
  if(NOT EXISTS "${png}")
    message(FATAL_ERROR "no screenshot at ${png}:\n${out}${err}")
  endif()
  # A PNG starts with its 8-byte signature and the IHDR chunk: width and height are big-endian at 16 and 20.
  file(READ "${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 size)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT size STREQUAL "0000021c000003c0")
    message(FATAL_ERROR "${png} is not a 540 x 960 PNG (header ${header})")
  endif()
elseif(CASE STREQUAL "no-display")
  set(ENV{SDL_VIDEODRIVER} no-such-driver)
  execute_process(COMMAND "${PROGRAM}" --frames 1
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${err}" line)
  if(NOT status EQUAL 3 OR line MATCHES "\n" OR NOT line MATCHES "^sixages: cannot open the game window: .*no-such-driver")
    message(FATAL_ERROR "expected exit status 3 and one line naming the driver, got ${status}:\n${err}")
  endif()
else()
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()
