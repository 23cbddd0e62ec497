// The system-city visuals: the batch road and the show of one system city.
#include "worldmap/view/SlgSystemCityVisuaManger.h"

#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/view/SlgSystemCityController.h"

namespace wendle {

void SlgSystemCityVisuaManger::Initialize() {
    CEventManager::RegEventHandler<CEvent::OnSystemCityDataChanged>(
        this,
        [this](const EventSender& s, const CEvent::OnSystemCityDataChanged& e) { HandleSystemCityDataChanged(s, e); });
}

// Removes by owner, which ends the handler holding this manager's pointer.
void SlgSystemCityVisuaManger::Uninitialize() { CEventManager::UnregEventHandler(this); }

void SlgSystemCityVisuaManger::HandleSystemCityDataChanged(const EventSender&,
                                                           const CEvent::OnSystemCityDataChanged& e) {
    // Without the single test, a city both outside the zone and unlisted comes twice among the
    // removals; RunGridBatch looks in its tables before each give-back, so the second pass does
    // nothing.
    RunGridBatch(e.changedCities ? *e.changedCities : std::vector<eng::Vector2Int>{}, /*oneTest=*/false);
}

void SlgSystemCityVisuaManger::UpdateCityVisual(eng::Vector2Int basePos) {
    // The record is not tested here, so a listed cell takes an object and a label even when its
    // record is empty.
    const SystemCityInfo info = SlgCityInfoManager::Instance()->GetSystemCityInfo(basePos);
    (void)ShowAt(basePos, /*reactivate=*/false, [&](eng::SceneObject& obj) {
        if (auto* controller = obj.GetComponent<SlgSystemCityController>()) {
            controller->Initialize(info);
        }
    });
    // Runs last because a new city's label is registered inside ShowAt.
    FillUISlgHead(basePos, info);
}

}  // namespace wendle
