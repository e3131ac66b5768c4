# make run        install what is missing, build and start Solvane
# make test       the same set-up, then build with warnings as errors and run every test
# make test-asan  the tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# make screenshots  renders every window to docs/screenshots/ without a screen
# make bench      start-up against a one-label Qt window, then the other benchmarks (Release build)

JOBS ?= $(shell nproc)
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

.PHONY: run test test-asan deps build screenshots bench clean

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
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

screenshots: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSOLVANE_WERROR=ON
	cmake --build build-test -j $(JOBS) --target solvane_screenshots
	QT_QPA_PLATFORM=offscreen ./build-test/tools/screenshots/solvane_screenshots docs/screenshots

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS) --target bench_startup bench_core bench_windows bench_report
	./build-bench/bench/startup/bench_startup
	./build-bench/bench/bench_core
	QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_windows
	QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_report

clean:
	rm -rf build build-test build-asan build-bench
