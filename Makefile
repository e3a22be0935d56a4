# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands are `make run` and `make test`; both install what is missing first.
# The builds are the configure presets of CMakePresets.json (dev, test, release, bench, fuzz),
# each in build/PRESET; `cmake --list-presets` names them. The packages are built from a fresh
# folder of their own (package-build).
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

.PHONY: all deps run test build-test bench bench-window bench-ride screenshots package package-build fuzz \
	fuzz-check format tidy clean soak translations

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
	$(MAKE) --no-print-directory fuzz-check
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

# What "Ride it out" costs while the breathing circle runs: wake-ups and CPU over 20 seconds.
bench-ride: deps
	cmake --preset bench
	cmake --build --preset bench --target brenvale -j $(JOBS)
	bench/ui/run-ride-bench $(BENCH_DIR)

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

# The Debian packages (build/package/larkwell_VERSION_ARCH.deb and larkwell-cli_VERSION_ARCH.deb,
# with their debug symbols in larkwell-dbgsym_VERSION_ARCH.ddeb and larkwell-cli-dbgsym_...) from
# a build without the tests, installed under /usr, with Debian's hardening flags as
# dpkg-buildflags gives them (the optimisation level too: Release only adds NDEBUG); then a check
# of their contents, dependencies and hardening, and lintian. The same sources are built a second
# time in another folder (build/package-again), and the two sets of packages must be the same
# byte for byte: file dates come from the last commit, and dpkg-buildflags maps the source folder
# to "." in what the compiler records.
PACKAGE_FLAGS = eval "$$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
PACKAGE_AGAIN_DIR := build/package-again
# The last commit's time; a tree without its history (a source tarball) keeps a date given to it.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
# The commit, which names the build that the plugins must belong to (src/ui/CMakeLists.txt).
SOURCE_COMMIT ?= $(shell git rev-parse HEAD 2>/dev/null)
package: deps
	@[ -n "$(SOURCE_DATE_EPOCH)" ] || { echo "make package: no commit to date the files by: set SOURCE_DATE_EPOCH" >&2; exit 1; }
	$(MAKE) package-build
	rm -rf $(PACKAGE_AGAIN_DIR) && mkdir -p $(PACKAGE_AGAIN_DIR)/src
	scripts/copy-sources $(PACKAGE_AGAIN_DIR)/src
	$(MAKE) -C $(PACKAGE_AGAIN_DIR)/src package-build SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) \
	    SOURCE_COMMIT=$(SOURCE_COMMIT)
	scripts/compare-packages $(PACKAGE_DIR) $(PACKAGE_AGAIN_DIR)/src/$(PACKAGE_DIR)
	scripts/check-package $(PACKAGE_DIR)

# One build of the packages, without the second build and the checks. Always from a fresh
# folder, as a distribution builds: what a generator wrote for an earlier commit (such as the
# dates of the built-in pictures, which follow SOURCE_DATE_EPOCH) never stays behind. A compiler
# cache with a base folder would hand the compiler relative paths, which the path mapping does
# not reach.
package-build:
	rm -rf $(PACKAGE_DIR)
	unset CCACHE_BASEDIR && $(PACKAGE_FLAGS) && export SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) && \
	    cmake -S . -B $(PACKAGE_DIR) -G $(CMAKE_GENERATOR) \
	    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
	    -DCMAKE_CXX_FLAGS="$$CPPFLAGS $$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$$LDFLAGS" \
	    -DCMAKE_SHARED_LINKER_FLAGS="$$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$$LDFLAGS" \
	    -DLARKWELL_BUILD_TESTS=OFF -DLARKWELL_BUILD_UI=ON -DCMAKE_INSTALL_PREFIX=/usr \
	    -DLARKWELL_SOURCE_COMMIT="$(SOURCE_COMMIT)" && \
	cmake --build $(PACKAGE_DIR) -j $(JOBS) && \
	(cd $(PACKAGE_DIR) && cpack) && \
	scripts/repair-dbgsym $(PACKAGE_DIR)

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_LONG_SECONDS="$(FUZZ_LONG_SECONDS)" scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# Every fuzz target built with its engine and run for a few seconds over its committed seeds (the
# long inputs too), so that no harness goes stale between runs of make fuzz. Part of make test.
FUZZ_CHECK_SECONDS ?= 3
fuzz-check: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SEEDS_ONLY=1 FUZZ_JOBS=$(JOBS) FUZZ_LONG_SECONDS=2 \
	    scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_CHECK_SECONDS)

format:
	git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | xargs clang-format -i

tidy: build-test
	scripts/run-tidy $(TEST_DIR) $(JOBS)

clean:
	rm -rf build

# The translation files refreshed from the sources (new texts come in unfinished).
translations:
	scripts/update-translations
