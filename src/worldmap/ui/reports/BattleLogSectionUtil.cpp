// The report screens' shared helpers that need the hero table and the sprites.
#include "worldmap/ui/reports/BattleLogSectionUtil.h"

#include <algorithm>

#include "config/JCManager.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle::battle_log_section_util {

// Fills the widgets of a report's hero card and builds text keys that carry an id. The portrait
// goes through the item type, whose lookup yields sprite name and path, while the class badge
// stays untouched when the hero table, the row or its icon is missing. The functions keep no state
// of their own, so the star list that grows between calls belongs to the caller.
void ShowHeroPortrait(eng::Image* icon, eng::Image* classBadge, eng::Text* levelText, int32_t heroType, int32_t level,
                      const char* typeRoot) {
    const auto item = static_cast<int32_t>(EType::TYPE_ITEM);
    ImageRefHelperExt::SetSpriteDynamic(icon, Util::GetPaintNameFromType(item, heroType),
                                        Util::GetPathRootFromType(item, heroType));
    if (const auto heroes = JCManager::Instance()->GetConfig<JCSlgHero>()) {
        if (const JCSlgHeroData* row = heroes->GetCfg(heroType)) {
            if (const std::string* badge = const_cast<JCSlgHeroData*>(row)->TypeIcon()) {
                ImageRefHelperExt::SetSpriteDynamic(classBadge, *badge, typeRoot);
            }
        }
    }
    widget_show::SetText(levelText, "Lv." + std::to_string(std::clamp(level, 1, 200)));
}

void ShowHeroStars(eng::SceneObject* first, std::vector<eng::Ref<eng::SceneObject>>& stars, int32_t shown) {
    // The template is itself the first star, so with 3 shown and an empty list only two copies are
    // made.
    if (first && stars.empty()) {
        stars.emplace_back(first);
    }
    for (int32_t i = static_cast<int32_t>(stars.size()); first && i < shown; ++i) {
        stars.emplace_back(eng::Instantiate(*first, first->transform().parent()));
    }
    // Surplus stars are hidden, not destroyed, so a later call with a higher count reuses them.
    for (size_t i = 0; i < stars.size(); ++i) {
        widget_show::SetShown(stars[i].get(), static_cast<int32_t>(i) < shown);
    }
}

std::string WithId(const char* format, int32_t id) {
    std::string key = format;
    // The format must contain "{0}": without it find returns npos and replace throws
    // std::out_of_range. Just the first occurrence is replaced.
    key.replace(key.find("{0}"), 3, std::to_string(id));
    return key;
}

}  // namespace wendle::battle_log_section_util
