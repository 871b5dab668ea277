# make            builds arboles, campos and colas into build/bin/
# make run        builds and starts colas (P=arboles or P=campos for the others)
# make test       builds and runs every test, plain and under the sanitizers
# make check      the quick loop: rebuilds and runs the unit and platform
#                 tests of the plain build only
# make bench      builds and runs the benchmarks, which print figures
# make soak       a million random events into each of colas, campos and arboles,
#                 under the sanitizers (SOAK_EVENTOS=n for another length,
#                 SOAK_SEMILLA=s to start elsewhere)
# make install    installs the programs and their manual pages under PREFIX
#                 (/usr/local), within DESTDIR when it is given
# make package    builds the Debian package into build/
# make format     lays out the C++ sources as .clang-format says
# make web        builds the three programs for the browser into
#                 build-web/site/ (static files; see the README)
P ?= colas
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
# Tests spend much of their time waiting on terminals and timers, so twice
# as many run at once as there are cores.
TEST_JOBS ?= $(shell expr 2 \* $(JOBS))
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
QUICK_TARGETS = unit_arboles unit_campos unit_colas platform_tests

.PHONY: all run test check bench soak install package format deps configure build build-asan clean web

all: build

# make test and make web also need the web build's packages; the variable
# reaches the prerequisites' deps step.
deps:
	@scripts/deps.sh $(DEPS)

build: configure
	@cmake --build build -j $(JOBS)

configure: deps
	@cmake -S . -B build $(CMAKE_FLAGS) >/dev/null

build-asan: deps
	@cmake -S . -B build-asan $(CMAKE_FLAGS) -DSANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

run: build
	@./build/bin/$(P)

# The plain build and its tests, the fuzz targets' smoke runs among them,
# then the sanitizer build and its tests.
test web: DEPS = web
test: configure
	@cmake --build build -j $(JOBS) --target all fuzz
	@cd build && ctest --output-on-failure -j $(TEST_JOBS)
	@$(MAKE) --no-print-directory build-asan
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --output-on-failure -j $(TEST_JOBS)

check: configure
	@cmake --build build -j $(JOBS) --target $(QUICK_TARGETS)
	@cd build && ctest --output-on-failure -j $(TEST_JOBS) -L quick

# The web site's figures too, once make web and the browser tests' npm
# install (make test) have run.
bench: build
	@for b in build/bin/bench_*; do [ -x "$$b" ] && { "$$b"; echo; }; done; true
	@if [ -f build-web/site/colas.wasm ] && [ -d build/web-node/node_modules ]; then \
	    NODE_PATH=$(CURDIR)/build/web-node/node_modules WEB_SITIO=$(CURDIR)/build-web/site \
	        node bench/web.cjs; \
	else echo "web figures: none (make web, and make test for puppeteer-core, first)"; fi

soak: build-asan
	@for p in colas campos arboles; do \
	    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 build-asan/bin/unit_$$p \
	        --gtest_also_run_disabled_tests --gtest_filter='Soak.DISABLED_*' || exit 1; \
	done

install: build
	@DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

package: build
	@scripts/deps.sh package
	@cd build && cpack

format:
	@scripts/deps.sh format
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

web: configure
	@JOBS=$(JOBS) scripts/web.sh

clean:
	rm -rf build build-asan build-web
