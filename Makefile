# Set-up on a fresh Debian machine:
#   make run    installs what is missing, builds and starts the program
#   make test   installs what is missing, builds and runs every test
#   make test SANITIZE=1   the same with AddressSanitizer and UBSan (build-san)
SANITIZE    ?=
ifeq ($(SANITIZE),1)
BUILD       ?= build-san
BUILD_TYPE  ?= RelWithDebInfo
CMAKE_FLAGS += -DORDALIS_SANITIZE=ON
else
BUILD       ?= build
endif
BUILD_TYPE  ?= Release
ORDALIS_HOME ?= $(HOME)/Ordalis/Schuldaten
JOBS        ?= $(shell nproc)
SUDO        := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# Everything the build, the program and the tests call. The external
# programs are also listed in tests/support/ExternalTools.cpp, and the test
# setup/tst_tools checks both lists against each other. fonts-dejavu-core
# gives fontconfig a proportional face for "sans-serif" (with
# fonts-liberation alone it is Liberation Mono); fonts-liberation supplies
# the metric twin of Arial; xdg-utils opens the manual (xdg-open);
# qt6-base-private-dev lets a test queue input as the window system does;
# libsqlite3-dev gives the connections the comparison of codes (Db::einrichten).
DEBS := cmake ninja-build g++ ccache pkg-config \
        qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6sql6-sqlite libsqlite3-dev libgl-dev \
        qt6-translations-l10n fonts-dejavu-core fonts-liberation \
        libbenchmark-dev poppler-utils sqlcipher xdg-utils

.PHONY: deps configure build run test bench clean

deps:
	@missing=""; \
	for p in $(DEBS); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The manual goes into the program's folder, where "Hilfe" looks for it.
run: build
	mkdir -p "$(ORDALIS_HOME)"
	cmp -s $(BUILD)/src/WP-Ordalis.pdf "$(ORDALIS_HOME)/WP-Ordalis.pdf" || cp $(BUILD)/src/WP-Ordalis.pdf "$(ORDALIS_HOME)/"
	ORDALIS_HOME="$(ORDALIS_HOME)" $(BUILD)/src/Ordalis

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORDALIS_BENCH=ON
	cmake --build $(BUILD)-bench -j $(JOBS) --target benchmarks
	@set -e; for b in $(BUILD)-bench/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$(basename $$b)"; QT_QPA_PLATFORM=offscreen "$$b"; fi; \
	done

clean:
	rm -rf $(BUILD) $(BUILD)-bench build-san
