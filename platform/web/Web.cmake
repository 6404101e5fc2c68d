# The browser build (emscripten): the same game and SDL backend, with the browser's frame loop,
# storage and history from platform/web. Two programs from game/main.cpp:
#   tenrooms.html (+ .js .wasm .data)  the page, the built assets preloaded
#   tenrooms-node.js (+ .wasm)         the same code under node, reading the host's files (replays)
# The assets come from a native build (TENROOMS_WEB_ASSETS): drawing them needs the native tools.
set(TENROOMS_WEB_ASSETS "" CACHE PATH "The built assets folder of a native build")
if(NOT IS_DIRECTORY "${TENROOMS_WEB_ASSETS}")
  message(FATAL_ERROR "TENROOMS_WEB_ASSETS must name a native build's assets folder")
endif()

# Static installs export only their -static names.
foreach(pair "SDL2::SDL2;SDL2::SDL2-static" "SDL2_image::SDL2_image;SDL2_image::SDL2_image-static"
             "SDL2_mixer::SDL2_mixer;SDL2_mixer::SDL2_mixer-static" "SDL2_ttf::SDL2_ttf;SDL2_ttf::SDL2_ttf-static")
  list(GET pair 0 name)
  list(GET pair 1 static)
  if(NOT TARGET ${name} AND TARGET ${static})
    add_library(${name} INTERFACE IMPORTED)
    target_link_libraries(${name} INTERFACE ${static})
  endif()
endforeach()

# One thread: pictures decode in turn. Exceptions are caught as on the desktop.
set(WEB_COMPILE -fexceptions -DTENROOMS_SINGLE_THREAD=1)
foreach(t engine platform_sdl game prefabtool imgui_sdl_backends)
  target_compile_options(${t} PRIVATE ${WEB_COMPILE})
endforeach()
target_compile_options(engine PUBLIC -fexceptions)
# Coroutines come from the Coroutines TS header (compat/coroutine), which this clang warns about.
target_compile_options(engine PUBLIC -Wno-deprecated-experimental-coroutine)
target_include_directories(engine SYSTEM PUBLIC ${CMAKE_CURRENT_LIST_DIR}/compat)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(platform_sdl PRIVATE ${WEB_SOURCES})

# SDL's audio code calls two helpers of emscripten's own library that are linked only on demand
# (named in a file: their names start with a dollar sign, which the link command would mangle).
set(WEB_LINK -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-helpers.json"
  "-sEXPORTED_RUNTIME_METHODS=[ccall]"
  # The page calls the back action: named here, or the linker leaves it in its library.
  "-sEXPORTED_FUNCTIONS=[_main,_tenrooms_web_back]")

add_executable(tenrooms-node game/main.cpp)
add_executable(tenrooms game/main.cpp)
# The linker's JS optimiser takes its modules (acorn) from Debian's node packages.
set_target_properties(tenrooms tenrooms-node PROPERTIES
  RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
foreach(t tenrooms tenrooms-node)
  target_link_libraries(${t} PRIVATE game platform_sdl)
  target_compile_definitions(${t} PRIVATE TENROOMS_VERSION="${PROJECT_VERSION}" TENROOMS_DATA_FROM_BIN="assets")
  target_compile_options(${t} PRIVATE ${WEB_COMPILE})
endforeach()
target_link_options(tenrooms-node PRIVATE ${WEB_LINK} -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/node.js")
set_property(TARGET tenrooms-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/node.js)

# The stand-ins of compat/ checked under node (tools/web/replays.sh runs it).
add_executable(charconv-check ${CMAKE_CURRENT_LIST_DIR}/tests/CharconvCheck.cpp)
target_link_libraries(charconv-check PRIVATE engine)
target_link_options(charconv-check PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1)
set_target_properties(charconv-check PROPERTIES
  RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The page: the assets and the two Latin faces preloaded at the paths the game reads them from
# (the cut CJK faces are among the assets); IndexedDB keeps the per-user folder.
set(WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
set(LATIN_FONTS /usr/share/fonts/truetype/dejavu)
set_target_properties(tenrooms PROPERTIES SUFFIX ".html")
target_link_options(tenrooms PRIVATE ${WEB_LINK} -sENVIRONMENT=web -lidbfs.js
  "SHELL:--shell-file ${WEB_DIR}/shell.html" "SHELL:--pre-js ${WEB_DIR}/page.js" -sMINIFY_HTML=0
  "SHELL:--preload-file ${TENROOMS_WEB_ASSETS}@/assets"
  "SHELL:--preload-file ${LATIN_FONTS}/DejaVuSans.ttf@${LATIN_FONTS}/DejaVuSans.ttf"
  "SHELL:--preload-file ${LATIN_FONTS}/DejaVuSans-Bold.ttf@${LATIN_FONTS}/DejaVuSans-Bold.ttf")
set_property(TARGET tenrooms APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/shell.html ${WEB_DIR}/page.js)
