// The building record: view position, click areas, footprint geometry, times, widgets and the
// forwards to the building's view entity.
#include "base/map/BaseMapBuildData.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/detail/WidgetList.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/ports/HeroQueries.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/TurretsData.h"
#include "engine/scene/SceneObject.h"
#include "net/records/BaseRecords.gen.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

constexpr int32_t kWall = 17;             // walls, mines and trap bases are tapped on a side-2
constexpr int32_t kMine = 24;             // area raised by one cell's height,
constexpr int32_t kTrapBase = 51;         // whatever their footprint
constexpr int32_t kRecyclingStation = 9;  // cures soldiers
constexpr int32_t kDefencePlatform = 10;  // carries a turret
constexpr int32_t kHeroBase = 43;         // holds a hero

// Rounds half of x towards positive infinity, so 5 gives 3 and -5 gives -2. OffsetViewPosition and
// BoundingPoint must share this rounding, or a building's sprite and its footprint would disagree
// for odd positions.
int32_t HalfCeil(int32_t x) { return static_cast<int32_t>(std::ceil(static_cast<float>(x) * 0.5f)); }

// Looks up the current map's world afresh for each forward, because the record holds no link to a
// map. It is null without a current map or before that map has a world, and the forwards then do
// nothing.
BaseMapWorld* World() {
    IMapDataControl* map = MapDefine::CurrentMap();
    return map ? map->MapWorld() : nullptr;
}

}  // namespace

// The position is stored first because UpdateViewPosition reads it back through SPosition. ModelID
// and GridNumber must already be set, since the click areas are built from them; changing either
// later needs another UpdateRectInfo.
void BaseMapBuildData::SetSPosition(eng::Vector2Int value) {
    _serverPosition = value;
    UpdateViewPosition();
    UpdateRectInfo(value);
}

eng::Vector2 BaseMapBuildData::ClickRectCenter() const {
    if (_clickRects.empty()) {
        return {};
    }
    const ClickRect& r = _clickRects.front();
    return {(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2};
}

float BaseMapBuildData::ClickRectSize() const { return _clickRects.empty() ? 0.0f : _clickRects.front().size; }

// Recomputes the stored position and lets the widgets follow. The view entity does not move until
// SetBuildingPosition is called as well.
void BaseMapBuildData::UpdateViewPosition() {
    _vPosition = OffsetViewPosition(*this, 0);
    detail::UpdateWidgetPositions(_headUIList);
}

// Goes through the iso coordinates a and b, where one cell is 20 hundredths. Taking k from both
// cancels out in x and lowers y by 0.2 per cell. For SPosition (101, 300) and an offset of 1, h is
// 51, a is 331 and b is 229, which gives (1.02, 2.80); the odd 101 has been rounded up to 102.
eng::Vector2 BaseMapBuildData::OffsetViewPosition(const BaseMapBuildData& data, float offsetNum) {
    const eng::Vector2Int s = data.SPosition();
    const int32_t h = HalfCeil(s.x);
    const int32_t k = static_cast<int32_t>(20.0f * offsetNum);
    const int32_t a = s.y + h - k;
    const int32_t b = s.y - h - k;
    return {static_cast<float>(a - b) * 0.01f, static_cast<float>(a + b) * 0.5f * 0.01f};
}

// SelfRectSize keeps the true footprint for every kind, while the click area may differ from it.
// The list is cleared first so that repeated moves leave exactly one area, the one ClickRectCenter
// and ClickRectSize read.
void BaseMapBuildData::UpdateRectInfo(eng::Vector2Int anchor) {
    const eng::Vector2 world{static_cast<float>(anchor.x) * 0.01f, static_cast<float>(anchor.y) * 0.01f};
    SelfRectSize = MapBuildModel::CreateClickRect(world, GridNumber);
    _clickRects.clear();
    if (ModelID == kWall || ModelID == kMine || ModelID == kTrapBase) {
        _clickRects.push_back(MapBuildModel::CreateClickRect(world + eng::Vector2{0, 0.2f}, 2));
    } else {
        _clickRects.push_back(MapBuildModel::CreateClickRect(world, GridNumber));
    }
    // The debug diamond of the click area is drawn by the map overlay when it lands.
}

// Must run before a move changes XY or SPosition, as ResetPosition restores whatever was saved
// last. PlaceList is not part of the saved state.
void BaseMapBuildData::CachePosition() {
    _cacheXY = XY;
    _cacheSPosition = _serverPosition;
}

void BaseMapBuildData::ResetPosition() {
    XY = _cacheXY;
    // Recomputes _vPosition from the restored place, so it has to come before the next line, which
    // sends that value to the view entity.
    SetSPosition(_cacheSPosition);
    SetBuildingPosition(_vPosition);
}

// ---- forwards ----

void BaseMapBuildData::SetBuildingPosition(eng::Vector2 position) {
    if (BaseMapWorld* world = World()) {
        world->SetBuildingPosition(Id, position);
    }
}

// Despite its name this overload rotates the building. The argument type alone decides: an integer
// turns it, a Vector2 moves it.
void BaseMapBuildData::SetBuildingPosition(int32_t angle) {
    if (BaseMapWorld* world = World()) {
        world->SetBuildingRotation(Id, angle);
    }
}

void BaseMapBuildData::SetBuildingVisible(bool visible) {
    if (BaseMapWorld* world = World()) {
        world->SetBuildingVisible(Id, visible);
    }
}

void BaseMapBuildData::SetBuildingIsOverlap(bool isOverlap) {
    if (BaseMapWorld* world = World()) {
        world->SetBuildingIsOverlap(Id, isOverlap);
    }
}

void BaseMapBuildData::SetViewEntitySelected(bool selected) {
    if (BaseMapWorld* world = World()) {
        world->SetBuildingSelected(Id, selected);
    }
}

void BaseMapBuildData::SetViewEntityLayer(int32_t layer) {
    if (BaseMapWorld* world = World()) {
        world->SetBuildingLayer(Id, layer);
    }
}

void BaseMapBuildData::SetViewEntityState(std::string_view state) {
    if (BaseMapWorld* world = World()) {
        world->SetBuildingViewState(Id, state);
    }
}

void BaseMapBuildData::SetViewEntityFixedFrameIndex(int32_t index, int32_t spriteIndex) {
    if (BaseMapWorld* world = World()) {
        world->SetBuildingFixedFrameIndex(Id, index, spriteIndex);
    }
}

void BaseMapBuildData::SetSelectTweenColor(bool select) {
    // Repeated requests for the same state stop here, so a running pulse is not started a second
    // time. The flag follows the request even when there is no world to show it.
    if (select == IsSelectingTweenColor) {
        return;
    }
    BaseMapWorld* world = World();
    if (select) {
        if (world) {
            world->SetBuildingSelectTweenColor(Id);
        }
        IsSelectingTweenColor = true;
    } else {
        if (world) {
            world->SetBuildingUnSelectTweenColor(Id);
        }
        IsSelectingTweenColor = false;
    }
}

// ---- geometry ----

std::vector<eng::Vector2Int> BaseMapBuildData::BoundingPoint() const {
    const int32_t h = HalfCeil(_serverPosition.x);
    const int32_t a = _serverPosition.y + h;
    const int32_t b = _serverPosition.y - h;
    return {eng::Vector2Int{a - PixelEdge, b - PixelEdge}, eng::Vector2Int{a, b}};
}

// Two rectangles overlap when, on both axes, the larger low edge is below the smaller high edge.
// The strict comparison lets neighbours share an edge: ranges 290 to 350 and 350 to 410 give 350 <
// 350, which is false.
bool BaseMapBuildData::RectCrossTest(const BaseMapBuildData& target) const {
    const std::vector<eng::Vector2Int> t = target.BoundingPoint();
    const std::vector<eng::Vector2Int> s = BoundingPoint();
    return std::max(t[0].x, s[0].x) < std::min(t[1].x, s[1].x) && std::max(t[0].y, s[0].y) < std::min(t[1].y, s[1].y);
}

// The bounds are in iso hundredths, like BoundingPoint. Testing two opposite corners is enough
// because the footprint is parallel to the iso axes.
bool BaseMapBuildData::OutMapBoundTest(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) const {
    for (const eng::Vector2Int& p : BoundingPoint()) {
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) {
            return true;
        }
    }
    return false;
}

bool BaseMapBuildData::PositionOnBuilding(eng::Vector2 worldPosition) const {
    return std::any_of(_clickRects.begin(), _clickRects.end(), [worldPosition](const ClickRect& r) {
        return worldPosition.x >= r.minX && worldPosition.x <= r.maxX && worldPosition.y >= r.minY &&
               worldPosition.y <= r.maxY;
    });
}

// Distances are measured in cells, not world units. From cell (5, 5), ring cell (6, 6) at about
// 1.41 beats (3, 5) at 2. The ring must hold at least one cell, because its first one is the
// starting candidate.
eng::Vector2 BaseMapBuildData::GetNearestAroundPosition(eng::Vector2 targetPosition) const {
    const eng::Vector2Int c = MapBuildModel::MapWorldPositionToXY(targetPosition);
    const std::vector<eng::Vector2Int> ring = MapBuildModel::GetPlaceAroundList(*this);
    auto distance = [c](eng::Vector2Int p) {
        const float dx = static_cast<float>(p.x - c.x);
        const float dy = static_cast<float>(p.y - c.y);
        return std::sqrt(dx * dx + dy * dy);
    };
    eng::Vector2Int best = ring.front();
    float d = distance(best);
    for (const eng::Vector2Int& cell : ring) {
        const float cd = distance(cell);
        if (cd < d) {
            best = cell;
            d = cd;
        }
    }
    return MapBuildModel::MapXYToWorldPosition(static_cast<float>(best.x), static_cast<float>(best.y));
}

// ---- times ----

int32_t BaseMapBuildData::GetUpgradeTime() const { return buildingData ? buildingData->GetUpgradeRemainTime() : 0; }

int32_t BaseMapBuildData::GetRepairTime() const { return buildingData ? buildingData->GetRepairRemainTime() : 0; }

// Here the kind comes from the building's model, not from ModelID as in the hero, turret and trap
// times.
int32_t BaseMapBuildData::GetCureRemainTime() const {
    if (!buildingData || static_cast<int32_t>(buildingData->IDType()) != kRecyclingStation) {
        return 0;
    }
    const std::shared_ptr<CJsonBuilding>& record = buildingData->ServerData();
    if (!record || !record->soldierQueue) {
        return 0;
    }
    // The queue ends at begin_upgrade plus cd. With a start of 1000, a cd of 300 and a server time
    // of 1100, 200 seconds are left; at 1400 the result is -100 and is clamped to 0. Clamping
    // before the cast keeps a large value from wrapping.
    const int64_t left = record->soldierQueue->cd + record->soldierQueue->begin_upgrade - Utility::GetServerTime();
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}

int32_t BaseMapBuildData::GetHeroReliveTime() const {
    if (ModelID != kHeroBase || !buildingData) {
        return 0;
    }
    const std::optional<int64_t> hero = buildingData->GetBelongHero();
    return hero ? HeroQueries::Current()->GetHeroReliveTime(*hero) : 0;
}

// Other kinds leave map null, which skips the lookup and yields 0. The turret comes from the
// current map's table on each call, not from the turretData member. The total is a required output
// argument and is ignored.
int32_t BaseMapBuildData::GetTurretReplaceTime() const {
    IMapDataControl* map = ModelID == kDefencePlatform ? MapDefine::CurrentMap() : nullptr;
    std::shared_ptr<TurretsData> turret = map ? map->GetTurretsByBuildingId(Id) : nullptr;
    int32_t total = 0;
    return turret ? std::max(turret->GetReplaceRemainTime(total), 0) : 0;
}

int32_t BaseMapBuildData::GetTrapReplaceTime() const {
    IMapDataControl* map = ModelID == kTrapBase ? MapDefine::CurrentMap() : nullptr;
    std::shared_ptr<SuperTrapData> trap = map ? map->GetTrapDataByBuildingId(Id) : nullptr;
    int32_t total = 0;
    return trap ? std::max(trap->GetReplaceRemainTime(total), 0) : 0;
}

// Returns the first running time in the order upgrade, hero revival, turret, trap, not the
// shortest: a turret at 40 wins over a trap at 30. Repair and cure times are not considered.
int32_t BaseMapBuildData::GetRemainTime() {
    for (const int32_t time : {GetUpgradeTime(), GetHeroReliveTime(), GetTurretReplaceTime()}) {
        if (time >= 1) {
            return time;
        }
    }
    return std::max(GetTrapReplaceTime(), 0);
}

int32_t BaseMapBuildData::GetTypeID() { return buildingData ? buildingData->TypeID() : 0; }

// ---- widgets ----

void BaseMapBuildData::AddUIData(MapSceneChildUI* ui) {
    if (!detail::AddWidget(_headUIList, ui)) {
        DebugLogger::Log("+++重复添加相同UI场景实例:" + (ui ? ui->GameObject().name() : std::string()));
    }
}

void BaseMapBuildData::RemoveUIData(MapSceneChildUI* ui) {
    if (!detail::RemoveWidget(_headUIList, ui)) {
        DebugLogger::LogError("移除失败，无法查到UI场景实例");
    }
}

void BaseMapBuildData::CloseAllUI() { detail::CloseAllWidgets(_headUIList); }

}  // namespace wendle
