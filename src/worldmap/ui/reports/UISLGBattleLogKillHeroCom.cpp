// The kill statistics' hero part and its rows.
#include "worldmap/ui/reports/UISLGBattleLogKillHeroCom.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogKill.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroInfoItem.h"

namespace wendle {
namespace {

void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using R = UISLGBattleLogKillHeroItem;
    table.Register<R>("UISLGBattleLogKillHeroItem",
                      {MemberComponentRef<UISLGBattleLogKillHeroInfoItem, &R::_selfHero>(
                           "_selfHero", "UISLGBattleLogKillHeroInfoItem"),
                       MemberComponentRef<UISLGBattleLogKillHeroInfoItem, &R::_targetHero>(
                           "_targetHero", "UISLGBattleLogKillHeroInfoItem"),
                       MemberComponentRef<eng::RectTransform, &R::_infoContent>("_infoContent", "RectTransform")});
    table.Register<UISLGBattleLogKillHeroCom>("UISLGBattleLogKillHeroCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

eng::RectTransform* RectOf(eng::SceneObject* o) {
    return o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr;
}

}  // namespace

void UISLGBattleLogKillHeroItem::Show(std::shared_ptr<ReportHeroKillData> self,
                                      std::shared_ptr<ReportHeroKillData> target) {
    if (UISLGBattleLogKillHeroInfoItem* card = _selfHero.get()) {
        card->Show(std::move(self));
    }
    if (UISLGBattleLogKillHeroInfoItem* card = _targetHero.get()) {
        card->Show(std::move(target));
    }
    if (eng::RectTransform* content = _infoContent.get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
}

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
    for (int32_t r = 0; r < showCount && _showData; ++r) {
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
