// The player-city visuals: the batch road and the show of one city.
#include "worldmap/view/SlgCityVisualManager.h"

#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/view/SlgCityController.h"

namespace wendle {

// Keeps the shown player cities in step with their records: a city-data event goes through
// `RunGridBatch`, and `UpdateCityVisual` fills one cell's object and label.
void SlgCityVisualManager::Initialize() {
    CEventManager::RegEventHandler<CEvent::OnCityDataChanged>(
        this, [this](const EventSender& s, const CEvent::OnCityDataChanged& e) { HandleCityDataChanged(s, e); });
}

// The registered handler captures `this`, so it must be removed before the manager goes away.
void SlgCityVisualManager::Uninitialize() { CEventManager::UnregEventHandler(this); }

void SlgCityVisualManager::HandleCityDataChanged(const EventSender&, const CEvent::OnCityDataChanged& e) {
    // An event without a list runs as an empty batch.
    RunGridBatch(e.changedCities ? *e.changedCities : std::vector<eng::Vector2Int>{}, /*oneTest=*/false);
}

void SlgCityVisualManager::UpdateCityVisual(eng::Vector2Int basePos) {
    // One copy of the record feeds both the controller and the label, so they agree.
    const CityInfo info = SlgCityInfoManager::Instance()->GetCityInfo(basePos);
    (void)ShowAt(basePos, /*reactivate=*/false, [&](eng::SceneObject& obj) {
        if (auto* controller = obj.GetComponent<SlgCityController>()) {
            controller->Initialize(info);
        }
    });
    FillUISlgHead(basePos, info);
}

}  // namespace wendle
