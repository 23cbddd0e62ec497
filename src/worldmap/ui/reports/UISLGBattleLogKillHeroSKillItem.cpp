// One skill of a hero card with its trigger count; its button opens the skill's description. The class keeps the
// design's spelling (sic).
#include "worldmap/ui/reports/UISLGBattleLogKillHeroSKillItem.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/JCManager.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"

namespace wendle {
namespace {

// Shows one skill's icon and trigger count and opens a popup for it when clicked. Awake wires the
// click, Show looks up the configuration row and keeps it in _jcSlgSkill, and OnClickSkill builds
// its texts from that row. A skill without a row still shows its count, but its click does
// nothing.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using S = UISLGBattleLogKillHeroSKillItem;
    table.Register<S>("UISLGBattleLogKillHeroSKillItem",
                      {MemberComponentRef<eng::Image, &S::_imgSkill>("_imgSkill", "Image"),
                       MemberComponentRef<eng::Text, &S::_txtTriggerNum>("_txtTriggerNum", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogKillHeroSKillItem::Awake() {
    // Uses the button already on the skill image and adds one only when there is none; without an
    // image the cell has no click handler.
    eng::Button* button = _imgSkill ? _imgSkill->GetComponent<eng::Button>() : nullptr;
    if (!button && _imgSkill) {
        button = _imgSkill->GameObject().AddComponent<eng::Button>();
    }
    if (button) {
        // Clearing first leaves OnClickSkill as the single listener, so one click opens one popup.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UISLGBattleLogKillHeroSKillItem::OnClickSkill));
    }
}

void UISLGBattleLogKillHeroSKillItem::Show(const ReportHeroTriggerData& data) {
    const auto table = JCManager::Instance()->GetConfig<JCSlgSkill>();
    // Only a pointer to the table's row is kept, so the row must outlive its use here. Assigning
    // null for an unknown skill also stops a reused cell from opening the previous skill's popup.
    _jcSlgSkill = table ? table->GetSkillCfg(data.skill) : nullptr;
    if (_jcSlgSkill) {
        // A row without extraData yields an empty icon name instead of a null dereference.
        const std::string icon = _jcSlgSkill->extraData ? _jcSlgSkill->extraData->icon : std::string();
        ImageRefHelperExt::SetSpriteDynamic(_imgSkill.get(), icon, kSkillRoot);
    }
    widget_show::SetText(_txtTriggerNum.get(), std::to_string(data.triggerNum));
}

void UISLGBattleLogKillHeroSKillItem::OnClickSkill() {
    if (!_jcSlgSkill) {
        return;
    }
    // The name comes first and the description second, both keyed by the same id, and the popup is
    // placed at this cell's position.
    UIPopItemData name;
    name.title = Localization::GetText(battle_log_section_util::WithId("skill_{0}_name", _jcSlgSkill->id));
    UIPopItemData desc;
    desc.title = Localization::GetText(battle_log_section_util::WithId("skill_{0}_desc", _jcSlgSkill->id));
    UIPopItem::Show(transform().position(), std::vector<UIPopItemData>{name, desc});
}

}  // namespace wendle
