// The reward and loss cell of the battle result screens.
#include "battle/ui/results/BattleGetResItem.h"

#include <algorithm>
#include <memory>

#include "base/units/UnitMgr.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Fills one cell with a picture and a text, for a reward, a resource with its bonus, a unit, a
// hero or a given sprite. Each InitView overload picks the sprite, works out the text and ends by
// writing both into the bound widgets, so a later call replaces what an earlier one showed. The
// break badge is the exception: only the overload for units and heroes touches it.
void RegisterType(eng::UiTypeTable& table) {
    using T = BattleGetResItem;
    table.Register<T>(
        "BattleGetResItem",
        {eng::fields::MemberComponentRef<eng::Image, &T::imageIcon>("imageIcon", "Image"),
         eng::fields::MemberComponentRef<eng::Text, &T::resCount>("resCount", "Text"),
         eng::fields::MemberComponentRef<UICommonBreakLv, &T::_imgBreak>("_imgBreak", "UICommonBreakLv")});
}

// Exists for its initialiser, which hands over RegisterType during static initialisation; nothing
// reads the value, hence the attribute.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// The bonus colour of a resource sum and of added hero experience.
constexpr const char* kGreenSum = "<color=#00FF66>{0}</color>";

}  // namespace

void BattleGetResItem::InitView(const JCItemData& itemData) {
    ImageRefHelperExt::SetSpriteFromReward(imageIcon.get(), itemData);
    SetCount(std::to_string(itemData.number));
}

void BattleGetResItem::InitView(const JCItemData& itemData, const std::vector<JCItemData>& ext) {
    ImageRefHelperExt::SetSpriteFromReward(imageIcon.get(), itemData);
    // Compares the type alone and stops at the first match: 100 with bonuses of 20 and 5 of the
    // same type shows 120, not 125.
    const auto bonus =
        std::find_if(ext.begin(), ext.end(), [&](const JCItemData& e) { return e.type == itemData.type; });
    if (bonus == ext.end()) {
        SetCount(std::to_string(itemData.number));
        return;
    }
    SetCount(text::Format(kGreenSum, itemData.number + bonus->number));
}

void BattleGetResItem::InitView(int32_t soldierType, int32_t soldierCount, bool isUnit) {
    if (isUnit) {
        const std::shared_ptr<JCUnitData> row = UnitMgr::Instance()->GetUnitConfig(soldierType);
        // Without a config row the type number itself serves as the sprite name.
        SetIcon(std::to_string(row ? row->model : soldierType), kUnitIconRoot);
        widget_show::SetShown(_imgBreak.get(), false);
        SetCount(std::to_string(soldierCount));
        return;
    }
    const std::shared_ptr<JCHeroData> row = HeroMgr::Instance()->GetHeroConfig(soldierType);
    SetIcon(std::to_string(row ? row->model : soldierType), kHeroIconRoot);
    if (UICommonBreakLv* badge = _imgBreak.get()) {
        // Level 205 passes 205 and 11 to the badge while the label reads "Lv200"; level 200 passes
        // 200 and 0 with the same label.
        badge->SetLevel(soldierCount, soldierCount > kMaxShownLevel ? 11 : 0);
    }
    SetCount("Lv" + std::to_string(std::min(soldierCount, kMaxShownLevel)));
}

void BattleGetResItem::InitView(const std::string& imgName, const std::string& root, int32_t count) {
    SetIcon(imgName, root);
    SetCount(std::to_string(count));
}

void BattleGetResItem::InitView(const std::string& imgName, const std::string& root, const std::string& content) {
    SetIcon(imgName, root);
    SetCount(content);
}

// Takes 64-bit counts, so a number above 2147483647 is written in full instead of being narrowed
// to int32_t.
void BattleGetResItem::InitView(const std::string& imgName, const std::string& root, int64_t count) {
    SetIcon(imgName, root);
    SetCount(std::to_string(count));
}

// `root` can be more than a folder: the unit and hero roots end in the start of a file name, so a
// unit with model 12 passes "12" beside a root ending in "uniticon_".
void BattleGetResItem::SetIcon(const std::string& spriteName, const std::string& root) {
    ImageRefHelperExt::SetSpriteDynamic(imageIcon.get(), spriteName, root, false, 1);
}

void BattleGetResItem::SetCount(const std::string& text) {
    // A cell without a count label is left without text.
    if (eng::Text* label = resCount.get()) {
        label->SetText(text);
    }
}

}  // namespace wendle
