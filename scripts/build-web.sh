#!/usr/bin/env bash
# `make web`: the browser build in build/web/. The libraries come from scripts/build-web-deps.sh (built
# once per machine, then reused), the generated resources from the desktop build's asset generator,
# the page around the game from src/app/web/make_app.py.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=web-env.sh
. scripts/web-env.sh
jobs="${JOBS:-$(nproc)}"

deps="$(JOBS="$jobs" bash scripts/build-web-deps.sh)"
cmake --preset default >/dev/null
cmake --build --preset default --target pupcare_res_files -j "$jobs"
cmake --preset web -DPUPCARE_WEB_DEPS="$deps" >/dev/null
cmake --build --preset web -j "$jobs"
res=build/default/res
/usr/bin/python3 src/app/web/make_app.py --dir build/web --icons "$res/icons/web" \
  --home "$res/images/layer/MainLayer/bg/spr_main_Bg.png"
