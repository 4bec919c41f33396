#!/usr/bin/env bash
# Checks a .deb made by `make package`: its dependencies were computed, it holds the program, the
# resources, the menu entry, the icons, the metainfo, the man page, the copyright and the changelog,
# lintian finds no error in it, and the menu entry and the metainfo pass their validators
# (desktop-file-validate, appstreamcli validate --pedantic).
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
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
if ! desktop-file-validate "$unpacked/usr/share/applications/org.pupcare.Pupcare.desktop"; then
  echo "check-package: the menu entry does not validate" >&2
  problems=1
fi
# The network is not the package's business here: its addresses are the build's settings.
if ! appstreamcli validate --pedantic --no-net "$unpacked/usr/share/metainfo/org.pupcare.Pupcare.metainfo.xml"; then
  echo "check-package: the metainfo does not validate" >&2
  problems=1
fi
exit $problems
