# make run        install what is missing, build and start Solvane
# make test       the same set-up, then build with warnings as errors and run every test
# make test-asan  the tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# make screenshots  renders every window to docs/screenshots/ (and dark/) without a screen

JOBS ?= $(shell nproc)
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

.PHONY: run test test-asan deps build screenshots clean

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

clean:
	rm -rf build build-test build-asan
