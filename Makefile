# Front door: builds with CMake into build/; the tests also build the
# compiler with AddressSanitizer and UBSan into build-san/ and run there too.
BUILD ?= build
SANBUILD ?= build-san
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all build build-san deps test test-san demo clean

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

demo: deps build
	@bash scripts/demo $(BUILD)

clean:
	rm -rf $(BUILD) $(SANBUILD)

# Installs the compiler, the driver and the print-helper library under
# PREFIX (bin/ and lib/).
.PHONY: install
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
