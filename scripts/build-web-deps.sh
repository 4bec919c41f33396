#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf with freetype,
# tinyxml2, SQLite) with Debian's emscripten, from Debian's source packages of the versions the desktop
# build links, into a folder outside the clone keyed by those versions (scripts/web-env.sh). A second
# run, another clone or CI on the same machine finds it there and builds nothing. Prints the folder.
#
# The sources come through `apt-get source` with a private list of deb-src entries made from the
# machine's own apt entries; the machine's apt state is left alone.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=web-env.sh
. "$here/web-env.sh"

prefix="$(web_deps_prefix)"
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$pupcare_cache"
exec 9>"$pupcare_cache/web-deps.lock"
flock 9
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi

jobs="${JOBS:-$(nproc)}"
web_emscripten_setup
work="$prefix.tmp"
rm -rf "$work"
mkdir -p "$work/src" "$work/build"
out="$work/prefix"
log="$work/build.log"
echo "build-web-deps: building into $prefix (log: $log)" >&2

# --- sources -------------------------------------------------------------------------------------

apt_dir="$pupcare_cache/apt"
codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"

# deb-src twins of the machine's enabled deb entries for this release, in deb822 form...
deb822_source_entries() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v rel="$codename" '
      function flush() { if (keep && text != "") printf "%s\n", text; text = ""; keep = 0 }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      /^Types:/ { text = text "Types: deb-src\n"; next }
      /^Suites:/ { if ($2 ~ ("^" rel "($|-)")) keep = 1 }
      { text = text $0 "\n" }
      END { flush() }' "$f"
  done
}

# ...and in one-line form.
one_line_source_entries() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    # deb [options] URI SUITE COMPONENTS...
    awk -v rel="$codename" '
      $1 != "deb" { next }
      { i = 2; if ($2 ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ } }
      $(i + 1) ~ ("^" rel "($|-)") { $1 = "deb-src"; print }' "$f"
  done
}

fetch_sources() {
  mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  deb822_source_entries >"$apt_dir/parts/pupcare-src.sources"
  one_line_source_entries >"$apt_dir/parts/pupcare-src.list"
  apt_opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
  apt-get "${apt_opts[@]}" update -qq >>"$log" 2>&1
  cd "$work/src"
  local spec
  for spec in $(web_source_versions); do
    apt-get "${apt_opts[@]}" source -qq "$spec" >>"$log" 2>&1
  done
}

fetch_sources

# --- builds --------------------------------------------------------------------------------------

src_of() { echo "$work/src/$1-"[0-9]*/; }
# The same flags for every library: optimised, no threads, nothing loaded at run time.
common_cmake=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out" -DCMAKE_FIND_ROOT_PATH="$out"
  -DCMAKE_PREFIX_PATH="$out" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS="-O2 -fexceptions")

cmake_build() {
  local name="$1" source="$2"
  shift 2
  echo "build-web-deps: $name" >&2
  emcmake cmake -S "$source" -B "$work/build/$name" "${common_cmake[@]}" "$@" >>"$log" 2>&1 &&
    cmake --build "$work/build/$name" -j "$jobs" >>"$log" 2>&1 &&
    cmake --install "$work/build/$name" >>"$log" 2>&1
}

build_sdl2() {
  cmake_build sdl2 "$(src_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

# PNG through the stb_image it carries: no libpng to build.
build_sdl2_image() {
  local off=() f
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV PNG_SAVE; do
    off+=("-DSDL2IMAGE_$f=OFF")
  done
  cmake_build sdl2_image "$(src_of libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF "${off[@]}"
}

# WAV, OGG (stb_vorbis) and MP3 (dr_mp3) with the decoders it carries; nothing else.
build_sdl2_mixer() {
  cmake_build sdl2_mixer "$(src_of libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
}

build_freetype() {
  cmake_build freetype "$(src_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
  cmake_build sdl2_ttf "$(src_of libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

build_tinyxml2() {
  echo "build-web-deps: tinyxml2" >&2
  local s b="$work/build/tinyxml2"
  s="$(src_of tinyxml2)"
  mkdir -p "$b" "$out/include" "$out/lib"
  em++ -O2 -fexceptions -c "$s/tinyxml2.cpp" -o "$b/tinyxml2.o" >>"$log" 2>&1 &&
    emar rcs "$out/lib/libtinyxml2.a" "$b/tinyxml2.o" &&
    cp "$s/tinyxml2.h" "$out/include/"
}

# The amalgamation (one sqlite3.c) is made by the source tree's own build with the host's tclsh.
build_sqlite() {
  echo "build-web-deps: sqlite" >&2
  local s b="$work/build/sqlite"
  s="$(src_of sqlite3)"
  mkdir -p "$b" "$out/include" "$out/lib"
  (cd "$b" && "$s/configure" --disable-tcl >>"$log" 2>&1 && make -j "$jobs" sqlite3.c >>"$log" 2>&1) &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
      -c "$b/sqlite3.c" -o "$b/sqlite3.o" >>"$log" 2>&1 &&
    emar rcs "$out/lib/libsqlite3.a" "$b/sqlite3.o" &&
    cp "$b/sqlite3.h" "$out/include/"
}

if ! (build_sdl2 && build_sdl2_image && build_sdl2_mixer && build_freetype && build_sdl2_ttf && build_tinyxml2 &&
  build_sqlite); then
  echo "build-web-deps: failed; the last lines of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi
web_source_versions >"$work/prefix/versions"
rm -rf "$prefix"
mv "$work/prefix" "$prefix"
mv "$log" "$prefix/build.log"
rm -rf "$work"
touch "$prefix/done"
echo "$prefix"
