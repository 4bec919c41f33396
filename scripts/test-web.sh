#!/usr/bin/env bash
# The browser build's tests (tests/web/) over build/web (made by `make web`): the Playwright suite in
# Debian's Chromium, then the touch play in Debian's Firefox ESR and WebKitGTK (tests/web/engines/,
# the two side by side; WebKit's MiniBrowser on a virtual display). Packages come from the lockfile;
# no browser is ever downloaded. Arguments go to Playwright, and then only Playwright runs.
set -euo pipefail
cd "$(dirname "$0")/../tests/web"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1
# Installed again only when the lockfile changed since.
if ! cmp -s package-lock.json node_modules/.installed-lock.json 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.installed-lock.json
fi
npx playwright test "$@"
[ $# -eq 0 ] || exit 0

node engines/play.js firefox &
firefox=$!
xvfb-run -a node engines/play.js webkit &
webkit=$!
status=0
wait "$firefox" || status=1
wait "$webkit" || status=1
exit "$status"
