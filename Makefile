# Ringfort: the two commands a newcomer needs are `make play` and `make test`.
JOBS ?= $(shell nproc)
# Paths inside the tree are hashed relative to it, so a fresh clone reuses earlier compilations.
export CCACHE_BASEDIR := $(CURDIR)
ARGS ?=
RELEASE_BIN := build/release/bin
DEV_BIN := build/dev/bin

.PHONY: deps release dev play test sim bench bench-server server clean

deps:
	@bash tools/deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

play: release
	$(RELEASE_BIN)/ringfort $(ARGS)

test: dev
	ctest --preset dev -j $(JOBS)

sim: release
	$(RELEASE_BIN)/ringfort sim $(ARGS)

server: release
	$(RELEASE_BIN)/ringfort-server $(ARGS)

bench: release
	@for b in $(RELEASE_BIN)/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b" $(ARGS); done

bench-server: release
	$(RELEASE_BIN)/server-load $(ARGS)

clean:
	rm -rf build
