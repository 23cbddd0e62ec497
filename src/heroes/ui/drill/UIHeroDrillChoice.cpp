// The hero choice of a free training slot.
#include "heroes/ui/drill/UIHeroDrillChoice.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/drill/UIHeroDrillSmallItem.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

void UIHeroDrillChoice::RegisterClass() {
    UIHeroDrillSmallItem::RegisterClass();
    using K = eng::WidgetKind;
    eng::WidgetRow cell{"goContent/UIHeroDrillSmallItem", K::Registered, "UIHeroDrillSmallItem"};
    cell.inactive = true;
    DialogRegistry::Register<UIHeroDrillChoice, CGameUI>(
        kResKey, true, {{"goContent", K::Go, {}}, cell, {"btnDrill", K::Btn, {}}, {"btnClose", K::Btn, {}}});
}

void UIHeroDrillChoice::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goContent = link->Get("goContent");
    _drillItem = link->Get<UIHeroDrillSmallItem>("UIHeroDrillSmallItem");
    _btnDrill = link->Get<eng::Button>("btnDrill");
    link->AddClickEvent("btnDrill", [this] { OnClickDrill(); });
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UIHeroDrillChoice::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroTrainingSuccess>(
        [this](const EventSender&, const CEvent::HeroTrainingSuccess&) { Close(); });
    _heroID = 0;
    InitUI();
    UpdateUI();
}

void UIHeroDrillChoice::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroDrillChoice::ClearList() {
    for (const eng::Ref<UIHeroDrillSmallItem>& cell : _itemList) {
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    _itemList.clear();
}

void UIHeroDrillChoice::InitUI() {
    ClearList();
    std::vector<HeroMgr::HeroPtr> heroes = HeroMgr::Instance()->GetHeroCanDrill();
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const HeroMgr::HeroPtr& a, const HeroMgr::HeroPtr& b) { return a->Level() > b->Level(); });
    if (!_drillItem || !_goContent) {
        return;
    }
    for (const HeroMgr::HeroPtr& hero : heroes) {
        UIHeroDrillSmallItem* cell = eng::Instantiate(*_drillItem, &_goContent->transform());
        if (!cell) {
            continue;
        }
        widget_show::SetShown(cell, true);
        cell->SetConfig(std::make_shared<UIHeroBagItemData>(hero->ID(), true));
        cell->SetCallback([this](int64_t id) { OnClickItem(id); });
        _itemList.emplace_back(cell);
    }
}

void UIHeroDrillChoice::UpdateUI() {
    for (const eng::Ref<UIHeroDrillSmallItem>& cell : _itemList) {
        if (cell) {
            cell->SetSelect(_heroID);
        }
    }
    if (_btnDrill) {
        _btnDrill->SetInteractable(_heroID != 0);
    }
}

void UIHeroDrillChoice::OnClickItem(int64_t heroID) {
    _heroID = heroID;
    UpdateUI();
}

void UIHeroDrillChoice::OnClickDrill() {
    if (_heroID != 0) {
        HeroMgr::Instance()->ReqHeroTraining(_heroID);
    }
}

void UIHeroDrillChoice::OnClickClose() { Close(); }

}  // namespace wendle
