# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands are `make run` and `make test`; both install what is missing first.
# The builds are the configure presets of CMakePresets.json (dev, test, release, bench, fuzz,
# package), each in build/PRESET; `cmake --list-presets` names them.
JOBS ?= $(shell nproc)
TEST_DIR := build/test
RELEASE_DIR := build/release
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
PACKAGE_DIR := build/package
FUZZ_SECONDS ?= 60
# The run of the line-based readers on inputs past the 1 MiB line limit (default: a quarter).
FUZZ_LONG_SECONDS ?=

.PHONY: all deps run test build-test bench bench-window screenshots package fuzz format tidy clean soak

all: build-release

deps:
	@scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target brenvale larkwell

run: build-release
	scripts/run-program $(RELEASE_DIR)

build-test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)

# Formatting and clang-tidy first, so that the test summary is the last thing printed.
test: build-test
	scripts/check-format
	scripts/run-tidy $(TEST_DIR) $(JOBS)
	ctest --preset test -j $(JOBS)

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks $(BENCH_DIR)

# The window benchmark alone: brenvale at rest against a label clock (wake-ups, CPU, memory,
# start-up).
bench-window: deps
	cmake --preset bench
	cmake --build --preset bench --target brenvale clock_baseline -j $(JOBS)
	bench/ui/run-window-bench $(BENCH_DIR)

# The soak test: the windows offscreen through SOAK_EDITS scripted edits (Accept and the display
# options), files and memory compared after each, resident memory reported at start and end.
SOAK_EDITS ?= 10000
# How far resident memory may grow from the 500th edit to the last before the soak fails.
SOAK_GROWTH_KIB ?= 2048
soak: deps
	cmake --preset bench
	cmake --build --preset bench --target soak -j $(JOBS)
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
	$(PACKAGE_FLAGS) && cmake --preset package \
	    -DCMAKE_CXX_FLAGS="$$CPPFLAGS $$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$$LDFLAGS" \
	    -DCMAKE_SHARED_LINKER_FLAGS="$$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$$LDFLAGS"
	cmake --build --preset package -j $(JOBS)
	rm -f $(PACKAGE_DIR)/*.deb
	cd $(PACKAGE_DIR) && cpack
	scripts/check-package $(PACKAGE_DIR)

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_LONG_SECONDS="$(FUZZ_LONG_SECONDS)" scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

format:
	git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | xargs clang-format -i

tidy: build-test
	scripts/run-tidy $(TEST_DIR) $(JOBS)

clean:
	rm -rf build
