# Front door for people: `make run` plays the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
# Paths below the clone are hashed relative to it, so every clone shares the compiler cache.
export CCACHE_BASEDIR ?= $(CURDIR)

.PHONY: deps build run test asan-test bench web format format-check clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	./build/default/pupcare $(ARGS)

test: build
	ctest --preset default -j $(JOBS)

asan-test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The browser build in build/web/ (README: "In a browser").
web: deps
	@JOBS=$(JOBS) bash scripts/build-web.sh

bench: build
	@for b in build/default/bench/*_bench; do echo "== $$b"; $$b; done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf build
