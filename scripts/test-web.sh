#!/usr/bin/env bash
# The browser build's tests (tests/web/): Playwright from the lockfile, driving Debian's Chromium over
# build/web (made by `make web`). Playwright never downloads a browser of its own.
set -euo pipefail
cd "$(dirname "$0")/../tests/web"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
# Installed again only when the lockfile changed since.
if ! cmp -s package-lock.json node_modules/.installed-lock.json 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.installed-lock.json
fi
npx playwright test "$@"
