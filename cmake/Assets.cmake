# Mirrors assets/ into the build and rasterises art/**/*.svg into Sprites/ at reference size.
# Each PNG depends on its own SVG, so only changed pictures are redrawn.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(BUILD_ASSETS ${CMAKE_BINARY_DIR}/assets)

file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
set(ASSET_OUTPUTS)
foreach(f ${ASSET_FILES})
  set(out ${BUILD_ASSETS}/${f})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/${f} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/${f} VERBATIM)
  list(APPEND ASSET_OUTPUTS ${out})
endforeach()

file(GLOB_RECURSE SVG_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/art ${CMAKE_SOURCE_DIR}/art/*.svg)
# The desktop icon is no sprite: cmake/Install.cmake draws it at the icon sizes.
list(FILTER SVG_FILES EXCLUDE REGEX "^Icon/")
foreach(f ${SVG_FILES})
  string(REGEX REPLACE "\\.svg$" ".png" png ${f})
  set(out ${BUILD_ASSETS}/Sprites/${png})
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} --format=png --output=${out} ${CMAKE_SOURCE_DIR}/art/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/art/${f} VERBATIM)
  list(APPEND ASSET_OUTPUTS ${out})
endforeach()

add_custom_target(assets ALL DEPENDS ${ASSET_OUTPUTS})

# Sound clips are synthesised from the readable scores in tools/sounds by our own tool: looping
# scores (the music) as Ogg Vorbis, effects as WAV.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
add_executable(soundsynth tools/soundsynth/main.cpp tools/soundsynth/Score.cpp tools/soundsynth/Synth.cpp
  tools/soundsynth/OggWriter.cpp)
target_link_libraries(soundsynth PRIVATE PkgConfig::VORBISENC)
file(GLOB SCORE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sounds/*.score)
set(SOUND_OUTPUTS)
foreach(score ${SCORE_FILES})
  get_filename_component(name ${score} NAME_WE)
  file(STRINGS ${score} loops REGEX "^loop *$")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${score})  # a loop line added or taken out
  if(loops)
    set(out ${BUILD_ASSETS}/Sounds/${name}.ogg)
    set(other ${BUILD_ASSETS}/Sounds/${name}.wav)
  else()
    set(out ${BUILD_ASSETS}/Sounds/${name}.wav)
    set(other ${BUILD_ASSETS}/Sounds/${name}.ogg)
  endif()
  # The clip of the other kind, left by an older build, would be served instead.
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BUILD_ASSETS}/Sounds
    COMMAND ${CMAKE_COMMAND} -E rm -f ${other}
    COMMAND $<TARGET_FILE:soundsynth> ${score} ${out}
    DEPENDS ${score} soundsynth VERBATIM)
  list(APPEND SOUND_OUTPUTS ${out})
endforeach()
add_custom_target(sounds ALL DEPENDS ${SOUND_OUTPUTS})
add_dependencies(assets sounds)

# The CJK faces the game draws with, cut from the system's Noto Sans CJK collections to the
# characters its texts and prefabs use (redone when they change); the game falls back to the
# full system faces for anything else.
find_program(PYFTSUBSET pyftsubset REQUIRED)
find_program(PYTHON3 python3 REQUIRED)
find_file(NOTO_CJK_REGULAR NotoSansCJK-Regular.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED)
find_file(NOTO_CJK_BOLD NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED)
file(GLOB_RECURSE FONT_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Texts/*.json
  ${CMAKE_SOURCE_DIR}/assets/Prefabs/*.json)
set(FONT_OUTPUTS)
foreach(region jp kr sc)
  foreach(weight Regular Bold)
    list(APPEND FONT_OUTPUTS ${BUILD_ASSETS}/Fonts/NotoSansCJK${region}-${weight}.otf)
  endforeach()
endforeach()
add_custom_command(OUTPUT ${FONT_OUTPUTS}
  COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/tools/fontsubset.py ${PYFTSUBSET} ${BUILD_ASSETS}/Fonts
    ${CMAKE_BINARY_DIR}/fontsubset.stamp ${NOTO_CJK_REGULAR} ${NOTO_CJK_BOLD} ${FONT_TEXT_FILES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/fontsubset.py ${FONT_TEXT_FILES} VERBATIM)
add_custom_target(fonts ALL DEPENDS ${FONT_OUTPUTS})
add_dependencies(assets fonts)
