# Sourced by the web build's scripts: where Debian's emscripten keeps its private configuration and
# cache, and where the browser's libraries are built, keyed by the versions they are built from.
#
# Debian's emscripten ships a frozen cache (it may not build into it), so every run here uses a copy
# of it with a configuration of our own. Its last optimisation step finds Debian's acorn only through
# NODE_PATH.

pupcare_cache="${XDG_CACHE_HOME:-$HOME/.cache}/pupcare"
emscripten_version="$(cat /usr/share/emscripten/emscripten-version.txt 2>/dev/null | tr -d '"' || echo none)"

export EM_CONFIG="$pupcare_cache/emscripten/$emscripten_version/config"
export EM_CACHE="$pupcare_cache/emscripten/$emscripten_version/cache"
export NODE_PATH=/usr/share/nodejs

# Debian's -dev packages whose source packages the browser build compiles, at the versions the
# desktop build links.
web_dev_packages=(libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfreetype-dev
  libtinyxml2-dev libsqlite3-dev)

# "source=version" for each of them, one per line.
web_source_versions() {
  dpkg-query -W -f='${source:Package}=${source:Version}\n' "${web_dev_packages[@]}"
}

# The folder the libraries are installed in: a key from the source versions, the compiler and the
# script that builds them.
web_deps_prefix() {
  local here key
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  key="$({ web_source_versions; echo "emscripten=$emscripten_version"; cat "$here/build-web-deps.sh"; } |
    sha256sum | cut -c1-16)"
  echo "$pupcare_cache/web-deps/$key"
}

# Makes the private configuration and cache once per emscripten version.
web_emscripten_setup() {
  [ -f "$EM_CONFIG" ] && return 0
  local dir
  dir="$(dirname "$EM_CONFIG")"
  mkdir -p "$dir"
  rm -rf "$dir/cache.tmp"
  cp -a /usr/share/emscripten/cache "$dir/cache.tmp"
  rm -rf "$EM_CACHE"
  mv "$dir/cache.tmp" "$EM_CACHE"
  sed -e '/^FROZEN_CACHE/d' /usr/share/emscripten/.emscripten >"$EM_CONFIG.tmp"
  printf "\nCACHE = '%s'\n" "$EM_CACHE" >>"$EM_CONFIG.tmp"
  mv "$EM_CONFIG.tmp" "$EM_CONFIG"
}
