// Fuzz target: the sea map's island layout asset. Any bytes read as a layout or as a refusal without
// failing; a layout that reads holds only island types of the tables, parts under islands placed before
// them, anchors inside the player list and a sea within the bound, and it is written out as a text that
// reads back to the very same layout.
#include "battle/seamap/SeaLayout.h"

#include <cstdint>
#include <string>
#include <vector>

#include "battle/seamap/SeaDefine.h"
#include "engine/core/Result.h"
#include "engine/json/RecordMapper.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

void CheckList(const AutoCreateSaveData& layout, const std::vector<GridData>& list, bool anchors) {
    int32_t topLevel = 0;
    for (const GridData& e : list) {
        fuzz::Check(SeaDefine::IsIslandType(e.gridType), "an island type of the tables");
        fuzz::Check(e.ParentIndex < topLevel, "a part under an island placed before it");
        if (anchors && e.ParentIndex < 0) {
            fuzz::Check(layout.GetPlayerSetGrudData(e) != nullptr, "a player island's anchor inside the list");
        }
        topLevel += e.ParentIndex < 0 ? 1 : 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const SeaLayoutSettings settings;
    const eng::Result<AutoCreateSaveData> read = ReadSeaLayout(text, settings);
    if (!read) {
        fuzz::Check(!read.error().empty(), "a refusal says why");
        return 0;
    }
    const AutoCreateSaveData& layout = *read;
    for (float v : {layout.SeaSize.x, layout.SeaSize.y}) {
        fuzz::Check(v >= 0 && v <= settings.maxSeaSize, "a sea within the bound");
    }
    CheckList(layout, layout.static_unit, false);
    CheckList(layout, layout.active_unit, true);
    CheckList(layout, layout.AI_unit, false);
    CheckList(layout, layout.search_unit, false);

    const std::string written = eng::json::ToJson(layout);
    const eng::Result<AutoCreateSaveData> again = ReadSeaLayout(written, settings);
    fuzz::Check(static_cast<bool>(again), "a written layout reads again");
    fuzz::Check(eng::json::ToJson(*again) == written, "to the same layout");
    return 0;
}
