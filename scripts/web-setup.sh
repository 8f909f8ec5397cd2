#!/usr/bin/env bash
# Prepares the browser build: Debian's emscripten, and the game's libraries
# built for WebAssembly from Debian's own sources, at the versions the
# desktop build links, into build-web/sysroot. Emscripten's "ports" fetch
# from the internet, so none are used. A second run rebuilds only what is
# missing: each library leaves a stamp named by its source version and the
# compiler's.
#
#   scripts/web-setup.sh [--jobs N]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=6
if [ "${1:-}" = "--jobs" ]; then JOBS=$2; fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# --- Debian packages -------------------------------------------------------
bash scripts/setup.sh
PKGS=(emscripten dpkg-dev fluidsynth tcl python3 zlib1g-dev libpng-dev libfreetype-dev libogg-dev libvorbis-dev)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- deb-src beside the existing deb entry ----------------------------------
have_src() {
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null
}
if ! have_src; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $SUDO tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  $SUDO apt-get update -qq
fi

# --- Sources, at the desktop's versions --------------------------------------
OUT=$ROOT/build-web
SRC=$OUT/src
SYS=$OUT/sysroot
mkdir -p "$SRC" "$SYS/lib" "$SYS/include" "$SYS/.stamps"
EMVER=$(emcc -dumpversion 2>/dev/null || emcc --version | head -1 | awk '{print $NF}')
# emcc's JavaScript optimiser needs Debian's acorn, which a Node.js from
# elsewhere does not look for; every link (and so every configure check) fails.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EM_PKG_CONFIG_PATH=$SYS/lib/pkgconfig
export PKG_CONFIG_LIBDIR=$SYS/lib/pkgconfig

# The source package and version behind a desktop -dev package.
src_of() { dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1"; }

# Unpacks a source package into $SRC/<name>-<version>, echoes the folder.
# The desktop's exact version first; if the archive no longer carries it
# (a security update replaced it), the newest one it has of the same
# upstream release.
fetch() {
  local pkg=$1 ver=$2 dir
  dir=$SRC/$pkg-${ver//:/_}
  if [ ! -d "$dir" ]; then
    local tmp=$SRC/.dl-$pkg
    rm -rf "$tmp" && mkdir -p "$tmp"
    if ! (cd "$tmp" && apt-get source -qq --download-only "$pkg=$ver" >/dev/null 2>&1); then
      echo "web-setup: $pkg $ver is not in the archive any more; using its newest source" >&2
      (cd "$tmp" && apt-get source -qq --download-only "$pkg" >/dev/null)
    fi
    (cd "$tmp" && dpkg-source -x --no-check ./*.dsc unpacked >/dev/null)
    mv "$tmp/unpacked" "$dir"
    rm -rf "$tmp"
  fi
  echo "$dir"
}

# build NAME DESKTOP_PKG FUNCTION: runs FUNCTION in the unpacked source
# unless the stamp of this version is there.
build() {
  local name=$1 dev=$2 fn=$3 pkg ver dir stamp t0
  read -r pkg ver < <(src_of "$dev")
  stamp="$SYS/.stamps/$name=${ver//:/_}=emcc-$EMVER"
  if [ -f "$stamp" ]; then echo "web-setup: $name $ver (built)"; return; fi
  dir=$(fetch "$pkg" "$ver")
  echo "web-setup: building $name $ver"
  t0=$(date +%s)
  rm -f "$SYS/.stamps/$name="*
  (cd "$dir" && "$fn" > "$OUT/log-$name.txt" 2>&1) || {
    echo "web-setup: $name failed; see $OUT/log-$name.txt" >&2
    tail -30 "$OUT/log-$name.txt" >&2
    exit 1
  }
  echo "$(( $(date +%s) - t0 )) s" > "$stamp"
  echo "web-setup: $name built in $(( $(date +%s) - t0 )) s"
}

CM=(emcmake cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$SYS"
  -DCMAKE_PREFIX_PATH="$SYS" -DCMAKE_FIND_ROOT_PATH="$SYS" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
cm() { rm -rf _web && "${CM[@]}" -S . -B _web "$@" && cmake --build _web -j"$JOBS" && cmake --install _web; }

b_zlib() { rm -rf _web && mkdir _web && cd _web && CFLAGS=-O2 emconfigure ../configure --static --prefix="$SYS" && emmake make -j"$JOBS" install; }
b_png() { cm -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF; }
b_freetype() {
  cm -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
}
# CMake's check_type_size reads the sizes out of the linked program, which
# under emcc is JavaScript (it finds 9 for every type): Ogg and Vorbis, which
# need those sizes, are built with their own configure scripts (as a 32-bit
# little-endian cross build with no x86 flags:
# their config.sub predates wasm32, and emcc output cannot run
# under this Node.js).
ac() {
  rm -rf _web && mkdir _web && cd _web && CFLAGS=-O2 CPPFLAGS="-I$SYS/include" LDFLAGS="-L$SYS/lib" \
    emconfigure ../configure --host=arm-unknown-linux-gnueabi --prefix="$SYS" --disable-shared --enable-static "$@" &&
    emmake make -j"$JOBS" && emmake make install
}
b_ogg() { ac; }
b_vorbis() { ac --disable-oggtest --disable-docs --disable-examples --with-ogg="$SYS"; }
b_sdl() {
  cm -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}
b_image() {
  cm -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
}
b_ttf() { cm -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF; }
b_mixer() {
  cm -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
}
# The amalgamation is made by the native build's tools, then compiled by emcc.
b_sqlite() {
  rm -rf _web && mkdir _web && cd _web && ../configure >/dev/null && make -j"$JOBS" sqlite3.c sqlite3.h
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$SYS/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h ../src/sqlite3ext.h "$SYS/include/" 2>/dev/null || cp sqlite3.h "$SYS/include/"
}
# The sizes its check_type_size would misread (see above), given.
b_jpeg() { cm -DSIZE_T=4 -DHAVE_SIZE_T=TRUE -DUNSIGNED_LONG=4 -DHAVE_UNSIGNED_LONG=TRUE -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=ON -DWITH_JAVA=OFF; }
# Only libcrypto (the digests the puzzles use), no assembly, no threads.
b_ssl() {
  rm -rf _web && mkdir _web && cd _web
  CC=emcc AR=emar RANLIB=emranlib ../Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine \
    no-tests no-sock no-ui-console no-afalgeng no-async no-secure-memory -static --prefix="$SYS" --libdir=lib
  emmake make -j"$JOBS" build_generated libcrypto.a
  cp libcrypto.a "$SYS/lib/"
  cp -r ../include/openssl include/openssl "$SYS/include/" 2>/dev/null || true
  mkdir -p "$SYS/include/openssl" && cp include/openssl/*.h ../include/openssl/*.h "$SYS/include/openssl/"
}

T0=$(date +%s)
build zlib zlib1g-dev b_zlib
build libpng libpng-dev b_png
build freetype libfreetype-dev b_freetype
build libogg libogg-dev b_ogg
build libvorbis libvorbis-dev b_vorbis
build SDL2 libsdl2-dev b_sdl
build SDL2_image libsdl2-image-dev b_image
build SDL2_ttf libsdl2-ttf-dev b_ttf
build SDL2_mixer libsdl2-mixer-dev b_mixer
build sqlite3 libsqlite3-dev b_sqlite
build libjpeg-turbo libturbojpeg0-dev b_jpeg
build openssl libssl-dev b_ssl

# nlohmann's json is headers only: the desktop's copy serves.
if [ ! -d "$SYS/include/nlohmann" ]; then cp -r /usr/include/nlohmann "$SYS/include/"; fi
echo "web-setup: sysroot ready in $SYS ($(( $(date +%s) - T0 )) s)"
