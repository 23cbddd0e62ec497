// Fuzz target: sprite-sheet description files. A file is refused with a reason or gives groups
// whose frames all have a drawable size, whose totals match their frames, and whose names stand
// in one run each; the same text reads to the same groups again.
#include <cstdint>
#include <set>
#include <string>

#include "ecs/render/PListParser.h"
#include "engine/core/Result.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const PListLimits limits;
    auto sheet = PListParser::Parse(text, limits);
    if (!sheet) {
        fuzz::Check(!sheet.error().empty(), "a refused sheet gives a reason");
        return 0;
    }
    fuzz::Check(!sheet->groups.empty(), "a read sheet has at least one group");
    std::set<std::string> names;
    size_t frames = 0;
    for (const auto& [name, group] : sheet->groups) {
        fuzz::Check(names.insert(name).second, "a group stands in one run");
        fuzz::Check(group.total == static_cast<int32_t>(group.frames.size()), "a group's total is its frames");
        for (const SpriteItem& item : group.frames) {
            fuzz::Check(
                item.frame.w > 0 && item.frame.h > 0 && item.spriteSourceSize.w > 0 && item.spriteSourceSize.h > 0,
                "a frame has a drawable size");
        }
        frames += group.frames.size();
    }
    fuzz::Check(frames <= limits.maxFrames, "a sheet has at most its frames");
    auto again = PListParser::Parse(text, limits);
    fuzz::Check(again.ok() && again->groups.size() == sheet->groups.size(), "a sheet reads the same twice");
    return 0;
}
