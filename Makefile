# Front door for people: `make run` plays the game, `make test` builds and runs every test,
# `make install PREFIX=DIR` and `make package` (a .deb in build/release) make the Release build.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# Paths below the clone are hashed relative to it, so every clone shares the compiler cache.
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: deps configure build run test check-headers check-layers asan-test fuzz fuzz-replay fuzz-build storyboard bench bench-memory bench-tablet web release install package format format-check clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

# Only the program and its pictures: the tests and benchmarks wait for `make test`.
run: configure
	@test -x build/default/pupcare || echo "First build of pupcare: this takes a few minutes."
	@cmake --build --preset default -j $(JOBS) --target pupcare
	./build/default/pupcare $(ARGS)

test: build check-headers web
	ctest --preset default -j $(JOBS)
	@bash scripts/test-web.sh
	@python3 scripts/check-layers.py

# Every header of src/ compiled on its own (tests/CMakeLists.txt: check_headers).
check-headers: configure
	@cmake --build --preset default -j $(JOBS) --target check_headers

# No include in src/ runs from a lower folder to a higher one (scripts/check-layers.py).
check-layers:
	@python3 scripts/check-layers.py

asan-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The browser build in build/web/ (docs/web.md).
web: deps
	@JOBS=$(JOBS) bash scripts/build-web.sh

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

install: release
	cmake --install build/release --prefix $(PREFIX)

package: release
	@cd build/release && cpack -G DEB

# The fuzz targets (fuzz/README.md): each for FUZZ_SECONDS, FUZZ_JOBS at a time.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 2
fuzz: fuzz-build
	FUZZ_JOBS=$(FUZZ_JOBS) bash fuzz/run.sh fuzz $(FUZZ_SECONDS)

# Every input of every fuzz corpus once.
fuzz-replay: fuzz-build
	FUZZ_JOBS=$(FUZZ_JOBS) bash fuzz/run.sh replay

fuzz-build: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

# One contact sheet per language and window proportion, in build/default/storyboard/.
storyboard: build
	bash tools/storyboard/storyboard.sh build/default

# The desktop's benchmarks, then the browser's over build/web (its goals "not measured" without one).
bench: build
	@for b in build/default/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/web"; bash scripts/bench-web.sh

# Peak resident memory over three window plays of every-screen.txt under Xvfb (bench/window_memory.sh,
# about six minutes), against its goal.
bench-memory: build
	@bash bench/window_memory.sh build/default

# The browser build on a slow tablet (bench/web/tablet_bench.js, a few minutes): downloads and updates,
# start-up on a 1.6 Mbit/s line, frames at three densities and CPU speeds, Lighthouse's mobile scores
# (bench/web/lighthouse.js). It uses the browser suite's packages (tests/web/node_modules, installed by
# scripts/test-web.sh).
bench-tablet: web
	@node bench/web/tablet_bench.js

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf build
