// The creep visuals: the batch road and the show of one creep.
#include "worldmap/view/SlgEnemyVisualManager.h"

#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/view/SlgEnemyController.h"

namespace wendle {

// Keeps the creep objects in step with the creep store. The changed-creep event brings a batch of
// cells to the shared batch step; the show of one cell looks up its record, gets an object through
// `ShowAt`, lets the object's controller draw the record, then fills the head label. The
// subscription captures this manager, so `Uninitialize` has to end it before the manager goes.
void SlgEnemyVisualManager::Initialize() {
    CEventManager::RegEventHandler<CEvent::OnEnemyDataChanged>(
        this, [this](const EventSender& s, const CEvent::OnEnemyDataChanged& e) { HandleEnemyDataChanged(s, e); });
}

void SlgEnemyVisualManager::Uninitialize() { CEventManager::UnregEventHandler(this); }

void SlgEnemyVisualManager::HandleEnemyDataChanged(const EventSender&, const CEvent::OnEnemyDataChanged& e) {
    // A null list runs as an empty batch rather than being skipped.
    RunGridBatch(e.changedEnemys ? *e.changedEnemys : std::vector<eng::Vector2Int>{}, /*oneTest=*/true);
}

void SlgEnemyVisualManager::UpdateCityVisual(eng::Vector2Int basePos) {
    const std::shared_ptr<SlgEnemyInfo> info = SlgEnemyInfoManager::Instance()->GetSlgEnemyInfo(basePos);
    if (!info) {
        return;
    }
    (void)ShowAt(basePos, /*reactivate=*/true, [&](eng::SceneObject& obj) { (void)UpdateEnemyView(obj, info); });
    FillUISlgHead(basePos, info);
}

SlgEnemyController* SlgEnemyVisualManager::UpdateEnemyView(eng::SceneObject& resourceObj,
                                                           const std::shared_ptr<SlgEnemyInfo>& resourceInfo) {
    // The object becomes active even when it carries no controller; the caller then gets null.
    resourceObj.SetActive(true);
    auto* controller = resourceObj.GetComponent<SlgEnemyController>();
    if (controller) {
        controller->Initialize(resourceInfo);
    }
    return controller;
}

}  // namespace wendle
