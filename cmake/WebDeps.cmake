# The browser build's libraries: built for WebAssembly by scripts/web-setup.sh
# into build-web/sysroot, wrapped here in the targets the desktop build gets
# from pkg-config and find_package, so the rest of the build is the same.
set(QM_WEB_SYSROOT "${CMAKE_SOURCE_DIR}/build-web/sysroot" CACHE PATH "Libraries built by scripts/web-setup.sh")
if(NOT EXISTS "${QM_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${QM_WEB_SYSROOT}: run scripts/web-setup.sh first")
endif()

function(qm_web_target name)
  add_library(${name} INTERFACE IMPORTED)
  set(libs)
  foreach(l ${ARGN})
    list(APPEND libs "${QM_WEB_SYSROOT}/lib/lib${l}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${QM_WEB_SYSROOT}/include;${QM_WEB_SYSROOT}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

qm_web_target(PkgConfig::SDL2 SDL2_ttf SDL2_image SDL2_mixer SDL2 freetype png16 vorbisfile vorbis ogg z)
qm_web_target(PkgConfig::TURBOJPEG turbojpeg)
qm_web_target(SQLite::SQLite3 sqlite3)
qm_web_target(OpenSSL::Crypto crypto)
qm_web_target(nlohmann_json::nlohmann_json)
# No fontconfig (the font is packed with the page) and no threads.
qm_web_target(PkgConfig::FONTCONFIG)
qm_web_target(Threads::Threads)

# The game catches exceptions (parsing, number conversions); emcc ignores
# them unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
