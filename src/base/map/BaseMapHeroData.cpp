// The hero record: placement around its building.
#include "base/map/BaseMapHeroData.h"

#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/BehaviourTreeActions.h"
#include "net/records/HeroRecords.gen.h"

namespace wendle {

void BaseMapHeroData::Update() {
    if (_behaviourTree) {
        (void)_behaviourTree->Update();
    }
}

void BaseMapHeroData::Dispose() {
    if (_behaviourTree) {
        _behaviourTree->Dispose();
    }
    _behaviourTree.reset();
}

void BaseMapHeroData::CreatePatrolBehaviour(bool active) {
    // The building id is read at this moment, and a hero without a record gets a tree for building
    // 0. Id and Hero must therefore be filled in before the call.
    _behaviourTree = WalkerTrees::Patrol(Id, Hero ? Hero->build_id : 0, active);
}

// A countdown of exactly 1 still counts as reviving, while 0 does not.
bool BaseMapHeroData::Reviving() const { return Hero && Hero->relive_cd() >= 1; }

void BaseMapHeroData::RestPosition(bool randomPosition) {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map || !Hero) {
        return;
    }
    // Building and entity world both come from the same map pointer, so the position is worked out
    // and applied on one map. An unknown building leaves the hero where it stands.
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
