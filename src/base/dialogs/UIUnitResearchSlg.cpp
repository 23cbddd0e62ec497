// The world-map page of the research dialog.
#include "base/dialogs/UIUnitResearchSlg.h"

#include <algorithm>

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UIUnitResearchItemSlg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "worldmap/research/SlgAcademyData.h"
#include "worldmap/research/SlgAcademyMgr.h"

namespace wendle {
namespace {

// Shows one building's world-map unlocks in a recycling scroll list and keeps it current while the
// page is active. RefreshContent stores the building, and RefreshContent_ fetches that building's
// unlocks from the manager, sorts them and fills the list. OnEnable ties the same rebuild to the
// end of a world-map research update and to a sent alliance help, and OnDisable unties both.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIUnitResearchSlg;
    using eng::fields::MemberComponentRef;
    table.Register<T>("UIUnitResearchSlg",
                      {MemberComponentRef<ScrollViewFiller, &T::svf>("svf", "ScrollViewFiller"),
                       MemberComponentRef<UIUnitResearchItemSlg, &T::goItem>("goItem", "UIUnitResearchItemSlg")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIUnitResearchSlg::OnEnable() {
    CEventManager::RegEventHandler<CEvent::SlgAcademyUpdateEnd>(
        this, [this](const EventSender&, const CEvent::SlgAcademyUpdateEnd&) { RefreshContent_(true); });
    CEventManager::RegEventHandler<CEvent::AllianceHelp>(this,
                                                         [this](const EventSender&, const CEvent::AllianceHelp& e) {
                                                             if (e.type == CEvent::AllianceHelp::eType::Send) {
                                                                 RefreshContent_(true);
                                                             }
                                                         });
}

void UIUnitResearchSlg::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIUnitResearchSlg::RefreshContent(const std::shared_ptr<BuildingData>& data) {
    buildingData = data;
    RefreshContent_(true);
}

void UIUnitResearchSlg::RefreshContent_(bool bTop) {
    // Without a building there is no model id to ask for, so the rows and the count stay as they
    // are.
    if (!buildingData) {
        return;
    }
    ++refreshes_;
    dataList = SlgAcademyMgr::Instance()->GetAcademyDatas(buildingData->ModelID());
    // Every entry renews its sort value before the sort, because the comparison only reads it.
    for (const auto& entry : dataList) {
        entry->UpdateSortValue();
    }
    // Smaller values come first, and equal ones keep the manager's order: A, B, C with values 2,
    // 1, 2 become B, A, C.
    std::stable_sort(dataList.begin(), dataList.end(),
                     [](const auto& a, const auto& b) { return a->SortValue() < b->SortValue(); });
    ScrollViewFiller* list = svf.get();
    if (!list) {
        return;
    }
    if (bTop && list->ScrollView) {
        // In a vertical scroll view, position 1 is the top and 0 the bottom.
        list->ScrollView->SetVerticalNormalizedPosition(1);
    }
    list->SetTemplate(goItem ? &goItem->GameObject() : nullptr);
    list->SetItemsParams(ScrollItemList(dataList));
    list->RefreshItems(false);
}

}  // namespace wendle
