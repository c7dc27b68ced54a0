# For those who have make: the same steps as the quick start's ./run.sh and ./test.sh.
# `make run` builds and starts Kovi, `make test` builds and runs every test; both first install the
# Debian packages that are missing (scripts/install-deps.sh).
# The sanitizer build is the sanitize preset of CMakePresets.json (in build-asan/).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
export KOVI_BUILD_DIR := $(BUILD)
export KOVI_JOBS := $(JOBS)
export KOVI_CMAKE_FLAGS := $(CMAKE_FLAGS)

.PHONY: deps build run test test-sanitize bench clean

deps:
	./scripts/install-deps.sh

build:
	./scripts/build.sh

run:
	./run.sh

test:
	./test.sh

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake --preset sanitize $(CMAKE_FLAGS)
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench:
	./scripts/build.sh kovi_bench
	./$(BUILD)/bench/kovi_bench

clean:
	rm -rf $(BUILD) build-asan build-fuzz
