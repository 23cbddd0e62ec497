// Reading the sea map's island layout asset from its bytes.
#include "battle/seamap/SeaLayout.h"

#include <sstream>
#include <string>
#include <vector>

#include "battle/seamap/SeaDefine.h"
#include "engine/core/Result.h"
#include "engine/json/RecordMapper.h"

namespace wendle {
namespace {

// The map indexes its tables by `gridType`, puts a part under an earlier island of its layer and anchors a
// player marker some entries further; each of these read past an array on a bad entry, so a layout with
// one is refused whole instead of building a map with holes.
eng::Status CheckList(const char* name, const std::vector<GridData>& list, bool anchors) {
    int32_t topLevel = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const GridData& e = list[i];
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        if (!SeaDefine::IsIslandType(e.gridType)) {
            return eng::Fail(where + ": gridType " + std::to_string(e.gridType) + " is not an island type");
        }
        if (e.ParentIndex >= topLevel) {
            return eng::Fail(where + ": ParentIndex " + std::to_string(e.ParentIndex) + " past the " +
                             std::to_string(topLevel) + " islands of its layer");
        }
        if (anchors && e.childrenIndex >= 1 && static_cast<size_t>(e.childrenIndex) >= list.size() - i) {
            return eng::Fail(where + ": childrenIndex " + std::to_string(e.childrenIndex) + " past the list");
        }
        if (e.ParentIndex < 0) {
            ++topLevel;
        }
    }
    return eng::Status::Ok();
}

std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

eng::Status CheckSize(float v, float most) {
    // Not-a-number fails every comparison, so the test is written to let only a good size pass.
    if (!(v >= 0 && v <= most)) {
        return eng::Fail("SeaSize " + Number(v) + " outside 0.." + Number(most));
    }
    return eng::Status::Ok();
}

}  // namespace

eng::Result<AutoCreateSaveData> ReadSeaLayout(std::string_view bytes, const SeaLayoutSettings& settings) {
    AutoCreateSaveData data;
    auto read = eng::json::FromJson(bytes, data);
    if (!read) {
        return eng::Fail("sea layout unreadable: " + read.error());
    }
    if (read->warningCount > 0) {
        return eng::Fail("sea layout unreadable: " +
                         (read->warnings.empty() ? std::string("a member of the wrong form") : read->warnings[0]));
    }
    for (float v : {data.SeaSize.x, data.SeaSize.y}) {
        if (eng::Status s = CheckSize(v, settings.maxSeaSize); !s) {
            return eng::Fail("sea layout refused: " + s.error());
        }
    }
    const struct {
        const char* name;
        const std::vector<GridData>& list;
        bool anchors;
    } lists[] = {
        {"static_unit", data.static_unit, false},
        {"active_unit", data.active_unit, true},
        {"AI_unit", data.AI_unit, false},
        {"search_unit", data.search_unit, false},
    };
    for (const auto& l : lists) {
        if (eng::Status s = CheckList(l.name, l.list, l.anchors); !s) {
            return eng::Fail("sea layout refused: " + s.error());
        }
    }
    return data;
}

}  // namespace wendle
