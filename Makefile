# make run        install what is missing, build and start Solvane
# make test       the same set-up, then build with warnings as errors and run every test
# make test-asan  the tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# make screenshots  renders every window to docs/screenshots/ (and dark/ and one folder per
#                 language: ar/, de/, es/, fr/, it/, pt_BR/) without a screen
# make fuzz       builds the fuzz targets with clang and runs each for FUZZ_RUNS inputs
# make package    builds a Debian package of Solvane in build/
# make bench      start-up against a one-label Qt window (offscreen and on an Xvfb display),
#                 then the other benchmarks (Release build)
# make windows    builds Qt for Windows once (cached outside the checkout), then solvane.exe and
#                 its installer in build-windows/
# make test-windows  the same, then the tests for Windows, run under Wine
# make screenshots-windows  every window of the Windows build under Wine, on an Xvfb display, to
#                 docs/screenshots/windows/

JOBS ?= $(shell nproc)
FUZZ_RUNS ?= 500000
FUZZ_TARGETS = readingfile sunsign
FUZZ_START_readingfile = tests/data/readings
FUZZ_START_sunsign = fuzz/corpus/sunsign
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

WINDOWS_HOST_TOOLS = build-windows-host
WINE_RUN = $(CURDIR)/scripts/wine-run

.PHONY: run test test-asan fuzz deps build screenshots package bench clean windows-deps \
	windows-configure windows test-windows screenshots-windows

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

windows-deps: deps
	./scripts/install-windows-deps

# The tools that draw the art at build time run here, built with this machine's Qt. Qt for
# Windows is built at low priority, once; the script prints where it lies.
windows-configure: windows-deps
	cmake -S tools/host -B $(WINDOWS_HOST_TOOLS) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WINDOWS_HOST_TOOLS) -j $(JOBS)
	qt=$$(JOBS=$(JOBS) nice -n 10 ./scripts/build-qt-windows) && \
	"$$qt/bin/qt-cmake" -S . -B build-windows -DCMAKE_BUILD_TYPE=Release -DSOLVANE_WERROR=ON \
		-DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/MinGWToolchain.cmake \
		-DSOLVANE_HOST_TOOLS=$(CURDIR)/$(WINDOWS_HOST_TOOLS) \
		-DCMAKE_CROSSCOMPILING_EMULATOR=$(WINE_RUN)

windows: windows-configure
	cmake --build build-windows -j $(JOBS) --target solvane solvane_print installer

# Every run starts from a new Wine prefix, as a new Windows user would.
test-windows: windows-configure
	cmake --build build-windows -j $(JOBS)
	cmake --build build-windows -j $(JOBS) --target installer
	rm -rf build-windows/wine
	$(WINE_RUN) --prefix-only
	cd build-windows && xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
		ctest --output-on-failure -j $(JOBS)

# On Windows' own platform plug-in, as a user sees the windows, in a Wine prefix of its own.
screenshots-windows: windows-configure
	cmake --build build-windows -j $(JOBS) --target solvane_screenshots
	rm -rf build-windows/wine-screenshots
	WINEPREFIX=$(CURDIR)/build-windows/wine-screenshots QT_QPA_PLATFORM=windows \
		xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
		$(WINE_RUN) build-windows/bin/solvane_screenshots.exe docs/screenshots/windows

clean:
	rm -rf build build-test build-asan build-fuzz build-bench build-windows build-windows-host
