// Starts folded on every showing; its arrow turns to (0, 0, −90) unfolded and (0, 0, 0) folded.
#include "worldmap/ui/reports/UISLGBattleLogKillHeroCom.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogKill.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroItem.h"

namespace wendle {
namespace {

using battle_log_section_util::RectOf;

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogKillHeroCom>("UISLGBattleLogKillHeroCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogKillHeroCom::InitBase() {
    UILink* link = GetComponent<UILink>();
    _uiLink = link;
    if (!link) {
        return;
    }
    _goTemp = link->Get("goHeroTemp");
    _goContent = RectOf(link->Get("goContent"));
    _goShowState = RectOf(link->Get("imgState"));
    widget_show::SetShown(_goTemp.get(), false);
    link->AddClickEvent("btnDesc", [this] { OnClickDesc(); });
    link->AddClickEvent("btnShow", [this] { OnClickShow(); });
}

void UISLGBattleLogKillHeroCom::Show(std::shared_ptr<SlgReportKillData> showData) {
    _showData = std::move(showData);
    _isShowHero = false;
    SetShowState();
}

void UISLGBattleLogKillHeroCom::SetShowState() {
    if (eng::RectTransform* arrow = _goShowState.get()) {
        arrow->SetLocalEulerAngles({0, 0, _isShowHero ? -90.0f : 0.0f});
    }
    InitHeroList(_isShowHero && _showData ? _showData->HeroCount() : 0);
    UISLGBattleLogKill::RebuildLayout();
}

void UISLGBattleLogKillHeroCom::InitHeroList(int32_t showCount) {
    for (const auto& row : _listItem) {
        widget_show::SetShown(row.get(), false);
    }
    eng::SceneObject* temp = _goTemp.get();
    eng::RectTransform* parent = _goContent.get();
    const auto shown = static_cast<int32_t>(heroes_.Take(static_cast<size_t>(std::max(showCount, 0))));
    for (int32_t r = 0; r < shown && _showData; ++r) {
        if (static_cast<size_t>(r) >= _listItem.size()) {
            eng::SceneObject* copy = temp && parent ? eng::Instantiate(*temp, parent) : nullptr;
            _listItem.emplace_back(copy ? copy->GetComponent<UISLGBattleLogKillHeroItem>() : nullptr);
        }
        if (UISLGBattleLogKillHeroItem* row = _listItem[static_cast<size_t>(r)].get()) {
            row->GameObject().SetActive(true);
            row->Show(_showData->GetHeroSkillData(r, true), _showData->GetHeroSkillData(r, false));
        }
    }
    if (parent) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    }
}

void UISLGBattleLogKillHeroCom::OnClickShow() {
    _isShowHero = !_isShowHero;
    SetShowState();
}

void UISLGBattleLogKillHeroCom::OnClickDesc() {
    if (CUIManager* ui = CUIManager::Current()) {
        CommonTextDialogData data(Localization::GetText("ui_slg_log_41"), Localization::GetText("ui_slg_log_42"));
        ui->OpenUI<UICommonTextDialog>(std::make_shared<UIContex>(std::any(std::move(data))), true);
    }
}

}  // namespace wendle
