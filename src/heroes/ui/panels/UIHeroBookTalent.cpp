// The hero book's recommended talents.
#include "heroes/ui/panels/UIHeroBookTalent.h"

#include <cstdint>

#include "config/tables/JCHero.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/panels/UIHeroTalentCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroBookTalent;
    table.Register<T>("UIHeroBookTalent", {MemberRefList<UIHeroTalentCom, &T::talents>("talents")});
}

}  // namespace

void UIHeroBookTalent::RegisterClass() {
    // The layout field refers to elements of the slot type, so that type is registered along with
    // this one and callers need just this single call.
    UIHeroTalentCom::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterFields);
}

void UIHeroBookTalent::SetShowData(const std::shared_ptr<HeroData>& hero) {
    if (!hero || !hero->LocalCfg()) {
        return;
    }
    // Both ids start at 0, which the loop below treats as no recommendation.
    int32_t ids[2] = {0, 0};
    hero->LocalCfg()->GetRecommendTalent(ids[0], ids[1]);
    // Bounded by the two ids and by the layout's list, so a layout with one slot shows the first
    // id and further slots are left untouched.
    for (size_t i = 0; i < 2 && i < talents.size(); ++i) {
        UIHeroTalentCom* slot = talents[i].get();
        if (!slot) {
            continue;
        }
        widget_show::SetShown(&slot->GameObject(), ids[i] > 0);
        // With ids {7, 0}, slot 0 is shown with talent 7 at TalentMaxLv, while slot 1 is hidden
        // and its old content is not refreshed.
        if (ids[i] > 0) {
            slot->Show(HeroMgr::Instance()->GetTalentData(ids[i], HeroMgr::TalentMaxLv), false);
        }
    }
}

}  // namespace wendle
