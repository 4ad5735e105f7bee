# Front door: builds with CMake into build/.
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all build deps test demo clean

all: build

deps:
	@bash scripts/install-deps

build:
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

demo: deps build
	@bash scripts/demo $(BUILD)

clean:
	rm -rf $(BUILD)

# Installs the compiler, the driver and the print-helper library under
# PREFIX (bin/ and lib/).
.PHONY: install
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
