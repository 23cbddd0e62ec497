// The hero record: placement around its building.
#include "base/map/BaseMapHeroData.h"

#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "net/records/HeroRecords.gen.h"

namespace wendle {

void BaseMapHeroData::Update() {
    // The patrol tree comes with the walker behaviour; none runs yet.
}

void BaseMapHeroData::Dispose() { _behaviourTree.reset(); }

void BaseMapHeroData::RestPosition(bool randomPosition) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map || !Hero) {
        return;
    }
    std::shared_ptr<BaseMapBuildData> building = map->GetMapBuildData(Hero->build_id);
    if (!building) {
        return;
    }
    const eng::Vector2 position =
        randomPosition ? MapBuildModel::GetRandomAroundPosition(*building) : building->ClickRectCenter();
    if (BaseMapWorld* world = map->MapWorld()) {
        world->SetHeroPosition(Id, position, true);
    }
}

}  // namespace wendle
