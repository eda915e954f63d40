# The two commands a player or a developer needs: `make run` and `make test`. Both install what
# is missing first. `make bench`, `make fuzz` and `make screens` are for developers.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
BENCH_BUILD ?= build-release
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# ASan and LeakSanitizer cannot follow Qt's and fontconfig's intentional process-lifetime
# allocations; leaks are not errors there, every other report is.
SAN_ENV = ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: run test deps build bench fuzz fuzz-short screens sanitize format format-check clean

deps:
	@tools/install_deps.sh

# The benchmarks are built with everything else (not run), so a change that breaks one fails `make test`.
$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOCKETSHEET_BENCH=ON

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The window needs a display; without one, say how to run the app instead of letting Qt abort.
run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
		echo "make run opens the app in a window, and this machine has no display."; \
		echo "Run it headless instead:   $(BUILD)/app/pocketsheet --headless --script FILE"; \
		echo "or on Qt's offscreen platform: QT_QPA_PLATFORM=offscreen $(BUILD)/app/pocketsheet --script FILE"; \
		echo "($(BUILD)/app/pocketsheet --help lists the options; docs/scripted-runs.md the script lines)"; \
		exit 1; \
	fi
	$(BUILD)/app/pocketsheet

# The format check, the sanitizer run and a short fuzzing run of each reader (a few seconds
# each) come first, so the output ends with the summary of the main test run.
test: build
	@tools/check_format.sh
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=4
	$(MAKE) --no-print-directory sanitize
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Formats every C++ source with the repository's .clang-format; `make test` fails on one that is not.
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	@tools/check_format.sh

sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPOCKETSHEET_SANITIZE=ON -DPOCKETSHEET_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen $(SAN_ENV) ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DPOCKETSHEET_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $$(find $(BENCH_BUILD)/bench -maxdepth 3 -type f -perm -u+x -name '*_bench'); do \
		echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPOCKETSHEET_FUZZ=ON -DPOCKETSHEET_GUI=OFF -DPOCKETSHEET_TESTS=OFF -DPOCKETSHEET_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target character_file_fuzz roster_file_fuzz settings_file_fuzz \
		play_state_fuzz import_check_fuzz ledger_file_fuzz
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/roster_corpus $(FUZZ_BUILD)/settings_corpus \
		$(FUZZ_BUILD)/play_state_corpus $(FUZZ_BUILD)/import_corpus $(FUZZ_BUILD)/ledger_corpus
	$(FUZZ_BUILD)/fuzz/storage/character_file_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
		$(FUZZ_BUILD)/corpus fuzz/seeds
	$(FUZZ_BUILD)/fuzz/storage/roster_file_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
		$(FUZZ_BUILD)/roster_corpus fuzz/roster_seeds
	$(FUZZ_BUILD)/fuzz/storage/settings_file_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=256 \
		$(FUZZ_BUILD)/settings_corpus fuzz/settings_seeds
	$(FUZZ_BUILD)/fuzz/storage/play_state_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
		$(FUZZ_BUILD)/play_state_corpus fuzz/play_state_seeds
	$(FUZZ_BUILD)/fuzz/storage/import_check_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
		$(FUZZ_BUILD)/import_corpus fuzz/seeds
	$(FUZZ_BUILD)/fuzz/storage/ledger_file_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
		$(FUZZ_BUILD)/ledger_corpus fuzz/ledger_seeds

screens: build
	tools/make_screens.sh $(BUILD)/app/pocketsheet docs/screens

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
