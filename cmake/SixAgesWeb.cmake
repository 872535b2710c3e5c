# The web build: WebAssembly with threads for a browser page (see scripts/build-web). Every object is built
# with -pthread (a threaded link refuses objects without atomics) and JavaScript-based C++ exceptions, which
# the prebuilt system libraries of the toolchain support; std::jthread is still "experimental" in libc++ 18.

# Threads the page starts before the game, each a web worker. A thread asked for beyond them only starts once
# the main thread returns to the browser, so the pool covers the most the game runs at once: the navigation
# build's workers (SIXAGES_WEB_NAV_THREADS - 1, the main thread builds too), the saved-game store's
# background threads and an HTTP transfer or two.
set(SIXAGES_WEB_NAV_THREADS 4 CACHE STRING "Most threads one navigation build uses in the browser")
set(SIXAGES_WEB_THREAD_POOL 8 CACHE STRING "Web workers started with the page")

add_compile_options(-pthread -fexceptions $<$<COMPILE_LANGUAGE:CXX>:-fexperimental-library>)
add_link_options(-pthread -fexceptions)

# sixages_web_program(<target>): links the game as sixages.js + sixages.wasm + sixages.data (the assets and
# the UI font) and puts the page beside them, so the build folder's site/ is the whole static web site.
function(sixages_web_program target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set(page ${PROJECT_SOURCE_DIR}/src/engine/app/web)
  find_file(SIXAGES_WEB_FONT DejaVuSans.ttf PATHS ${CMAKE_FIND_ROOT_PATH} PATH_SUFFIXES share/fonts REQUIRED
            NO_DEFAULT_PATH)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web,worker
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sMAXIMUM_MEMORY=2147483648
    -sSTACK_SIZE=2097152 -sDEFAULT_PTHREAD_STACK_SIZE=2097152
    -sPTHREAD_POOL_SIZE=${SIXAGES_WEB_THREAD_POOL}
    -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','UTF8ToString','ccall']"
    "-sEXPORTED_FUNCTIONS=['_main','_sixages_ui_state','_sixages_screen_points']"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']"
    --pre-js ${page}/sixages-pre.js
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/recordings"
    "SHELL:--preload-file ${SIXAGES_WEB_FONT}@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page}/sixages-pre.js)
  set(files index.html page.js page.css)
  list(TRANSFORM files PREPEND ${page}/ OUTPUT_VARIABLE sources)
  list(TRANSFORM files PREPEND ${site}/ OUTPUT_VARIABLE copies)
  add_custom_command(OUTPUT ${copies}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sources} ${site}/
    DEPENDS ${sources} VERBATIM)
  add_custom_target(${target}_page DEPENDS ${copies})
  add_dependencies(${target} ${target}_page)
  # Last, the app side over the whole site: manifest, icons and the service worker named after the build.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/web-app ${site} VERBATIM)
endfunction()
