#!/bin/sh
# Installs a build into a fresh prefix, checks the menu entry and the metainfo there, and runs the
# installed program headless from an empty folder with no resource flag: it must find its resources in
# the installed folder and reach the home screen.
#   installed.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
test -f "$prefix/share/icons/hicolor/512x512/apps/pupcare.png"
printf 'wait 6\nexpect-top MainLayer\n' > "$prefix/home.txt"
cd "$prefix"
"$prefix/games/pupcare" --script home.txt
