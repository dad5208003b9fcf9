# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test run bench clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Every test; the benchmarks run only with `make bench`.
test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) -LE bench

# Builds the sample library, registers the data source for it and starts Lumora on it.
run: build
	./scripts/run-lumora.sh $(BUILD)

bench: build
	cd $(BUILD) && ctest -L bench -V

clean:
	rm -rf $(BUILD)
