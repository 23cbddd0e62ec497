// The resource-point visuals: the batch road, the show of one point and the delayed refresh.
#include "worldmap/view/SlgResourceVisualManager.h"

#include <utility>

#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/view/SlgResourceController.h"

namespace wendle {

void SlgResourceVisualManager::Initialize() {
    // The handler captures the bare this pointer, so Uninitialize has to unregister it before the
    // manager goes away.
    CEventManager::RegEventHandler<CEvent::OnResourceDataChanged>(
        this,
        [this](const EventSender& s, const CEvent::OnResourceDataChanged& e) { HandleResourceDataChanged(s, e); });
}

void SlgResourceVisualManager::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    // A delayed refresh still waiting between cells would otherwise go on showing points after the
    // shutdown.
    StopAllRoutines();
}

void SlgResourceVisualManager::HandleResourceDataChanged(const EventSender&, const CEvent::OnResourceDataChanged& e) {
    // An event without a list counts as an empty batch: no shown point is listed, so all are given
    // back and none is shown.
    RunGridBatch(e.changedResources ? *e.changedResources : std::vector<eng::Vector2Int>{}, /*oneTest=*/true);
}

void SlgResourceVisualManager::UpdateCityVisual(eng::Vector2Int basePos) {
    const ResourceInfo info = SlgResourceInfoManager::Instance()->GetResourceInfo(basePos);
    // Leaving before ShowAt means no pooled object or label is taken; a point already shown stays
    // as it was.
    if (!info.jcsResourceData) {
        return;  // how the store marks a point it does not hold
    }
    (void)ShowAt(basePos, /*reactivate=*/true, [&](eng::SceneObject& obj) { (void)UpdateResourceView(obj, info); });
    // Comes after ShowAt, which registers the label of a new point; the lookup by cell would find
    // none before that.
    FillUISlgHead(basePos, info);
}

SlgResourceController* SlgResourceVisualManager::UpdateResourceView(eng::SceneObject& resourceObj,
                                                                    const ResourceInfo& resourceInfo) {
    resourceObj.SetActive(true);
    auto* controller = resourceObj.GetComponent<SlgResourceController>();
    if (controller) {
        controller->Initialize(resourceInfo);
    }
    return controller;
}

void SlgResourceVisualManager::UpdateResourcesWithDelay(std::vector<eng::Vector2Int> resources) {
    (void)StartRoutine(RefreshWithDelay(std::move(resources)));
}

// The list is taken by value so that the coroutine owns it across its waits, after the caller's
// vector is gone.
eng::Routine SlgResourceVisualManager::RefreshWithDelay(std::vector<eng::Vector2Int> resources) {
    for (const eng::Vector2Int cell : resources) {
        UpdateCityVisual(cell);
        // Each record is read only when its cell's turn comes, so later cells show the store as it
        // is then; 50 cells take about a second.
        co_await eng::WaitSeconds{kDelayPerCell};
    }
}

}  // namespace wendle
