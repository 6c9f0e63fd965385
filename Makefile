# Ringfort: the two commands a newcomer needs are `make play` and `make test`.
JOBS ?= $(shell nproc)
# Paths inside the tree are hashed relative to it, so a fresh clone reuses earlier compilations.
export CCACHE_BASEDIR := $(CURDIR)
ARGS ?=
RELEASE_BIN := build/release/bin
DEV_BIN := build/dev/bin

.PHONY: deps release release-game dev play test sim bench bench-server server fuzz format clean

deps:
	@bash tools/deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The programs alone, without the tests and benchmarks: what playing, simulating and serving need.
release-game: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target ringfort ringfort-server

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

play: release-game
	$(RELEASE_BIN)/ringfort $(ARGS)

# Includes run downward through the layers (see game/README.md); checked before the long build.
check-layers:
	@bash tools/check-layers.sh

test: check-layers dev
	ctest --preset dev -j $(JOBS)

sim: release-game
	$(RELEASE_BIN)/ringfort sim $(ARGS)

server: release-game
	$(RELEASE_BIN)/ringfort-server $(ARGS)

bench: release
	@for b in $(RELEASE_BIN)/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b" $(ARGS); done

bench-server: release-game
	$(RELEASE_BIN)/server-load $(ARGS)

# libFuzzer targets built with clang in build/fuzz, each run for FUZZ_SECONDS (FUZZ_PARALLEL at once).
FUZZ_SECONDS ?= 30
FUZZ_PARALLEL ?= 1
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	bash tests/fuzz/run.sh build/fuzz/bin $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

# Every C++ source of the project in the one style of .clang-format.
format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
