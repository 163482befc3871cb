# The two commands of a new user: `make play` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test deps build release asan bench golden fuzz format clean

deps:
	@./tools/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: release
	./build/release/app/fps play $(ARGS)

test: build
	ctest --preset dev

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: release
	./build/release/bench/fps_bench

# The seeded golden runs give the pinned hashes and the same reports in every build present
# (dev, release, asan).
golden: release
	./tools/golden-check

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	ctest --test-dir build/fuzz --output-on-failure

format:
	find engine platform game app tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf build
