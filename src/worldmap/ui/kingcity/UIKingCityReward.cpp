// The king-city rewards: the reward row, the effect lines made on first need, the package panel and the rules text.
#include "worldmap/ui/kingcity/UIKingCityReward.h"

#include <string>
#include <utility>

#include "config/JCManager.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/season/UISysCityRewardItem.h"
#include "worldmap/ui/season/UISysPkgInfo.h"

namespace wendle {
namespace {

using widget_show::SetShown;

constexpr int32_t kRewardTab = 0;
constexpr int32_t kRuleTab = 1;

/// The localized description of effect `id`; empty when the effect table has no such row.
std::string EffectDesc(int32_t id) {
    const auto table = JCManager::Instance()->GetConfig<JCSlgEffect>();
    const JCSlgEffectData* row = table ? table->GetCfg(id) : nullptr;
    return row ? Localization::GetText(row->des) : std::string();
}

}  // namespace

void UIKingCityReward::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets{{"btnClose", K::Btn, {}},
                                        {"goTabs", K::Registered, "TabButtonGroup"},
                                        {"btnFirstReward", K::Btn, {}},
                                        {"btnRule", K::Btn, {}},
                                        {"goRewardInfo", K::Go, {}},
                                        {"goRewardInfo/goItem", K::Registered, "UISysCityRewardItem"},
                                        {"goRewardInfo/goBuffs", K::Go, {}},
                                        {"goListRule", K::Go, {}},
                                        {"goListRule/txtDesc", K::Txt, {}},
                                        {"goPkgInfo", K::Registered, "UISysPkgInfo"}};
    eng::WidgetRow line{"goRewardInfo/goBuffs/txtBuff", K::Txt, {}};
    line.inactive = true;
    widgets.push_back(std::move(line));
    DialogRegistry::Register<UIKingCityReward, CGameUI>(kResKey, true, std::move(widgets));
}

void UIKingCityReward::Awake() {
    SingleInstanceUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    pkgInfo = link->Get<UISysPkgInfo>("goPkgInfo");
    SetShown(pkgInfo.get(), false);
    tabButtonGroup = link->Get<TabButtonGroup>("goTabs");
    _goItem = link->Get<UISysCityRewardItem>("goItem");
    _goRewardInfo = link->Get("goRewardInfo");
    _goListRule = link->Get("goListRule");
    _txtDesc = link->Get<eng::Text>("txtDesc");
    _btnRule = link->Get("btnRule");
    _goBuffs = link->Get("goBuffs");
    _txtBuff = link->Get("txtBuff");
    link->AddClickEvent("btnClose", [this] { Dispose(); });
    link->AddClickEvent("btnFirstReward", [this] { OnFirstRewardClick(); });
    link->AddClickEvent("btnRule", [this] { OnRuleClick(); });
}

void UIKingCityReward::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::OnClickSysRewardPkg>([this](const EventSender&, const CEvent::OnClickSysRewardPkg& e) {
        if (UISysPkgInfo* info = pkgInfo.get(); info && e.data) {
            info->SetData(*e.data, e.pkgIndex, e.firstReward, e.position);
        }
    });
    SetShown(_btnRule.get(), uicontext && uicontext->tabIndex == kRuleContextTab);
    OnFirstRewardClick();
}

void UIKingCityReward::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

int32_t UIKingCityReward::TabIndex() const { return tabButtonGroup ? tabButtonGroup->CurIndex() : -1; }

void UIKingCityReward::OnFirstRewardClick() {
    if (TabButtonGroup* tabs = tabButtonGroup.get()) {
        tabs->SetCurIndex(kRewardTab);
    }
    Refresh();
}

void UIKingCityReward::OnRuleClick() {
    if (TabButtonGroup* tabs = tabButtonGroup.get()) {
        tabs->SetCurIndex(kRuleTab);
    }
    Refresh();
}

void UIKingCityReward::Refresh() {
    const int32_t index = TabIndex();
    if (index == kRewardTab) {
        SetShown(_goRewardInfo.get(), true);
        SetShown(_goListRule.get(), false);
        RefreshRewards();
    } else if (index == kRuleTab) {
        SetShown(_goRewardInfo.get(), false);
        SetShown(_goListRule.get(), true);
        widget_show::SetText(_txtDesc.get(), Localization::GetText("slg_syscity_text_88"));
        if (eng::Text* desc = _txtDesc.get(); desc && desc->GameObject().parent()) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(
                desc->GameObject().parent()->GetComponent<eng::RectTransform>());
        }
    }
}

void UIKingCityReward::RefreshRewards() {
    const JCSlgSystemCityData* row = SLGHelpMgr::Instance()->GetSysCfg(ConfigId);
    if (!row) {
        for (const auto& line : listBuffs) {
            SetShown(line.get(), false);
        }
        return;
    }
    if (UISysCityRewardItem* item = _goItem.get()) {
        item->SetData(*row, true);
    }
    size_t i = 0;
    for (const auto& [id, value] : row->city_effect) {
        const std::string text = text::Format("{0}:{1}%", EffectDesc(id), value / 100);
        if (i == listBuffs.size()) {
            eng::SceneObject* tmpl = _txtBuff.get();
            eng::SceneObject* parent = _goBuffs.get();
            eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(*tmpl, &parent->transform()) : nullptr;
            auto* made = copy ? copy->GetComponent<eng::Text>() : nullptr;
            if (!made) {
                break;
            }
            listBuffs.emplace_back(made);
        }
        eng::Text* line = listBuffs[i].get();
        ++i;
        SetShown(line, true);
        widget_show::SetText(line, text);
    }
    for (size_t k = i; k < listBuffs.size(); ++k) {
        SetShown(listBuffs[k].get(), false);
    }
}

}  // namespace wendle
