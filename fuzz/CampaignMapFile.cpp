// Fuzz target: a campaign's map file, bytes from the asset packages. Any bytes either read as a list of map items
// or fail with a reason, never both; one stage's pick holds only that stage, in drawing order, and picking again
// changes nothing.
#include "battle/campaign/ui/map/CampaignMapFile.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const auto read = CampaignMapFile::Read(text);
    if (!read) {
        fuzz::Check(!read.error().empty(), "a failure says why");
        return 0;
    }
    const std::vector<MapItemData>& items = read.value();
    const int32_t stage = items.empty() ? 1 : items.front().stage;
    const std::vector<MapItemData> picked = CampaignMapFile::StageItems(items, stage);
    for (size_t i = 0; i < picked.size(); ++i) {
        fuzz::Check(picked[i].stage == stage, "only the stage asked for");
        if (i > 0) {
            const MapItemData& a = picked[i - 1];
            const MapItemData& b = picked[i];
            fuzz::Check(a.process < b.process || (a.process == b.process && a.siblingIndex <= b.siblingIndex),
                        "drawing order");
        }
    }
    const std::vector<MapItemData> again = CampaignMapFile::StageItems(picked, stage);
    fuzz::Check(again.size() == picked.size(), "a second pick keeps every item");
    for (size_t i = 0; i < again.size(); ++i) {
        fuzz::Check(again[i].name == picked[i].name && again[i].prefabPath == picked[i].prefabPath,
                    "a second pick keeps the order");
    }
    return 0;
}
