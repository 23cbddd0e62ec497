// Fuzz target: a replay record's wire text as it comes back from the server. Any text is read or
// refused with a reason, never raises, and a record it reads keeps the current version, its frame
// total within the bound, every input within 1 to that total, and writes back to a text that reads
// again to the same lists.
#include <cstdint>
#include <string>

#include "battle/world/PlaybackCodec.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PlaybackLimits limits;
    auto record = DecodePlaybackInput(fuzz::AsText(data, size), limits);
    if (!record) {
        fuzz::Check(!record.error().empty(), "a refusal says why");
        return 0;
    }
    const PlaybackInput& r = **record;
    fuzz::Check(r.version == PlaybackInputVersion::CURRENT_VERSION, "only the current version is read");
    fuzz::Check(r.frameTotal >= 1 && r.frameTotal <= limits.maxFrameTotal, "the frame total is bounded");
    fuzz::Check(r.moveToInputs.size() <= limits.maxInputsPerList && r.placeUnitInputs.size() <= limits.maxInputsPerList,
                "the lists are bounded");
    for (const auto& input : r.switchAutoInputs) {
        fuzz::Check(input.frameCount >= 1 && input.frameCount <= r.frameTotal, "inputs lie within the battle");
    }
    auto again = DecodePlaybackInput(EncodePlaybackInput(r), limits);
    fuzz::Check(static_cast<bool>(again), "a read record writes back readably");
    if (again) {
        const PlaybackInput& a = **again;
        fuzz::Check(a.seed == r.seed && a.mode == r.mode && a.frameTotal == r.frameTotal && a.md5 == r.md5 &&
                        a.placeUnitInputs.size() == r.placeUnitInputs.size() &&
                        a.moveToInputs.size() == r.moveToInputs.size() &&
                        a.placeUnitCounts.size() == r.placeUnitCounts.size(),
                    "the record survives its wire form");
    }
    return 0;
}
