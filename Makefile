# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands are `make run` and `make test`; both install what is missing first.
JOBS ?= $(shell nproc)
CMAKE_GENERATOR ?= Ninja
TEST_DIR := build/test
RELEASE_DIR := build/release
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
PACKAGE_DIR := build/package
FUZZ_SECONDS ?= 60
# The run of the line-based readers on inputs past the 1 MiB line limit (default: a quarter).
FUZZ_LONG_SECONDS ?=

.PHONY: all deps run test build-test bench bench-window screenshots package fuzz fuzz-check format \
	tidy clean soak

all: build-release

deps:
	@scripts/install-deps

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target brenvale larkwell

run: build-release
	scripts/run-program $(RELEASE_DIR)

build-test: deps
	cmake -S . -B $(TEST_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	    -DLARKWELL_WERROR=ON -DLARKWELL_SANITIZE=ON -DLARKWELL_BUILD_BENCH=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

# Formatting and clang-tidy first, so that the test summary is the last thing printed.
test: build-test
	scripts/check-format
	scripts/run-tidy $(TEST_DIR) $(JOBS)
	$(MAKE) --no-print-directory fuzz-check
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	    ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	    -DLARKWELL_BUILD_BENCH=ON -DLARKWELL_BUILD_TESTS=OFF -DLARKWELL_BUILD_UI=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	scripts/run-benchmarks $(BENCH_DIR)

# The window benchmark alone: brenvale at rest against a label clock (wake-ups, CPU, memory,
# start-up).
bench-window: deps
	cmake -S . -B $(BENCH_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	    -DLARKWELL_BUILD_BENCH=ON -DLARKWELL_BUILD_TESTS=OFF -DLARKWELL_BUILD_UI=ON
	cmake --build $(BENCH_DIR) --target brenvale clock_baseline -j $(JOBS)
	bench/ui/run-window-bench $(BENCH_DIR)

# The soak test: the windows offscreen through SOAK_EDITS scripted edits (Accept and the display
# options), files and memory compared after each, resident memory reported at start and end.
SOAK_EDITS ?= 10000
# How far resident memory may grow from the 500th edit to the last before the soak fails.
SOAK_GROWTH_KIB ?= 2048
soak: deps
	cmake -S . -B $(BENCH_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	    -DLARKWELL_BUILD_BENCH=ON -DLARKWELL_BUILD_TESTS=OFF -DLARKWELL_BUILD_UI=ON
	cmake --build $(BENCH_DIR) --target soak -j $(JOBS)
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/soak/soak --edits $(SOAK_EDITS) \
	    --growth-limit-kib $(SOAK_GROWTH_KIB)

# Screenshots of the main and entry windows under a virtual display, in build/screenshots.
screenshots: build-release
	tools/screenshot build/screenshots $(RELEASE_DIR)

# The Debian packages (build/package/larkwell_VERSION_ARCH.deb and larkwell-cli_VERSION_ARCH.deb)
# from a build without the tests, installed under /usr, with Debian's hardening flags as
# dpkg-buildflags gives them (the optimisation level too: Release only adds NDEBUG); then a check
# of their contents, dependencies and hardening, and lintian.
PACKAGE_FLAGS = eval "$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
package: deps
	$(PACKAGE_FLAGS) && cmake -S . -B $(PACKAGE_DIR) -G $(CMAKE_GENERATOR) \
	    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
	    -DCMAKE_CXX_FLAGS="$$CPPFLAGS $$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$$LDFLAGS" \
	    -DCMAKE_SHARED_LINKER_FLAGS="$$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$$LDFLAGS" \
	    -DLARKWELL_BUILD_TESTS=OFF -DLARKWELL_BUILD_UI=ON -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	rm -f $(PACKAGE_DIR)/*.deb
	cd $(PACKAGE_DIR) && cpack
	scripts/check-package $(PACKAGE_DIR)

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DLARKWELL_BUILD_FUZZ=ON -DLARKWELL_BUILD_UI=OFF \
	    -DLARKWELL_BUILD_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	FUZZ_LONG_SECONDS="$(FUZZ_LONG_SECONDS)" scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# Every fuzz target built with its engine and run for a few seconds over its committed seeds (the
# long inputs too), so that no harness goes stale between runs of make fuzz. Part of make test.
FUZZ_CHECK_SECONDS ?= 3
fuzz-check: deps
	cmake -S . -B $(FUZZ_DIR) -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DLARKWELL_BUILD_FUZZ=ON -DLARKWELL_BUILD_UI=OFF \
	    -DLARKWELL_BUILD_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	FUZZ_SEEDS_ONLY=1 FUZZ_JOBS=$(JOBS) FUZZ_LONG_SECONDS=2 \
	    scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_CHECK_SECONDS)

format:
	git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | xargs clang-format -i

tidy: build-test
	scripts/run-tidy $(TEST_DIR) $(JOBS)

clean:
	rm -rf build
