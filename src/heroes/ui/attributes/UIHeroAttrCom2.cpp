// The compact attribute block.
#include "heroes/ui/attributes/UIHeroAttrCom2.h"

#include "config/tables/JCHero.gen.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/ui/attributes/HeroAttrText.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"

namespace wendle {
namespace {

// Links the six attribute rows to their layout fields; ShowAttr then gives each row a kind, a
// formatted value and a star entry from the hero's configuration. The score row goes through
// SetScore, which needs only a number and can therefore be updated without a hero.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroAttrCom2;
    table.Register<T>("UIHeroAttrCom2", {MemberComponentRef<UIHeroAttrItem, &T::dps>("dps", "UIHeroAttrItem"),
                                         MemberComponentRef<UIHeroAttrItem, &T::damage>("damage", "UIHeroAttrItem"),
                                         MemberComponentRef<UIHeroAttrItem, &T::hp>("hp", "UIHeroAttrItem"),
                                         MemberComponentRef<UIHeroAttrItem, &T::range>("range", "UIHeroAttrItem"),
                                         MemberComponentRef<UIHeroAttrItem, &T::speed>("speed", "UIHeroAttrItem"),
                                         MemberComponentRef<UIHeroAttrItem, &T::score>("score", "UIHeroAttrItem")});
}

// A row that is not set in the layout is skipped, so a block may carry fewer rows.
void Row(UIHeroAttrItem* row, EHeroAttrType type, const std::string& value, const JCHeroData& cfg,
         const char* starsKey) {
    if (row) {
        row->SetShowContent(type, value, cfg.GetExtraStr(starsKey));
    }
}

}  // namespace

void UIHeroAttrCom2::RegisterClass() {
    // The item type comes first, since the fields registered next refer to it.
    UIHeroAttrItem::RegisterClass();
    eng::UiTypeTable::Ship(&RegisterFields);
}

void UIHeroAttrCom2::ShowAttr(const std::shared_ptr<HeroData>& hero) {
    // The star entries come from the local configuration, so without it nothing changes, not even
    // the score row.
    if (!hero || !hero->LocalCfg()) {
        return;
    }
    const JCHeroData& cfg = *hero->LocalCfg();
    using namespace hero_attr_text;
    Row(dps.get(), EHeroAttrType::DPS, Whole(hero->Dps()), cfg, "attrstar1");
    Row(damage.get(), EHeroAttrType::Damage, Whole(hero->Damage()), cfg, "attrstar2");
    Row(hp.get(), EHeroAttrType::HP, Whole(hero->Health()), cfg, "attrstar3");
    Row(range.get(), EHeroAttrType::AttackRange, Whole(hero->AttackRank()), cfg, "attrstar4");
    Row(speed.get(), EHeroAttrType::Speed, General(hero->Spend()), cfg, "attrstar5");
    SetScore(hero->Score());
}

void UIHeroAttrCom2::SetScore(int64_t value) {
    if (score) {
        // The score has no star entry in the configuration, so 0 is passed in its place.
        score->SetShowContent(EHeroAttrType::Score, hero_attr_text::Whole(value), 0);
    }
}

}  // namespace wendle
