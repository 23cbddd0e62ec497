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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr const char* kList = "svHeroes";               ///< the heroes' scroll list
constexpr const char* kContent = "svHeroes/goContent";  ///< its cells' parent

/// The list's hidden cell template.
std::string CellPath() { return std::string(kContent) + "/UIHeroDrillSmallItem"; }

}  // namespace

// The choice's widgets, each named once: the heroes' list with its hidden cell, the train button and the close.
const BindTable<UIHeroDrillChoice>& UIHeroDrillChoice::Bindings() {
    static const BindTable<UIHeroDrillChoice> table = [] {
        using U = UIHeroDrillChoice;
        return BindTable<U>{
            Bind::Object(kContent, &U::_goContent),
            Bind::Part(CellPath(), &U::_drillItem),
            Bind::Button("btnDrill", &U::_btnDrill, &U::OnClickDrill),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the cells stand in a grid in a list that clips and scrolls them (up to a hundred
// heroes), the cell template saved hidden.
const LayoutHintTable& UIHeroDrillChoice::LayoutHints() {
    static const LayoutHintTable hints = {
        eng::WidgetRow{kList, eng::WidgetKind::Svf, {}},
        eng::WidgetRow{kContent, eng::WidgetKind::Go, {}, {"GridLayoutGroup"}},
        HiddenHint(CellPath()),
    };
    return hints;
}

void UIHeroDrillChoice::RegisterClass() {
    UIHeroDrillSmallItem::RegisterClass();
    RegisterBoundWithHints<UIHeroDrillChoice, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
    for (const HeroMgr::HeroPtr& hero : heroes_.First(heroes)) {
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
