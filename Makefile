# For those who have make: the same steps as the quick start's ./run.sh and ./test.sh.
# `make run` builds and starts Kovi, `make test` builds and runs every test; both first install the
# Debian packages that are missing (scripts/install-deps.sh).
BUILD ?= build
ASAN_BUILD ?= build-asan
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
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKOVI_SANITIZE=ON -DKOVI_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench:
	./scripts/build.sh kovi_bench
	./$(BUILD)/bench/kovi_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
