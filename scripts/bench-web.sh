#!/usr/bin/env bash
# The browser build's benchmark (bench/web/) over build/web, with the tests' Playwright and Chromium,
# which bench/web finds through NODE_PATH.
set -euo pipefail
cd "$(dirname "$0")/.."
NODE_PATH="$PWD/tests/web/node_modules" bash scripts/test-web.sh --config ../../bench/web/playwright.config.js "$@"
