# Fuzz targets: every fuzz/NAME.cpp defines the fuzzer entry function (LLVMFuzzerTestOneInput).
# The regular build links each into the replay main and runs it under ctest over its corpus
# fuzz/corpus/NAME (label fuzz-replay: `make fuzz-replay`), so no input a fuzzer once found can
# come back unnoticed, without clang. The libFuzzer build (WENDLE_FUZZ=ON, clang) makes each a
# fuzzer, fuzz_NAME, for `make fuzz` (scripts/run-fuzz).

# wendle_fuzz_targets(DEPS ...): the targets, their shared support library and the seed tool.
function(wendle_fuzz_targets)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  # The checks and scratch folder every target uses, and the records of the fuzz schema.
  add_library(wendle_fuzz_support STATIC ${CMAKE_SOURCE_DIR}/fuzz/support/FuzzSupport.cpp)
  target_include_directories(wendle_fuzz_support PUBLIC ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_libraries(wendle_fuzz_support PUBLIC ${ARG_DEPS})
  # A target that builds on the fixtures' packages finds them in the build folder. Only its own file is compiled
  # with the path: a compile naming the clone's path misses the compiler cache in every other clone.
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/fuzz/BattleWorld.cpp APPEND PROPERTY COMPILE_DEFINITIONS
               WENDLE_FUZZ_BUILD_DIR="${CMAKE_BINARY_DIR}")
  wendle_schema(wendle_fuzz_support fuzz/schema IMPORTS schema)
  if(NOT WENDLE_FUZZ)
    wendle_test_code(wendle_fuzz_support)
  endif()
  if(WENDLE_FUZZ)
    add_custom_target(fuzzers)
    foreach(src ${srcs})
      get_filename_component(stem ${src} NAME_WE)
      add_executable(fuzz_${stem} ${src})
      target_link_libraries(fuzz_${stem} PRIVATE wendle_fuzz_support)
      target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer)
      set_target_properties(fuzz_${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
      add_dependencies(fuzz_${stem} battle_config_package)
      add_dependencies(fuzzers fuzz_${stem})
    endforeach()
    return()
  endif()
  # The replay main, compiled once for every target. `fuzzers` here makes every replay program, so a tree of
  # another compiler compiles every target's file with it (`make determinism DET_FUZZ=...`).
  add_library(wendle_fuzz_replay_main OBJECT ${CMAKE_SOURCE_DIR}/fuzz/replay/ReplayMain.cpp)
  wendle_test_code(wendle_fuzz_replay_main)
  add_custom_target(fuzzers)
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    add_executable(fuzz_replay_${stem} ${src})
    target_link_libraries(fuzz_replay_${stem} PRIVATE wendle_fuzz_support wendle_fuzz_replay_main)
    wendle_test_code(fuzz_replay_${stem})
    set_target_properties(fuzz_replay_${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(fuzz_replay_${stem} battle_config_package)
    add_dependencies(fuzzers fuzz_replay_${stem})
    add_test(NAME FuzzReplay.${stem} COMMAND fuzz_replay_${stem} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${stem})
    set_tests_properties(FuzzReplay.${stem} PROPERTIES LABELS fuzz-replay TIMEOUT 300)
  endforeach()
  # The seed corpus is made from the tests' fixtures by this tool (`make fuzz-seeds`).
  add_executable(wendle-fuzz-seeds ${CMAKE_SOURCE_DIR}/fuzz/seeds/MakeSeeds.cpp)
  target_link_libraries(wendle-fuzz-seeds PRIVATE wendle_fuzz_support)
  target_include_directories(wendle-fuzz-seeds PRIVATE ${CMAKE_SOURCE_DIR}/tests)  # the tests' zip fixture
  set_target_properties(wendle-fuzz-seeds PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  # Two runs of the tool write the same bytes and keep every seed the corpus holds, so
  # `make fuzz-seeds` leaves a committed corpus as it is; the fixture tool, whose seed changes on
  # every run and which drops a seed of its corpus, shows the check can fail.
  add_test(NAME FuzzSeeds.EveryRunWritesTheSameSeedsAndKeepsTheCorpusOnes
           COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/check-fuzz-seeds $<TARGET_FILE:wendle-fuzz-seeds>
                   ${CMAKE_SOURCE_DIR}/fuzz/corpus ${CMAKE_SOURCE_DIR})
  add_test(NAME FuzzSeeds.AChangingOrDroppedSeedIsReported
           COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/check-fuzz-seeds ${CMAKE_SOURCE_DIR}/tests/scripts/fuzz-seeds/unsteady-tool
                   ${CMAKE_SOURCE_DIR}/tests/scripts/fuzz-seeds/corpus)
  set_tests_properties(FuzzSeeds.AChangingOrDroppedSeedIsReported PROPERTIES PASS_REGULAR_EXPRESSION
    "Target/seed-000: changes from one run to the next\nTarget/seed-001: no run writes it[^\n]*\ncheck-fuzz-seeds: 2 fault")
endfunction()
