// One team in full.
#include "worldmap/ui/warroom/UISlgTeamInfo.h"

#include <any>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle {

void UISlgTeamInfo::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> widgets{{"btnClose", K::Btn, {}},
                                        {"txtSoilderNum", K::Txt, {}},
                                        {"txtNull", K::Txt, {}},
                                        {"goHeroGrid", K::Go, {}},
                                        {"goSoldierList", K::Go, {}}};
    for (size_t i = 1; i <= kHeroItems; ++i) {
        widgets.push_back({"goHeroGrid/UIHeroItem" + std::to_string(i), K::Registered, "UIHeroItem"});
    }
    for (eng::WidgetRow& w : UISlgSoliderItem::Widgets("goSoldierList/UISlgSoliderItem")) {
        widgets.push_back(std::move(w));
    }
    DialogRegistry::Register<UISlgTeamInfo, CGameUI>(kResKey, true, std::move(widgets));
}

void UISlgTeamInfo::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtSoilderNum = link->Get<eng::Text>("txtSoilderNum");
    _goHeroGrid = link->Get("goHeroGrid");
    uISlgSoliderItem_ = link->Get<UISlgSoliderItem>("UISlgSoliderItem");
    _txtNull = link->Get("txtNull");
    soldiers_.SetTemplate(uISlgSoliderItem_.get());
    if (eng::SceneObject* grid = _goHeroGrid.get()) {
        for (size_t i = 0; i < grid->ChildCount(); ++i) {
            _heroItems.emplace_back(grid->GetChild(i)->GetComponent<UIHeroItem>());
        }
    }
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UISlgTeamInfo::OnUIEnable() {
    CGameUI::OnUIEnable();
    SetInfo();
}

void UISlgTeamInfo::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgTeamInfo::SetInfo() {
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    const std::any& ctx = uicontext->customContex;
    if (const auto* shared = std::any_cast<std::shared_ptr<SoldierTeamData>>(&ctx); shared && *shared) {
        _soldierTeamData = *shared;
    } else if (const auto* team = std::any_cast<SoldierTeamData>(&ctx)) {
        _soldierTeamData = std::make_shared<SoldierTeamData>(*team);
    } else {
        eng::Logger::Write(eng::LogType::Error, "UISlgTeamInfo: the context is not a team; nothing shown");
        return;
    }
    if (_txtSoilderNum) {
        _txtSoilderNum->SetText(Localization::GetText("slg_march_text_19") + ":" +
                                std::to_string(GetTotalSoldierNum(*_soldierTeamData)));
    }
    SetHeroInfo();
    SetSoldierInfo();
}

void UISlgTeamInfo::SetHeroInfo() {
    const auto* heroes = _soldierTeamData ? &_soldierTeamData->heroes : nullptr;
    warroom::SetShown(_txtNull.get(), heroes && heroes->empty());
    for (size_t i = 0; i < _heroItems.size(); ++i) {
        UIHeroItem* item = _heroItems[i].get();
        if (!item) {
            continue;
        }
        const bool shown = heroes && i < heroes->size() && (*heroes)[i];
        item->GameObject().SetActive(shown);
        if (shown) {
            item->SetData((*heroes)[i], false);
        }
    }
}

void UISlgTeamInfo::SetSoldierInfo() { soldiers_.Rebuild(_soldierTeamData.get()); }

void UISlgTeamInfo::OnClickClose() { Dispose(); }

}  // namespace wendle
