# Front door: builds with CMake into build/; the tests also build the
# compiler with AddressSanitizer and UBSan into build-san/ and run there too.
BUILD ?= build
SANBUILD ?= build-san
BENCHBUILD ?= build-bench
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all build build-san build-bench deps test test-san demo bench clean

all: build

deps:
	@bash scripts/install-deps

build:
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-san:
	@cmake -S . -B $(SANBUILD) -DC32_SANITIZE=ON >/dev/null
	@cmake --build $(SANBUILD) -j $(JOBS)

# Both builds and both test runs go side by side; the test fails when
# either run fails.
test: deps
	@bash scripts/test-both $(BUILD) $(SANBUILD) $(JOBS)

# The sanitizer build's tests alone.
test-san: deps build-san
	cd $(SANBUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmark (not a test): an optimised build of its own, then the
# compiler, gcc -m32 -O0 -S, tcc -c and c32 -c on generated programs of 500
# to 20,000 functions; a table on standard output, the plot in
# $(BENCHBUILD)/bench/bench.png; then the run times of bench/programs built by
# c32 (optimized and -O0), gcc -m32 -O0 and -O1 and tcc, plotted in
# $(BENCHBUILD)/bench-runtime/bench-runtime.png.
build-bench:
	@cmake -S . -B $(BENCHBUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
	@cmake --build $(BENCHBUILD) -j $(JOBS) --target compiler compiler-ext c32

bench: deps build-bench
	@bash bench/install-deps
	@/usr/bin/python3 bench/run.py $(BENCHBUILD)/compiler $(BENCHBUILD)/bench $(BENCH_ARGS)
	@/usr/bin/python3 bench/runtime.py $(BENCHBUILD)/c32 $(BENCHBUILD)/bench-runtime

demo: deps build
	@bash scripts/demo $(BUILD)

clean:
	rm -rf $(BUILD) $(SANBUILD) $(BENCHBUILD)

# Installs the compiler, the driver and the print-helper library under
# PREFIX (bin/ and lib/).
.PHONY: install
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
