# make run        install what is missing, build and start Solvane
# make test       the same set-up, then build with warnings as errors and run every test
# make test-asan  the tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# make screenshots  renders every window to docs/screenshots/ (and dark/ and one folder per
#                 language: ar/, de/, es/, fr/, it/, pt_BR/) without a screen
# make fuzz       builds the fuzz targets with clang and runs each for FUZZ_RUNS inputs
# make package    builds a Debian package of Solvane in build/
# make bench      start-up against a one-label Qt window (offscreen and on an Xvfb display),
#                 then the other benchmarks (Release build)

JOBS ?= $(shell nproc)
FUZZ_RUNS ?= 500000
FUZZ_TARGETS = readingfile sunsign
FUZZ_START_readingfile = tests/data/readings
FUZZ_START_sunsign = fuzz/corpus/sunsign
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

.PHONY: run test test-asan fuzz deps build screenshots package bench clean

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
		-DSOLVANE_DEBIAN_BUILDFLAGS=ON
	cmake --build build -j $(JOBS)

run: build
	./build/src/solvane

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSOLVANE_WERROR=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && $(CTEST)

test-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSOLVANE_WERROR=ON -DSOLVANE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && $(CTEST)

# New inputs the fuzzer finds go to build-fuzz/corpus; the starting inputs stay as they are. The
# reading-file fuzzer starts from the reference reading files the tests read too.
fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DSOLVANE_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build build-fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	$(foreach target,$(FUZZ_TARGETS), \
		mkdir -p build-fuzz/corpus/$(target) && \
		build-fuzz/fuzz/fuzz_$(target) -runs=$(FUZZ_RUNS) -artifact_prefix=build-fuzz/ \
			build-fuzz/corpus/$(target) $(FUZZ_START_$(target)) || exit 1;)

screenshots: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSOLVANE_WERROR=ON
	cmake --build build-test -j $(JOBS) --target solvane_screenshots
	QT_QPA_PLATFORM=offscreen ./build-test/tools/screenshots/solvane_screenshots docs/screenshots

package: build
	cmake --build build --target package

# xvfb-run picks a free display number for the start-up benchmark and stops its server after.
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS) --target bench_startup bench_core bench_windows bench_report \
		bench_handover
	xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
		./build-bench/bench/startup/bench_startup
	./build-bench/bench/bench_core
	QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_windows
	QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_report
	QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_handover

clean:
	rm -rf build build-test build-asan build-fuzz build-bench
