# The browser build of the game (Emscripten): one folder of static files,
# site/ in the build folder: index.html, index.js, index.wasm, index.data.
#
#   emcmake cmake -S . -B build-wasm -G Ninja && cmake --build build-wasm
#
# The assets are packed into index.data, with the MIDI pieces rendered to
# Ogg here by the desktop FluidSynth and the same soundfont (there is no
# browser FluidSynth); the saves live in the browser's storage
# (src/app/WebStorage.*).
set(QM_WEB_SITE "${CMAKE_BINARY_DIR}/site")
set(QM_WEB_DATA "${CMAKE_BINARY_DIR}/web-data")
set(QM_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "The CJK font packed with the page")
set(QM_WEB_SOUNDFONT "/usr/share/sounds/sf2/TimGM6mb.sf2" CACHE FILEPATH "The soundfont the MIDI pieces are rendered with")
find_program(QM_FLUIDSYNTH fluidsynth REQUIRED)

# The asset tree as the page sees it: the clips and world as they are, the
# sounds with every .mid replaced by its .ogg.
file(GLOB_RECURSE qm_web_assets CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/assets" "${CMAKE_SOURCE_DIR}/assets/*")
set(qm_web_outputs)
foreach(f ${qm_web_assets})
  set(src "${CMAKE_SOURCE_DIR}/assets/${f}")
  if(f MATCHES "\\.mid$")
    string(REGEX REPLACE "\\.mid$" ".ogg" o "${f}")
    set(out "${QM_WEB_DATA}/assets/${o}")
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${QM_WEB_DATA}/assets/sounds"
      COMMAND ${QM_FLUIDSYNTH} -q -n -i -T oga -r 44100 -F "${out}" "${QM_WEB_SOUNDFONT}" "${src}"
      DEPENDS "${src}" COMMENT "Rendering ${f} to Ogg" VERBATIM)
  else()
    set(out "${QM_WEB_DATA}/assets/${f}")
    add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${out}" DEPENDS "${src}" VERBATIM)
  endif()
  list(APPEND qm_web_outputs "${out}")
endforeach()
set(font_out "${QM_WEB_DATA}/fonts/wqy-microhei.ttc")
add_custom_command(OUTPUT "${font_out}" COMMAND ${CMAKE_COMMAND} -E copy "${QM_WEB_FONT}" "${font_out}"
  DEPENDS "${QM_WEB_FONT}" VERBATIM)
list(APPEND qm_web_outputs "${font_out}")
add_custom_target(qm_web_data DEPENDS ${qm_web_outputs})
add_dependencies(quillmere qm_web_data)

# Our own page (web/index.html) rather than emcc's: the progress in bytes,
# the stage's shape at any size, a full-screen button.
set(page_out "${QM_WEB_SITE}/index.html")
add_custom_command(OUTPUT "${page_out}" COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/index.html" "${page_out}"
  DEPENDS "${CMAKE_SOURCE_DIR}/web/index.html" VERBATIM)
add_custom_target(qm_web_page ALL DEPENDS "${page_out}")
set_target_properties(quillmere PROPERTIES OUTPUT_NAME index SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${QM_WEB_SITE}" LINK_DEPENDS "${qm_web_outputs}")
target_link_options(quillmere PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXIT_RUNTIME=0
  "--preload-file=${QM_WEB_DATA}/assets@/assets"
  "--preload-file=${QM_WEB_DATA}/fonts@/fonts")
