# Runs the sixages binary (PROGRAM) in WORK_DIR for one CASE and fails with a message when it misbehaves.
#   screenshot: the demo on SDL's offscreen driver saves frame 3 as a 540 x 960 PNG.
#   no-display: with a video driver that cannot start, one line naming SDL's error and exit status 3.
#   signal-INT, signal-TERM, signal-HUP: a headless run of the default scene (the game) with no frame limit,
#     sent the signal after 3 s, ends cleanly (its last line printed) with status 128 + the signal's number
#     (it is killed 20 s later otherwise).
#   second-instance: a run started while another runs on the same data directory says so in one line and
#     exits with status 4; the first runs on.
#   no-frames: the game run for 0 frames, and replaying a recording that holds only its header, exit 0.
#   screenshots: a screenshot the run never reaches, and one that cannot be written, each fail with a
#     line naming the file and exit status 1.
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
elseif(CASE MATCHES "^signal-(INT|TERM|HUP)$")
  set(signal ${CMAKE_MATCH_1})
  set(number_INT 2)
  set(number_TERM 15)
  set(number_HUP 1)
  math(EXPR expected "128 + ${number_${signal}}")
  execute_process(COMMAND timeout --preserve-status -k 20 -s ${signal} 3 "${PROGRAM}" --headless
      --data-dir "${WORK_DIR}/data"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # Killed by the signal, timeout would report the same status: the last line tells a clean end apart.
  if(NOT status EQUAL expected OR NOT out MATCHES "ran [0-9]+ frames")
    message(FATAL_ERROR "SIG${signal} did not end the run cleanly with ${expected}, status ${status}:\n${out}${err}")
  endif()
elseif(CASE STREQUAL "second-instance")
  execute_process(COMMAND sh -c [=[
    "$0" --headless --data-dir "$1" > "$1.first.log" 2>&1 & first=$!
    sleep 2
    "$0" --headless --frames 1 --data-dir "$1"; status=$?
    kill -TERM $first; wait $first; echo "first: $?"
    exit $status]=] "${PROGRAM}" "${WORK_DIR}/data"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${err}" line)
  if(NOT status EQUAL 4 OR line MATCHES "\n"
     OR NOT line MATCHES "^sixages: Six Ages is already running on the data directory ${WORK_DIR}/data \\(process [0-9]+\\)"
     OR NOT out MATCHES "first: 143")
    message(FATAL_ERROR "expected status 4 and one line naming the directory, the first run going on; got ${status}:\n${out}${err}")
  endif()
elseif(CASE STREQUAL "no-frames")
  file(WRITE "${WORK_DIR}/header-only.jsonl" "{\"version\":1,\"seed\":3}\n")
  foreach(run "--frames;0" "--replay;${WORK_DIR}/header-only.jsonl")
    execute_process(COMMAND "${PROGRAM}" --headless --scene Game --data-dir "${WORK_DIR}/data" ${run}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT out MATCHES "ran 0 frames")
      message(FATAL_ERROR "${run}: expected status 0 and no frame, got ${status}:\n${out}${err}")
    endif()
  endforeach()
elseif(CASE STREQUAL "screenshots")
  set(ENV{SDL_VIDEODRIVER} offscreen)
  file(WRITE "${WORK_DIR}/header-only.jsonl" "{\"version\":1,\"seed\":3}\n")
  execute_process(COMMAND "${PROGRAM}" --scene Demo --replay "${WORK_DIR}/header-only.jsonl"
      --screenshot "${WORK_DIR}/late.png@3"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err MATCHES "no screenshot ${WORK_DIR}/late.png: the run ended after frame 0")
    message(FATAL_ERROR "an unreached screenshot: expected status 1 and a line naming it, got ${status}:\n${err}")
  endif()
  execute_process(COMMAND "${PROGRAM}" --scene Demo --frames 2 --screenshot "/dev/full@1"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err MATCHES "Cannot write the PNG file /dev/full" OR err MATCHES "Saved frame")
    message(FATAL_ERROR "a screenshot to /dev/full: expected status 1 and a line naming it, got ${status}:\n${err}")
  endif()
else()
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()
