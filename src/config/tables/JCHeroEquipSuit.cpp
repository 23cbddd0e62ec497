// The suit row's lottery ids, suit skill and texts.
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "config/tables/TableReads.h"
#include "engine/core/Log.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {

// Reads the suit row's optional extra data. The lottery ids are parsed from comma-separated text
// and kept in lottery_, so once it holds an id later calls return it without parsing; the result
// is a reference to that member. The skill id and texts are worked out at each call, and without
// extra data the skill id reads 0 and the name and icons read empty.
const std::vector<int32_t>& JCHeroEquipSuitData::lottery() {
    if (!extraData || !lottery_.empty()) {
        return lottery_;
    }
    const std::string& text = extraData->lottery;
    if (text.empty()) {
        return lottery_;
    }
    size_t skipped = 0;
    size_t start = 0;
    while (true) {
        // For "12,x,7" the pieces are "12", "x" and "7": ids 12 and 7 are kept and skipped becomes
        // 1.
        const size_t comma = text.find(',', start);
        const std::string_view piece =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // This id hides the row's id inside the loop; the warning after the loop prints the row's.
        int32_t id = 0;
        if (tables::TryInt(piece, id)) {
            lottery_.push_back(id);
        } else {
            ++skipped;
        }
        // The last piece has no comma after it, so the end is tested after the piece is read;
        // testing earlier would drop the last id.
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (skipped > 0) {
        eng::Logger::Write(eng::LogType::Warning, "equip_suit row " + std::to_string(id) + ": extraData.lottery has " +
                                                      std::to_string(skipped) +
                                                      " piece(s) that are no integer, skipped");
    }
    return lottery_;
}

int32_t JCHeroEquipSuitData::skillid() const {
    return extraData ? tables::IntOrZero(extraData->skillid, JCHeroEquipSuit::kConfigKey, id, "extraData.skillid") : 0;
}

std::string JCHeroEquipSuitData::name() const {
    return extraData ? LocalizationBridge::GetText(extraData->name, true) : std::string();
}

std::string JCHeroEquipSuitData::typename_() const {
    if (!extraData || extraData->typename_.empty()) {
        return "todo 添加套装类型";
    }
    return LocalizationBridge::GetText(extraData->typename_, true);
}

std::string JCHeroEquipSuitData::icon() const { return extraData ? extraData->icon : std::string(); }
std::string JCHeroEquipSuitData::bigicon() const { return extraData ? extraData->bigicon : std::string(); }

}  // namespace wendle
