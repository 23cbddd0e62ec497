# Set-up and everyday commands. Every target first installs what is missing.
BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= 1
BUILD_TYPE   ?= RelWithDebInfo
JOBS         ?= $(shell nproc 2>/dev/null || echo 4)
RUN_ARGS     ?= --seconds 17 --random-seed 1

.PHONY: all deps configure build run test bench sanitize fuzz fuzz-replay fuzz-seeds format clean determinism

all: build

deps:
	@sh scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: | deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./$(BUILD_DIR)/wendle $(RUN_ARGS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -LE fuzz-replay

# Every fuzz target once over its corpus, in the regular build (no clang needed): seconds.
fuzz-replay: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -L fuzz-replay

# Every fuzz target for FUZZ_SECONDS under libFuzzer, FUZZ_JOBS at a time (default one after
# another; clang, installed on demand); prints each target's runs, corpus size and findings
# (scripts/run-fuzz).
fuzz:
	@sh scripts/install-deps.sh --fuzz
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDLE_FUZZ=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_DIR) --target fuzzers -j $(JOBS)
	@sh scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# Writes the seed corpus of every fuzz target again from the tests' fixtures (the inputs
# fuzzing found stay).
fuzz-seeds: build
	@./$(BUILD_DIR)/fuzz/wendle-fuzz-seeds . fuzz/corpus

# Box2D, the rigid-body benchmark's baseline, comes only with this target; the configure step
# finds it once installed.
bench: build
	@sh scripts/install-deps.sh --bench
	@cmake -S . -B $(BUILD_DIR) >/dev/null
	@cmake --build $(BUILD_DIR) --target benchmarks -j $(JOBS)
	@failed=""; missed=""; for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] || continue; echo "== $$b"; \
		"$$b"; rc=$$?; if [ $$rc -eq 2 ]; then missed="$$missed $$(basename $$b)"; \
		elif [ $$rc -ne 0 ]; then failed="$$failed $$(basename $$b)"; fi; done; \
	if [ -n "$$missed" ]; then echo "make bench: goals missed (each program's GOAL MISSED lines say which) in:$$missed"; fi; \
	if [ -n "$$failed" ]; then echo "make bench: checks failed in:$$failed"; exit 1; fi

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer (line tables, -O1): the programs
# the tests start, then one test program or fuzz replay at a time, made, run and removed once its
# tests pass (scripts/run-sanitized), so the tree stays near 10 GB; then the other tests.
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWENDLE_SANITIZE=ON >/dev/null
	@sh scripts/run-sanitized $(SANITIZE_DIR) $(JOBS)

# The battle fixtures' golden digests in gcc and clang builds at -O0 and -O2: one small build
# folder per compiler and level (build-det-<compiler>-<level>) holding only the battle and the
# physics tests, each running the fixtures' test and the rigid-body world's tests of pinned results
# (its digest, whose printed line build-det-<b>/physics-digest.txt must be the same in every build,
# and the contact counts of bodies heaped on one point). DET_BUILDS
# picks some of them; every one runs (a build that fails shows its first errors), and the target
# fails at the end naming those that failed.
DET_BUILDS ?= gcc-O0 gcc-O2 clang-O0 clang-O2
DET_TEST   ?= BattleFixtureTest.*
DET_PHYSICS_TEST ?= RigidWorldDigestTest.*:WorldTest.BodiesHeapedOnOnePoint*
# The builds of DET_BUILDS that also build the client and play the battle road twice: both
# runs, and the runs of every such build, must exit 0 and print the same (build-det-<b>/road-1.txt
# and road-2.txt: standard output, then standard error, less the lines stamped with real time,
# which also hold the local server's ports, and with the build folder's name replaced).
DET_ROADS  ?= gcc-O2 clang-O2
DET_ROAD   ?= --scenario testdata/devserver/battle-arena.json --road battle --random-seed 7
DET_ROAD_VARIES ?= ^t=
# The builds of DET_BUILDS that also compile every fuzz target's file (fuzz/*.cpp, as the replay
# programs of the `fuzzers` target) and replay each over its corpus, so code of the fuzz targets
# that one compiler refuses is found (CI: clang-O2).
DET_FUZZ   ?=
determinism: deps
	@case " $(DET_BUILDS) " in *" clang-"*) sh scripts/install-deps.sh --fuzz ;; esac
	@failed=""; first=""; digest=""; \
	road() { $$1/wendle $(DET_ROAD) >$$1/road-$$2.out 2>$$1/road-$$2.err || \
			{ echo "the road exited $$? (its output: $$1/road-$$2.out, road-$$2.err)"; return 1; }; \
		cat $$1/road-$$2.out $$1/road-$$2.err | sed -e '/$(DET_ROAD_VARIES)/d' -e "s|$$1/|build-det-*/|g" \
			>$$1/road-$$2.txt; }; \
	for b in $(DET_BUILDS); do \
		cc=$${b%-*}; level=$${b#*-}; dir=build-det-$$b; start=$$(date +%s); \
		case $$cc in gcc) c=gcc; cxx=g++ ;; clang) c=clang; cxx=clang++ ;; \
			*) echo "make determinism: no compiler '$$cc' (gcc or clang)"; exit 2 ;; esac; \
		case $$level in O0) flags=-O0 ;; O2) flags="-O2 -DNDEBUG" ;; \
			*) echo "make determinism: no level '$$level' (O0 or O2)"; exit 2 ;; esac; \
		echo "== $$dir"; \
		cmake -S . -B $$dir -G Ninja -DCMAKE_BUILD_TYPE=Determinism -DCMAKE_C_COMPILER=$$c \
			-DCMAKE_CXX_COMPILER=$$cxx "-DCMAKE_C_FLAGS_DETERMINISM=$$flags" \
			"-DCMAKE_CXX_FLAGS_DETERMINISM=$$flags" >/dev/null && \
		{ cmake --build $$dir --target test_battle test_physics -j $(JOBS) >$$dir/build.log 2>&1 || \
			{ grep -m 10 -A 6 'error:' $$dir/build.log; echo "(the whole log: $$dir/build.log)"; false; }; } && \
		$$dir/tests/test_battle --gtest_filter='$(DET_TEST)' --gtest_brief=1 && \
		{ $$dir/tests/test_physics --gtest_filter='$(DET_PHYSICS_TEST)' --gtest_brief=1 >$$dir/physics.out 2>&1 || \
			{ cat $$dir/physics.out; false; }; } && \
		grep 'rigid world digest' $$dir/physics.out >$$dir/physics-digest.txt && cat $$dir/physics-digest.txt && \
		{ [ -z "$$digest" ] || diff $$digest $$dir/physics-digest.txt; } && digest=$${digest:-$$dir/physics-digest.txt} \
			|| failed="$$failed $$b"; \
		case " $(DET_ROADS) " in *" $$b "*) \
			echo "== $$dir: the battle road twice"; \
			{ cmake --build $$dir --target wendle -j $(JOBS) >$$dir/build-wendle.log 2>&1 || \
				{ grep -m 10 -A 6 'error:' $$dir/build-wendle.log; \
					echo "(the whole log: $$dir/build-wendle.log)"; false; }; } && \
			road $$dir 1 && road $$dir 2 && diff $$dir/road-1.txt $$dir/road-2.txt && \
			grep 'trace md5' $$dir/road-1.txt && { [ -z "$$first" ] || diff $$first $$dir/road-1.txt; } && \
			first=$${first:-$$dir/road-1.txt} \
			|| failed="$$failed $$b-road" ;; esac; \
		case " $(DET_FUZZ) " in *" $$b "*) \
			echo "== $$dir: every fuzz target, built and replayed"; \
			{ cmake --build $$dir --target fuzzers -j $(JOBS) >$$dir/build-fuzzers.log 2>&1 || \
				{ grep -m 10 -A 6 'error:' $$dir/build-fuzzers.log; \
					echo "(the whole log: $$dir/build-fuzzers.log)"; false; }; } && \
			{ ctest --test-dir $$dir -L fuzz-replay -j $(JOBS) --output-on-failure >$$dir/fuzz-replay.log 2>&1 || \
				{ grep -A 100 'tests passed' $$dir/fuzz-replay.log; \
					echo "(the whole log: $$dir/fuzz-replay.log)"; false; }; } && \
			grep 'tests passed' $$dir/fuzz-replay.log \
			|| failed="$$failed $$b-fuzz" ;; esac; \
		echo "== $$dir: $$(( $$(date +%s) - start )) s"; \
	done; \
	if [ -n "$$failed" ]; then echo "make determinism: failed in:$$failed"; exit 1; fi

# Lays out every C++ file of the tree as .clang-format says (not testdata/: the generator's
# golden output is compared byte for byte).
format:
	@sh scripts/install-deps.sh --format
	@git ls-files -z '*.h' '*.cpp' ':!testdata' | xargs -0 clang-format -i --style=file

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) build-det-*
