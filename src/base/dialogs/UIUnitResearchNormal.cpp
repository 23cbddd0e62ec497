// The normal page of the research dialog.
#include "base/dialogs/UIUnitResearchNormal.h"

#include "base/buildings/BuildingData.h"
#include "base/dialogs/UIUnitResearch.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "base/research/AcademyData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle {
namespace {

// Shows one building's unit researches in a recycling scroll list and keeps it current while the
// page is active. RefreshContent stores the building, and RefreshContent_ does the rebuild: it
// takes the sorted researches, moves the list to its top, then hands over the cell template and
// the rows. OnEnable ties that rebuild to two events and OnDisable unties them, so the two must
// stay paired. The static initialiser ships the type registration, which names the two layout
// fields.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIUnitResearchNormal;
    using eng::fields::MemberComponentRef;
    table.Register<T>("UIUnitResearchNormal",
                      {MemberComponentRef<ScrollViewFiller, &T::svf>("svf", "ScrollViewFiller"),
                       MemberComponentRef<UIUnitResearchItem, &T::goItem>("goItem", "UIUnitResearchItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIUnitResearchNormal::OnEnable() {
    CEventManager::RegEventHandler<CEvent::AcademyUpdateEnd>(
        this, [this](const EventSender&, const CEvent::AcademyUpdateEnd&) { RefreshContent_(true); });
    // Only a sent help request redraws the rows; alliance help events of other types are ignored.
    CEventManager::RegEventHandler<CEvent::AllianceHelp>(this,
                                                         [this](const EventSender&, const CEvent::AllianceHelp& e) {
                                                             if (e.type == CEvent::AllianceHelp::eType::Send) {
                                                                 RefreshContent_(true);
                                                             }
                                                         });
}

void UIUnitResearchNormal::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIUnitResearchNormal::RefreshContent(const std::shared_ptr<BuildingData>& data) {
    buildingData = data;
    RefreshContent_(true);
}

void UIUnitResearchNormal::RefreshContent_(bool bTop) {
    if (!buildingData) {
        return;
    }
    // Counts once a building is set, even if the list widget is then found missing.
    ++refreshes_;
    // The research list's own order, so both dialogs list a building's researches alike.
    dataList = UIUnitResearch::SortedResearches(*buildingData, logged_);
    ScrollViewFiller* list = svf.get();
    if (!list) {
        return;
    }
    if (bTop && list->ScrollView) {
        // Only y goes back to 0: a content scrolled to (12, 340, 0) ends at (12, 0, 0).
        if (eng::RectTransform* content = list->ScrollView->content()) {
            const eng::Vector3 p = content->LocalPosition();
            content->SetLocalPosition({p.x, 0, p.z});
        }
    }
    eng::SceneObject* cell = goItem ? &goItem->GameObject() : nullptr;
    if (cell) {
        cell->SetActive(false);  // the template itself is never a row
    }
    // The template and the rows go in before RefreshItems, which draws from them.
    list->SetTemplate(cell);
    list->SetItemsParams(ScrollItemList(dataList));
    list->RefreshItems(true);
}

}  // namespace wendle
