// A small home-base map for the map tests: sized like a base of a given expansion level, with
// its own grids, records and entity world, and a view entity that records what it was told.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapCommon.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/scene/SceneObject.h"

namespace wendle::test {

/// A view entity that records the calls it gets and answers what the test set.
class RecordingView final : public IUnitViewEntity {
public:
    // Index 0 leaves the default entity, which lets a test have a view without an entity; another
    // index gives an entity with that index and 1 as its second value.
    explicit RecordingView(int32_t index = 0) : entity_(index == 0 ? eng::ecs::Entity{} : eng::ecs::Entity{index, 1}) {}

    eng::ecs::Entity entity_;
    eng::Vector2 position{};
    int32_t rotation = 0;
    // Starts at -1 so that a test can tell "never told" from a real value of 0; the frame below
    // does the same.
    int32_t hp = -1;
    bool selected = false;
    bool destroyed = false;
    bool overlap = false;
    std::string state;
    int32_t frame = -1;
    bool visible = true;
    // Not changed by the view itself: a test sets the state that the code under test should read
    // from the agent.
    NavAgentStatus::State nav = NavAgentStatus::State::None;
    // Targets in the order they were asked for. MoveTo leaves the position as it was, so a test
    // that needs the unit to arrive must set the position itself.
    std::vector<eng::Vector2> moves;
    std::vector<UnitDroneAniType> drone;  // walker animations, in order
    int32_t stops = 0;
    std::vector<eng::Vector2> scales;  // every scale set, in order

    [[nodiscard]] eng::ecs::Entity GetEntity() const override { return entity_; }
    void SetPosition(eng::Vector2 p, bool) override { position = p; }
    void SetScale(eng::Vector2 s) override { scales.push_back(s); }
    void SetVisible(bool v) override { visible = v; }
    void SetState(std::string_view s) override { state = std::string(s); }
    void SetRotation(int32_t angle) override { rotation = angle; }
    // This call, like the clip speed, the layer and the two select-state calls further down,
    // leaves no trace, so a test cannot check it through this view.
    void SetAction(AnimationID::Action) override {}
    void SetMovieClipFps(float) override {}
    // Only marks the view. The factory keeps its own reference in its list, so a destroyed view
    // can still be examined.
    void Destroy() override { destroyed = true; }
    void SetLayer(CSortingLayer) override {}
    void MoveTo(eng::Vector2 p) override { moves.push_back(p); }
    void StopMove() override { ++stops; }
    // The only call that changes the selected flag; SetSelectState and SetUnSelectState do not
    // touch it.
    void SetSelected(bool s) override { selected = s; }
    void SetBuildingIsOverlap(bool o) override { overlap = o; }
    void SetFixedFrameIndex(int32_t index, int32_t) override { frame = index; }
    [[nodiscard]] eng::Vector2 GetPosition() const override { return position; }
    [[nodiscard]] int32_t GetRotation() const override { return rotation; }
    [[nodiscard]] NavAgentStatus::State GetNavAgentState() const override { return nav; }
    void SetHp(int32_t v) override { hp = v; }
    void SetSelectState() override {}
    void SetUnSelectState() override {}
    void SetDroneAni(UnitDroneAniType t) override { drone.push_back(t); }
};

/// A factory that makes recording views and logs what it was asked to make, in order.
class RecordingFactory final : public BaseMapViewFactory {
public:
    // One creation request. The flag tells which of the two create methods was called, and the
    // position is filled only for battle views; for the others it stays zero.
    struct Made {
        int64_t id;
        int32_t configId;
        bool inBattle;
        eng::Vector2 position;
    };
    std::vector<Made> made;
    // Grows in step with the list of requests, so equal indexes belong together: the third request
    // is made[2], its view is views[2], and that view's entity has index 3.
    std::vector<std::shared_ptr<RecordingView>> views;
    std::vector<std::pair<int32_t, eng::Vector2>> superTraps;
    std::map<int32_t, int32_t> groups;  // unit type -> group
    // The answer to every click, wherever it lands. While it is the default entity, a click finds
    // nothing.
    eng::ecs::Entity clicked{};
    std::vector<eng::ecs::Entity> kinds;
    // Holds the entities of the latest group move only; each move overwrites the list, and the
    // target is not kept.
    std::vector<eng::ecs::Entity> moved;

    std::shared_ptr<IUnitViewEntity> CreateUnitViewEntity(int32_t configId, std::string_view, CSortingLayer,
                                                          int64_t instanceId) override {
        made.push_back({instanceId, configId, false, {}});
        return Next();
    }
    std::shared_ptr<IUnitViewEntity> CreateBattleUnitViewEntity(int64_t instanceId, int32_t configId,
                                                                eng::Vector2 position, int32_t, std::string_view,
                                                                CSortingLayer) override {
        made.push_back({instanceId, configId, true, position});
        auto v = Next();
        // A battle view starts at its spawn position without a SetPosition call, so the position
        // reads back correctly at once.
        v->position = position;
        return v;
    }
    void CreateSuperTrap(int32_t type, int32_t, eng::Vector2 position) override {
        superTraps.emplace_back(type, position);
    }
    eng::ecs::Entity FindClickUnit(eng::Vector2) override { return clicked; }
    // Replaces what the caller had in the list instead of adding to it.
    void FindKindsUnit(eng::ecs::Entity, std::vector<eng::ecs::Entity>& results) override { results = kinds; }
    void MoveTo(const std::vector<eng::ecs::Entity>& entities, eng::Vector2) override { moved = entities; }
    int32_t UnitGroup(int32_t type) override {
        auto it = groups.find(type);
        // A type that the test did not list belongs to group 1.
        return it == groups.end() ? 1 : it->second;
    }

private:
    std::shared_ptr<RecordingView> Next() {
        // Counting starts at 1 because index 0 would give the view the default entity, and the
        // code under test could then not tell it from a view without one.
        views.push_back(std::make_shared<RecordingView>(static_cast<int32_t>(views.size() + 1)));
        return views.back();
    }
};

/// A map sized like the base of `level` (0 or 1 here), with both grids and an entity world.
class TestMap final : public IMapDataControl, public IMapCommon {
public:
    // The factory may be left out, in which case the world is built with a null one. Any level
    // other than 0 gets the larger size.
    explicit TestMap(int level = 0, std::shared_ptr<BaseMapViewFactory> factory = nullptr)
        : world_(std::make_shared<BaseMapWorld>(std::move(factory))) {
        // The counts and the anchor must be set before the grids, which are built from them below.
        x_ = level == 0 ? 44 : 46;
        y_ = level == 0 ? 54 : 58;
        // The anchor is minus half the extent at 0.2 units a cell, which centres the map on the
        // origin. Level 0 has 44 × 0.2 = 8.8 by 54 × 0.2 = 10.8 units, hence -4.4 and -5.4; level
        // 1 has 9.2 by 11.6, hence -4.6 and -5.8.
        anchor_ = level == 0 ? eng::Vector2{-4.4f, -5.4f} : eng::Vector2{-4.6f, -5.8f};
        grid_ = std::make_unique<MapGrid>(x_, y_, 0.2f, anchor_);
        // The path grid has one extra cell on each side: 46 × 56 at level 0, with its anchor moved
        // out by one cell. Cell (0, 0) of the build grid therefore lies over cell (1, 1) of the
        // path grid, and indexes of one grid must not be used in the other.
        pathGrid_ = std::make_unique<MapGrid>(static_cast<uint16_t>(x_ + 2), static_cast<uint16_t>(y_ + 2), 0.2f,
                                              anchor_ - eng::Vector2{0.2f, 0.2f});
    }

    std::vector<std::string> calls;  // "update", "dispose" in order
    // An optional list owned by the test, in which the map's update can be placed among the
    // updates of other objects. It has to live as long as the map is updated.
    std::vector<std::string>* order = nullptr;
    // Not owned: the test keeps the handler alive while the map is shown.
    BaseMapHandler* handler = nullptr;  // the handler the map answers; none by default
    std::function<void()> onUpdate;     // run at the start of each data update
    eng::Vector2 mapSize{};             // the background's size

    // IMapCommon
    eng::Vector2 GetMapSize() override { return mapSize; }
    eng::Vector2 GetMapCenter() override { return {}; }
    MapMouseEventTrigger* GetTrigger() override { return nullptr; }
    void ActiveMapSize(bool) override {}

    // IMapDataControl
    uint16_t XNumber() const override { return x_; }
    // Changes only the reported number. The grids keep the size they were built with, and the same
    // holds for the Y number and the anchor.
    void SetXNumber(uint16_t v) override { x_ = v; }
    uint16_t YNumber() const override { return y_; }
    void SetYNumber(uint16_t v) override { y_ = v; }
    eng::Vector2 Anchor() const override { return anchor_; }
    void SetAnchor(eng::Vector2 v) override { anchor_ = v; }
    std::vector<eng::Vector3>& EdgeLinePoint() override { return edge_; }
    // Shares one list with EdgeLinePoint, so points written through either are seen through both.
    std::vector<eng::Vector3>& BattleEdgeLinePoint() override { return edge_; }
    const std::vector<eng::Vector2Int>& MapBoundPoints() const override { return bounds_; }
    void SetMapBoundPoints(std::vector<eng::Vector2Int> value) override { bounds_ = std::move(value); }
    Ellipse RetreatArea() const override { return {}; }
    void SetRetreatArea(Ellipse) override {}
    eng::Rect GridRect() override { return grid_->GridRect(); }
    BaseMapHandler* Handler() override { return handler; }
    std::shared_ptr<CJsonPlayer> player() override { return nullptr; }
    void SetPlayer(std::shared_ptr<CJsonPlayer>) override {}
    std::shared_ptr<JCBuildingData> GetBuildingConfig(int32_t) override { return nullptr; }
    std::shared_ptr<JCHeroData> GetHeroConfig(int32_t) override { return nullptr; }
    std::vector<std::shared_ptr<BaseMapBuildData>> GetMapBuildListByModelID(int32_t) override { return {}; }
    std::shared_ptr<BaseMapBuildData> GetMapBuildDataByModelID(int32_t) override { return nullptr; }
    std::shared_ptr<TurretsData> GetTurretsByBuildingId(int64_t) override { return nullptr; }
    std::shared_ptr<SuperTrapData> GetTrapDataByBuildingId(int64_t) override { return nullptr; }
    // The same pair for every building id, so code that asks for a turret's unit gets a usable
    // answer without any turret data.
    std::pair<int32_t, int32_t> GetTurretUnitIdByBuildingId(int64_t) override { return {350, 1}; }
    void AddTurretUnitByGuide(const std::shared_ptr<CJsonTurrets>&) override {}
    bool WorldPositionToGridIndex(eng::Vector2 p, int32_t& x, int32_t& y, int32_t& index) override {
        return grid_->WorldPosToIndex(p, x, y, index);
    }
    // Refuses every building. A test that needs one puts it straight into MapBuildDic, where
    // GetMapBuildData finds it; units work the same way through their own dictionary.
    bool AddBuilding(const std::shared_ptr<BaseMapBuildData>&, const std::shared_ptr<IUnitViewEntity>&) override {
        return false;
    }
    bool TryPlaceBuilding(const std::shared_ptr<BaseMapBuildData>&, bool, bool) override { return false; }
    void PlaceBuildingCheck() override {}
    void RemoveBuilding(int64_t, bool) override {}
    void RemoveObstacleTag(const PlaceList&, int64_t) override {}
    void UpdatePreAddBuilding(const std::shared_ptr<BaseMapBuildData>&, const std::shared_ptr<BuildingData>&) override {
    }
    void MapExpand(int32_t, bool) override {}
    bool AddUnit(const std::shared_ptr<BaseMapUnitData>&, const std::shared_ptr<IUnitViewEntity>&) override {
        return false;
    }
    void AddHero(const std::shared_ptr<BaseMapHeroData>&, const std::shared_ptr<IUnitViewEntity>&) override {}
    MapGrid* PathGrid() override { return pathGrid_.get(); }
    MapGrid* Grid() override { return grid_.get(); }
    // Stays 0 even for a map built at level 1; the level shows only in the sizes and the anchor.
    int32_t ExpandNumber() const override { return 0; }
    BaseMapWorld* MapWorld() override { return world_.get(); }
    MapBuildDictionary& MapBuildDic() override { return builds_; }
    MapUnitDictionary& MapUnitDic() override { return units_; }
    MapHeroDictionary& MapHeroDic() override { return heroes_; }
    MapDisplayDictionary& DisplayDic() override { return display_; }
    int64_t GetGridObstacleId(int32_t index) override {
        // An index outside the grid reads as 0, the same answer as a cell with no obstacle id, and
        // the check keeps Item from being called with it.
        return grid_->IsIndexValid(index) ? grid_->Item(index).obstacle : 0;
    }
    std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t id) override {
        auto it = builds_.find(id);
        return it == builds_.end() ? nullptr : it->second;
    }
    std::shared_ptr<BaseMapUnitData> GetMapUnitData(int64_t id) override {
        auto it = units_.find(id);
        return it == units_.end() ? nullptr : it->second;
    }
    // Null whatever MapHeroDic holds, so heroes can be reached only through the dictionary.
    std::shared_ptr<BaseMapHeroData> GetMapHeroData(int64_t) override { return nullptr; }
    // The callback comes first, so it sees the call list as it was before this update is added.
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
        calls.push_back("update");
        if (order) {
            order->push_back("map");
        }
    }
    // The entry is added before the world is disposed. The map object itself stays readable, so a
    // test can check its calls afterwards; a second call would add a second entry.
    void Dispose() override {
        calls.push_back("dispose");
        world_->Dispose();
    }

private:
    uint16_t x_ = 44;
    uint16_t y_ = 54;
    eng::Vector2 anchor_;
    std::unique_ptr<MapGrid> grid_;
    std::unique_ptr<MapGrid> pathGrid_;
    std::vector<eng::Vector2Int> bounds_;
    std::vector<eng::Vector3> edge_;
    std::shared_ptr<BaseMapWorld> world_;
    MapBuildDictionary builds_;
    MapUnitDictionary units_;
    MapHeroDictionary heroes_;
    MapDisplayDictionary display_;
};

/// The map root on its scene object, holding `map` (entered as a non-fight map).
inline MapDefine* ShowMap(const std::shared_ptr<TestMap>& map, bool fight = false) {
    MapDefine* root = MapDefine::Instance();
    // An existing root is reused, so repeated calls in one test switch maps on the same component
    // instead of creating a second one.
    if (!root) {
        root = eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
    }
    root->EnterMap(map, map, fight, nullptr);
    return root;
}

}  // namespace wendle::test
