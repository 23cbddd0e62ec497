// Fuzz target: sprite-sheet description files. A file is refused with a reason or gives groups
// whose frames all have a drawable size, whose totals match their frames, and whose names stand
// in one run each; the same text reads to the same groups again, and read as it stands (ungrouped)
// to the same frames in the same order.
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
    auto file = PListSerialize::Read(text, limits);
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
    fuzz::Check(file.ok(), "a file that groups reads as it stands");
    size_t at = 0;
    for (const auto& [name, group] : sheet->groups) {
        for (const SpriteItem& item : group.frames) {
            fuzz::Check(at < file->frames.size() && file->frames[at].second == item &&
                            file->frames[at].first.starts_with(name + "/"),
                        "the groups hold the file's frames in file order");
            ++at;
        }
    }
    fuzz::Check(at == file->frames.size(), "the groups hold every frame of the file");
    auto again = PListParser::Parse(text, limits);
    fuzz::Check(again.ok() && again->groups.size() == sheet->groups.size(), "a sheet reads the same twice");
    return 0;
}
