#!/usr/bin/env bash
# Checks a .deb made by `make package`: its dependencies were computed, it holds the program, the
# resources, the menu entry, the icons, the metainfo, the man page, the copyright and the changelog, and
# lintian finds no error in it.
#   check-package.sh FILE.deb
set -euo pipefail
deb=$1
info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
problems=0
need() {
  if ! grep -qE "$2" <<<"$1"; then
    echo "check-package: $deb lacks $3" >&2
    problems=1
  fi
}
need "$info" '^ Depends: .*libsdl2-2\.0-0 \(>= ' "computed library dependencies"
for path in usr/games/pupcare usr/share/pupcare/images/ usr/share/pupcare/musics/ \
  usr/share/applications/org.pupcare.Pupcare.desktop usr/share/icons/hicolor/16x16/apps/pupcare.png \
  usr/share/icons/hicolor/512x512/apps/pupcare.png usr/share/metainfo/org.pupcare.Pupcare.metainfo.xml \
  usr/share/man/man6/pupcare.6.gz usr/share/doc/pupcare/copyright usr/share/doc/pupcare/changelog.gz; do
  need "$contents" "^\./$path" "$path"
done
if ! lintian --fail-on error "$deb"; then
  echo "check-package: lintian finds errors in $deb" >&2
  problems=1
fi
exit $problems
