#!/usr/bin/env bash
# Checks a .deb made by `make package`: its dependencies were computed, and it holds the program, the
# resources, the menu entry, the icons, the metainfo and the man page.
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
for path in usr/bin/pupcare usr/share/pupcare/images/ usr/share/pupcare/musics/ \
  usr/share/applications/org.pupcare.Pupcare.desktop usr/share/icons/hicolor/16x16/apps/pupcare.png \
  usr/share/icons/hicolor/512x512/apps/pupcare.png usr/share/metainfo/org.pupcare.Pupcare.metainfo.xml \
  usr/share/man/man6/pupcare.6; do
  need "$contents" "^\./$path" "$path"
done
exit $problems
