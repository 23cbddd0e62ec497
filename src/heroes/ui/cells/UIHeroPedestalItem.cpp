// The hero pedestal list's cell: tint, grey-out and the tutorial hook of its click.
#include "heroes/ui/cells/UIHeroPedestalItem.h"

#include "engine/core/GlobalState.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/UIHeroBagItemData.h"

namespace wendle {
namespace {

/// The statics every pedestal item shares.
struct PedestalShared {
    UIHeroPedestalItem::Click clickAction;  ///< `ClickAction`
    int64_t showBuilding = 0;               ///< `ShowBuilding`
};

// One instance serves all cells. The action is read at the click, so a new one reaches cells
// already filled; the building is read during the fill, so a change shows only after the next
// fill.
PedestalShared& Shared() { return eng::Global<PedestalShared>(); }

void RegisterFields(eng::UiTypeTable& table) {
    using T = UIHeroPedestalItem;
    table.Register<T>("UIHeroPedestalItem",
                      {eng::fields::MemberComponentRef<UIHeroBagItem, &T::_showItem>("_showItem", "UIHeroBagItem")});
}

}  // namespace

void UIHeroPedestalItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

UIHeroPedestalItem::Click& UIHeroPedestalItem::ClickAction() { return Shared().clickAction; }

int64_t& UIHeroPedestalItem::ShowBuilding() { return Shared().showBuilding; }

void UIHeroPedestalItem::SetFillParam(const AnyRef& param, int32_t) {
    std::shared_ptr<UIHeroBagItemData> record = param.Shared<UIHeroBagItemData>();
    if (!record) {
        return;
    }
    _showData = std::move(record);
    const std::shared_ptr<HeroData> hero = _showData->GetHeroData();
    const int64_t building = hero ? hero->BuildingID() : 0;
    // A record without hero data counts as building 0 and so as standing nowhere.
    _isBattle = building > 0;
    const bool selected = building == ShowBuilding();
    // The record and _isBattle are set before this check, so the getters answer even when the
    // layout has no cell.
    if (!_showItem) {
        return;
    }
    _showItem->SetClickCallBack([this] { OnClick(); });
    // Show ends by clearing grey-out and tint, so SetSelect and SetGray have to follow it.
    _showItem->Show(_showData);
    _showItem->SetSelect(selected);
    // With pedestal 5 shown, a hero in building 5 is tinted and one in building 7 is greyed. The
    // tinted hero and heroes in no building are greyed only if CheckHeroCanBattle refuses them.
    if (_isBattle && !selected) {
        _showItem->SetGray(true);
    } else {
        _showItem->SetGray(hero && !HeroMgr::Instance()->CheckHeroCanBattle(*hero));
    }
}

void UIHeroPedestalItem::OnClick() {
    GuideMgr* guide = GuideMgr::Instance();
    if (guide && guide->GuideHeroBaseIndex() == kHeroBaseGuideStep) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{});
    }
    // A copy, because the action may lead to the shared static being cleared or replaced while it
    // runs.
    const Click action = ClickAction();
    if (action) {
        action(_showData);
    }
}

}  // namespace wendle
