// What every fuzz target defines: the fuzzer's entry function, and the seeds of its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Runs the target on one input; returns 0 (libFuzzer's contract). A broken property aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace wendle::fuzz {

/// The target's seed inputs by file name, made from our own encoders; the replay program writes
/// them into the corpus folder with --write-seeds.
std::vector<std::pair<std::string, std::vector<uint8_t>>> Seeds();

/// Stops the run when a property the target checks does not hold.
[[noreturn]] void Broken(const char* what);

}  // namespace wendle::fuzz
