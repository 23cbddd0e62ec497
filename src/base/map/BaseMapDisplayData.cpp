// The walker records: ids, views, placement and animation state.
#include "base/map/BaseMapDisplayData.h"

#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/BehaviourTreeActions.h"
#include "config/ConfigHelper.h"
#include "engine/core/GlobalState.h"

namespace wendle {

namespace {

// The walker id counter: process state that only a full reset brings back to 1.
struct WalkerIds {
    int64_t next = 1;
};

// The world is looked up again on each call and may be null, so the callers test it before use and
// a walker without a shown map keeps its record but no entity.
BaseMapWorld* World() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->MapWorld() : nullptr;
}

}  // namespace

int64_t BaseMapDisplayData::LocalId() { return eng::Global<WalkerIds>().next++; }

void BaseMapDisplayData::Initialize(DisplayType displayType) {
    SelfType = displayType;
    Config = ConfigHelper::GetItem(static_cast<int32_t>(displayType));
    // The id has to be set before CreateView hands this record to the world, because later
    // position, animation and stop calls address the entity by Id.
    Id = LocalId();
    CreateView();
}

void BaseMapDisplayData::CreateView() {
    if (BaseMapWorld* world = World()) {
        world->CreateDisplay(this);
    }
}

void BaseMapDisplayData::Update() {
    if (_behaviourTree) {
        (void)_behaviourTree->Update();
    }
}

eng::Vector2 BaseMapDisplayData::Position() const {
    BaseMapWorld* world = World();
    return world ? world->GetDisplayPosition(Id) : eng::Vector2{};
}

void BaseMapDisplayData::SetPosition() {
    // The cell is drawn before the world is checked, so a call without a world still makes the
    // random pick and then drops it.
    const eng::Vector2 position = MapBuildModel::GetRandomEmptyPosition();
    if (BaseMapWorld* world = World()) {
        world->SetDisplayPosition(Id, position, true);
    }
}

void BaseMapDisplayData::Dispose() {
    if (_behaviourTree) {
        // SelfBehaviourTree hands out shared handles, so reset alone may not end the tree; it is
        // disposed first. A second Dispose finds no tree and does nothing.
        _behaviourTree->Dispose();
    }
    _behaviourTree.reset();
}

void MapMinerData::CreateMinerBehaviour(bool active) { _behaviourTree = WalkerTrees::Miner(Id, active); }

void MapTractorData::CreateConstructBehaviour(bool active) { _behaviourTree = WalkerTrees::Tractor(Id, active); }

void MapMinerData::SetDefaultViewState() {
    if (BaseMapWorld* world = World()) {
        world->SetDisPlayAniState(Id, UnitDroneAniType::Idle);
    }
}

void MapMinerData::StopMove() {
    if (BaseMapWorld* world = World()) {
        world->DisPlayStopMove(Id);
    }
}

}  // namespace wendle
