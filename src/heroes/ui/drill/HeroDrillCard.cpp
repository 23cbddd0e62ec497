// The hero card the training stop and the slot details share.
#include "heroes/ui/drill/HeroDrillCard.h"

#include <algorithm>

#include "config/tables/JCHeroLevelBreak.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

constexpr int64_t kBreakLevel = 200;     ///< where the break-through levels start
constexpr int32_t kLevelBreakGroup = 1;  ///< the hero level break rows

}  // namespace

std::shared_ptr<CJsonHeroesShareLevel> HeroDrillCard::SlotRecord(CGameUI& dialog, std::string_view error) {
    HeroMgr& heroes = *HeroMgr::Instance();
    std::shared_ptr<CJsonHeroesShareLevel> record = heroes.GetDrillFromSlot(heroes.ClickingSlot());
    if (!record) {
        DebugLogger::LogError(std::string(error));
        dialog.Close();
    }
    return record;
}

void HeroDrillCard::ClearStars(std::vector<eng::Ref<eng::SceneObject>>& stars) {
    for (const eng::Ref<eng::SceneObject>& star : stars) {
        if (star) {
            eng::Destroy(star.get());
        }
    }
    stars.clear();
}

std::string HeroDrillCard::ShowHero(UIHeroBagItemData& bag, HeroData* hero, eng::Image* icon, eng::Image* type,
                                    const eng::Image* star, eng::SceneObject* starParent,
                                    std::vector<eng::Ref<eng::SceneObject>>& stars) {
    ImageRefHelperExt::SetSpriteDynamic(icon, bag.GetIconName(), bag.GetIconPath());
    if (!hero) {
        return {};
    }
    const std::string& typeIcon = hero->TypeIcon();
    widget_show::SetShown(type, !typeIcon.empty());
    if (!typeIcon.empty()) {
        ImageRefHelperExt::SetSpriteDynamic(type, typeIcon, std::string(HeroData::TypeIconRoot));
    }
    // Every star shows, the break stars too: the training views have no cap at the normal stars. A star past the
    // highest a hero can reach comes from a bad record and gets no picture: it would make a copy per unit.
    if (star) {
        eng::Transform* parent = starParent ? &starParent->transform() : nullptr;
        const int32_t shown = std::clamp(hero->Star(), 0, hero->StarMaxBreak());
        for (int32_t i = 0; i < shown; ++i) {
            eng::SceneObject* copy = eng::Instantiate(star->GameObject(), parent);
            widget_show::SetShown(copy, true);
            stars.emplace_back(copy);
        }
    }
    if (hero->Level() > kBreakLevel) {
        if (const auto row = HeroMgr::Instance()->GetBreakConfigFromLevel(hero->Level(), kLevelBreakGroup)) {
            return row->BreakName();
        }
    }
    return hero->GetLevelText(true);
}

}  // namespace wendle
