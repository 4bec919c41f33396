#!/usr/bin/env bash
# Installs the Debian packages pupcare builds and tests with. Idempotent: only what is missing is installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config clang-format ccache
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev
  libfontconfig-dev nlohmann-json3-dev libtinyxml2-dev libsqlite3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  fonts-dejavu-core fonts-wqy-microhei
  libfluidsynth-dev fluid-soundfont-gm libvorbis-dev
  dpkg-dev file appstream desktop-file-utils lintian
  python3 python3-fonttools python3-pil
  # The browser build and its tests: emscripten, Debian's source packages (dpkg-dev, above; tcl for the
  # SQLite amalgamation), Chromium. Node.js and npm only where none is installed.
  emscripten tcl chromium
)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
