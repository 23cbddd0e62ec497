// One hero of one side; its widgets are set in the row's layout. Without a hero it hides its name, level, stars,
// portrait and skill caption.
#include "worldmap/ui/reports/UISLGBattleLogKillHeroInfoItem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroSKillItem.h"

namespace wendle {
namespace {

// Fills one hero card from a kill record. Show switches the caption, name, level and portrait on
// or off, stores the record in _heroInfo, then runs SetHeroIcon, which ends in SetHeroStar, and
// InitSkillList. Those three read _heroInfo without testing it, so a record must have been stored
// before they are called. Stars and skill cells live in member pools that later showings reuse.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using H = UISLGBattleLogKillHeroInfoItem;
    table.Register<H>("UISLGBattleLogKillHeroInfoItem",
                      {MemberComponentRef<eng::Text, &H::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Image, &H::_imgHeroIcon>("_imgHeroIcon", "Image"),
                       MemberComponentRef<eng::Image, &H::_imgHeroType>("_imgHeroType", "Image"),
                       MemberObjectRef<&H::_goHeroStar>("_goHeroStar"),
                       MemberComponentRef<eng::Text, &H::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<UICommonBreakLv, &H::_comBreakStar>("_comBreakStar", "UICommonBreakLv"),
                       MemberObjectRef<&H::_goTxtTrigger>("_goTxtTrigger"), MemberObjectRef<&H::_goTemp>("_goTemp"),
                       MemberComponentRef<eng::RectTransform, &H::_goContent>("_goContent", "RectTransform")});
}

// The initializer runs during static initialization and hands RegisterTypes to the type table; the
// flag exists only to trigger that call and is read nowhere.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogKillHeroInfoItem::Show(std::shared_ptr<ReportHeroKillData> heroKillData) {
    const bool shown = heroKillData != nullptr;
    // The same flag drives both directions, so a card that was emptied by a null record shows
    // these widgets again with the next real one.
    widget_show::SetShown(_goTxtTrigger.get(), shown);
    widget_show::SetShown(_txtName.get(), shown);
    widget_show::SetShown(_txtLevel.get(), shown);
    widget_show::SetShown(_imgHeroIcon.get(), shown);
    // Returning here keeps the steps below from dereferencing a null record.
    if (!shown) {
        widget_show::SetShown(_goHeroStar.get(), false);
        for (const auto& star : _heroStars) {
            widget_show::SetShown(star.get(), false);
        }
        return;
    }
    _heroInfo = std::move(heroKillData);
    widget_show::SetText(_txtName.get(), _heroInfo->sourcesName);
    SetHeroIcon();
    InitSkillList();
}

void UISLGBattleLogKillHeroInfoItem::SetHeroIcon() {
    battle_log_section_util::ShowHeroPortrait(_imgHeroIcon.get(), _imgHeroType.get(), _txtLevel.get(),
                                              _heroInfo->heroType, _heroInfo->level, kTypeRoot);
    SetHeroStar();
}

void UISLGBattleLogKillHeroInfoItem::SetHeroStar() {
    // The clamp bounds the number of stars asked for: a star value of 12 gives 10 and -1 gives 0.
    // The badge below receives the unclamped value.
    battle_log_section_util::ShowHeroStars(_goHeroStar.get(), _heroStars, std::clamp(_heroInfo->star, 0, kMaxStars));
    if (UICommonBreakLv* badge = _comBreakStar.get()) {
        badge->SetLevel(_heroInfo->level, _heroInfo->star);
    }
}

void UISLGBattleLogKillHeroInfoItem::InitSkillList() {
    // Hiding the whole pool first clears leftovers: after five triggers, a record with three
    // leaves the last two cells hidden.
    for (const auto& cell : _listItem) {
        widget_show::SetShown(cell.get(), false);
    }
    eng::SceneObject* temp = _goTemp.get();
    eng::RectTransform* parent = _goContent.get();
    widget_show::SetShown(temp, false);
    const std::vector<ReportHeroTriggerData>& triggers = _heroInfo->trigger;
    // The result bounds the index into triggers, so it must not exceed the size passed in.
    const size_t shown = skills_.Take(triggers.size());
    for (size_t i = 0; i < shown; ++i) {
        if (i >= _listItem.size()) {
            eng::SceneObject* copy = temp && parent ? eng::Instantiate(*temp, parent) : nullptr;
            // A failed copy is stored as null so that cell i stays paired with trigger i; that
            // slot is then skipped.
            _listItem.emplace_back(copy ? copy->GetComponent<UISLGBattleLogKillHeroSKillItem>() : nullptr);
        }
        if (UISLGBattleLogKillHeroSKillItem* cell = _listItem[i].get()) {
            cell->GameObject().SetActive(true);
            cell->Show(triggers[i]);
        }
    }
    // Rebuilt after the loop, when the set of visible cells and their contents are final.
    if (parent) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    }
}

}  // namespace wendle
