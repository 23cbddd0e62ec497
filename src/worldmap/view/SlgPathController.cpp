// The march line: drawing a record, the carriage's drive and turn, the arrival and the line tap.
#include "worldmap/view/SlgPathController.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "worldmap/grid/LoadSlgMapMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/view/CameraController.h"
#include "worldmap/view/SlgBattleShipCombat.h"

namespace wendle {

namespace {

// Draws one march as a line with a carriage driving along it. `UpdatePath` stores the record,
// turns waypoints into world positions, raises the ends, then sets line, collider and carriage in
// that order, each step using what the earlier ones left behind. While the march counts down,
// `LateUpdate` redraws the remaining and the passed stretch around the carriage. The end of the
// carriage's tween leads to a battle show or straight to `OnTimeDown`, which hides the carriage,
// gives the march back through the hooks and sends the map requests.
constexpr float kEndRaise = 0.5F;  // how far the line's ends sit above the cell centre

struct SelfIds {
    int64_t userId = 0;
    int64_t unionId = 0;
};

// Without the player's own record both ids are 0; `IsAlly` then finds no ally.
SelfIds Self() {
    SelfPlayerInfo* self = SelfPlayerInfo::Instance();
    if (!self) {
        return {};
    }
    PlayerInfo& info = self->GetPlayerInfo();
    return {info.PlayerId(), info.UnionId()};
}

// Union id 0 means no union; without the first test two players who both have none would count as
// allies.
bool IsAlly(const SlgPlayerInfo& p, const SelfIds& self) { return p.unionId != 0 && p.unionId == self.unionId; }

// The colour of a march whose marcher is neither the player nor an ally: red when it goes against
// the player's side, white otherwise.
[[gnu::noinline]] eng::Color OtherSideColor(const PathInfo& path, const SelfIds& self) {
    // The side opposite the marcher: on the way home the marcher is the target player, so the
    // other side is the source player.
    const auto& target = path.IsGoHome ? path.SourcePlayerInfo : path.TargetPlayerInfo;
    bool against = target && (target->playerId == self.userId || IsAlly(*target, self));
    if (!against) {
        SlgCityInfoManager* cities = SlgCityInfoManager::Instance();
        // Asked only when the target player did not already settle it: a collecting march or a
        // city battle is also hostile if the city store reports the player's units at that target.
        if (cities && path.Style == PathType::Collect && cities->GetIsOccupyUnit(path.TargetId)) {
            against = true;
        } else if (cities && path.Style == PathType::CityBattle && cities->GetIsGarrisons(path.TargetId)) {
            against = true;
        }
    }
    return against ? eng::Color{1, 0, 0, 1} : eng::Color{1, 1, 1, 1};
}

// Inline: each frame's line update asks for its line's colour, and most marches are told by the
// first checks.
[[gnu::always_inline]] inline eng::Color LineColor(const PathInfo& path) {
    // A march home has its owner as target and a march out has its owner as source, so the two
    // swap roles with `IsGoHome`.
    const auto& marcher = path.IsGoHome ? path.TargetPlayerInfo : path.SourcePlayerInfo;
    if (!marcher) {
        return {1, 1, 1, 1};
    }
    const SelfIds self = Self();
    // This test has to precede the ally test: the player's own union id matches itself, so own
    // marches would otherwise come out blue.
    if (marcher->playerId == self.userId) {
        return {0, 1, 0, 1};
    }
    if (IsAlly(*marcher, self)) {
        return {0, 0, 1, 1};
    }
    return OtherSideColor(path, self);
}

// The size of the system city anchored at the grid cell; none when no such city is known.
std::optional<int32_t> SystemCitySize(eng::Vector2Int gridCell) {
    SlgCityInfoManager* cities = SlgCityInfoManager::Instance();
    if (!cities) {
        return std::nullopt;
    }
    const SystemCityInfo city = cities->GetSystemCityInfo(gridCell);
    // The store answers with a value, not a pointer, so an unknown city is told by having neither
    // an id nor a config row.
    if (city.uuId == 0 && city._systemCityData == nullptr) {
        return std::nullopt;
    }
    // A known city without its config row counts as size 1, which adds no raise.
    return city._systemCityData ? city._systemCityData->size : 1;
}

float Raise(eng::Vector2Int gridCell) {
    const auto size = SystemCitySize(gridCell);
    // Each size step above 1 lifts the line by half a unit: size 3 gives (3 - 1) * 0.5 = 1.0,
    // while size 1 or no known city gives 0.
    return size ? static_cast<float>(*size - 1) * kEndRaise : 0.0F;
}

// Degrees in 0 … 360, snapped to a thousandth so that a direction meant as an exact half step
// (15° of 30°) is not tipped over by the float rounding of its trigonometry.
double NormalizedDegrees(double angle) {
    // `fmod` keeps the sign, so a negative angle needs one more full turn: -90 becomes 270.
    angle = std::fmod(angle, 360.0);
    if (angle < 0) {
        angle += 360.0;
    }
    angle = std::round(angle * 1000.0) / 1000.0;
    // Rounding can reach the full circle after all: 359.9996 becomes 360 and is folded to 0 here.
    return angle >= 360.0 ? angle - 360.0 : angle;
}

using P = SlgPathController;

// The path template as layouts write it; the direction pictures come from the carriage's art.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<P>("SlgPathController", {Int32<P>(
                                                "_sortingOrder", [](const P& p) { return p._sortingOrder; },
                                                [](P& p, int32_t v) { p._sortingOrder = v; }),
                                            Number<P>(
                                                "_clickableWidth", [](const P& p) { return p._clickableWidth; },
                                                [](P& p, double v) { p._clickableWidth = static_cast<float>(v); }),
                                            Number<P>(
                                                "_carriageDisEndPos", [](const P& p) { return p._carriageDisEndPos; },
                                                [](P& p, double v) { p._carriageDisEndPos = static_cast<float>(v); }),
                                            ObjectRef<P>(
                                                "_baseCarriage", [](const P& p) { return p._baseCarriage.get(); },
                                                [](P& p, eng::SceneObject* o) { p._baseCarriage = o; })});
}

// The constant exists for its initializer, which hands the registration to the type table during
// static initialization.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

eng::SceneObject* SlgPathController::Carriage() const { return _carriage.get(); }

void SlgPathController::Awake() {
    // Line and collider are both optional on the object; the later steps test each reference
    // before use.
    if (auto* line = GetComponent<eng::LineRenderer>()) {
        _lineRenderer = eng::Ref<eng::LineRenderer>(line);
        line->SetSortingOrder(_sortingOrder);
        _materialInstance = line->material();
    }
    if (auto* box = GetComponent<eng::BoxCollider2D>()) {
        _collider = eng::Ref<eng::BoxCollider2D>(box);
    }
}

void SlgPathController::OnEnable() {
    CEventManager::RegEventHandler<CEvent::OnRecallSuccess>(
        this, [this](const EventSender&, const CEvent::OnRecallSuccess& e) { OnRecallSuccess(e.pathID); });
}

void SlgPathController::OnDisable() {
    _startPos = {};
    _endPos = {};
    _isCountingDown = false;
    // The carriage is not a child of this object, so disabling the march does not end its tween;
    // it has to be killed here.
    StopCarriage();
    CEventManager::UnregEventHandler(this);
}

// Copies the template's settings and hooks but none of the running state: record, carriage, line
// positions and cached references stay the copy's own. Returns false when the copy is of another
// type.
bool SlgPathController::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* to = dynamic_cast<SlgPathController*>(&copy);
    if (!to) {
        return false;
    }
    to->visualHooks = visualHooks;
    to->_sortingOrder = _sortingOrder;
    to->_clickableWidth = _clickableWidth;
    // The carriage template goes through the clone map, unlike the plain values around it.
    to->_baseCarriage = eng::Ref<eng::SceneObject>(map.Map(_baseCarriage.get()));
    to->_moveEase = _moveEase;
    to->_carriageDisEndPos = _carriageDisEndPos;
    to->_directionSprites1 = _directionSprites1;
    to->_directionSprites2 = _directionSprites2;
    return true;
}

// ---- drawing a record ----

void SlgPathController::UpdatePath(const PathInfo& pathInfo, bool isUpdate) {
    // Looked up with the first record and kept for later ones; as long as the child is not found,
    // each call tries again.
    if (!_passedLineRenderer) {
        if (eng::Transform* child = transform().Find(kPassRendererName)) {
            if (auto* passed = child->GameObject().GetComponent<eng::LineRenderer>()) {
                _passedLineRenderer = eng::Ref<eng::LineRenderer>(passed);
                _passedMaterialInstance = passed->material();
            }
        }
    }
    _isUpdating = isUpdate;
    // Must be stored before the steps below: `SetLineCenter`, `GetColor`, `CheckIsAttackPath` and
    // `CheckShowWinOrFail` read the member, not the parameter.
    _pathInfo = pathInfo;
    // The angle belongs to the previous record. `UpdateCollider` sets a new one only for a line
    // with two points.
    lineAngle_.reset();
    _currentLifetime = pathInfo.Lifetime;
    // A march with no time left does not count down, so `LateUpdate` leaves its lines as they are
    // drawn here.
    _isCountingDown = pathInfo.Lifetime > 0;

    linePositions.clear();
    const SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    const eng::Tilemap* tiles = map ? map->Tilemap() : nullptr;
    for (const eng::Vector3Int& cell : pathInfo.Waypoints) {
        if (tiles) {
            const eng::Vector3 size = tiles->cellSize;
            // Half a cell is added to the cell centre on both axes. The fallback below does the
            // same for unit cells: cell (3, 4) has its centre at (3.5, 4.5) and gives (4, 5).
            linePositions.push_back(tiles->GetCellCenterWorld(cell) + eng::Vector3(size.x * 0.5F, size.y * 0.5F, 0));
        } else {
            // Without a tile map cells are unit squares from the origin.
            linePositions.emplace_back(static_cast<float>(cell.x) + 1.0F, static_cast<float>(cell.y) + 1.0F,
                                       static_cast<float>(cell.z));
        }
    }
    // `front` and `back` of an empty vector are undefined, so nothing below may run without a
    // waypoint.
    if (linePositions.empty()) {
        eng::Logger::Write(eng::LogType::Warning,
                           "SlgPathController: march " + std::to_string(pathInfo.Id) + " has no waypoints");
        return;
    }
    // Raises the ends in place, so it has to come before `first` and `last` are read.
    SetLineCenter();

    const eng::Vector3 first = linePositions.front();
    const eng::Vector3 last = linePositions.back();
    // The middle of the line is the object's origin, which lets `UpdateCollider` centre the box
    // with a zero offset.
    transform().SetPosition((first + last) * 0.5F);
    // A reused object still has the turn of its last line. It is cleared first because
    // `UpdateCollider` measures the new angle in local coordinates.
    transform().SetRotation(eng::Quaternion::Identity());

    const eng::Color color = GetColor();
    if (eng::LineRenderer* line = _lineRenderer.get()) {
        // A single waypoint gives a line of one point, which `UpdateCollider` then leaves alone.
        const size_t n = std::min<size_t>(2, linePositions.size());
        line->SetPositions(std::span<const eng::Vector3>(linePositions.data(), n));
        line->startColor = color;
        line->endColor = color;
        if (_materialInstance) {
            _materialInstance->color = color;
        }
    }
    if (eng::LineRenderer* passed = _passedLineRenderer.get()) {
        passed->startColor = color;
        passed->endColor = color;
        if (_passedMaterialInstance) {
            _passedMaterialInstance->color = color;
        }
    }
    // Comes before the carriage step, because it sets the line angle from which the carriage's
    // picture is chosen.
    UpdateCollider(_clickableWidth);
    UpdateCarriage(linePositions, pathInfo);
    CheckShowWinOrFail();
}

eng::Color SlgPathController::GetColor() const { return LineColor(_pathInfo); }

void SlgPathController::SetLineCenter() {
    if (linePositions.empty()) {
        return;
    }
    eng::Vector3& first = linePositions.front();
    // The start is raised for each march first; the cases below take this back or add to it.
    first.y += kEndRaise;
    const PathType style = _pathInfo.Style;
    if (_pathInfo.IsGoHome) {
        if (style == PathType::Collect || style == PathType::Monster || style == PathType::MyMonster) {
            // Marches home from a gathering point or a creep start at the unraised position: +0.5
            // and -0.5 cancel out.
            first.y -= kEndRaise;
        } else if (style == PathType::CityBattle || style == PathType::RoyalCity) {
            // From a city the start also climbs with the city's size: for size 3 it is 0.5 + 1.0 =
            // 1.5 in total.
            first.y += Raise(_pathInfo.StartGrid);
        }
        linePositions.back().y += kEndRaise;
        return;
    }
    eng::Vector3& last = linePositions.back();
    switch (style) {
        case PathType::Recon:
        case PathType::Loot:
        case PathType::Garrison:
        case PathType::Assemble:
            last.y += kEndRaise;
            // Of these four styles only `Loot` can pass `CheckIsAttackPath`, so only there does
            // the distance make the carriage stop two units before the end.
            _carriageDisEndPos = 2;
            break;
        case PathType::CityBattle:
        case PathType::RoyalCity:
            // Unlike the start, the end gets no basic half unit, only the part from the size: 1.0
            // for size 3, 0 for size 1 or an unknown city.
            last.y += Raise(_pathInfo.EndGrid);
            _carriageDisEndPos = 2;
            break;
        default:  // gathering, creeps and the player's own creeps keep their end
            break;
    }
}

// Lays the tap area along the line: the box is as long as the line and `width` high, and the whole
// object is turned so the box's x axis follows the line. Needs the object at the line's middle
// with its rotation cleared, as `UpdatePath` leaves it.
void SlgPathController::UpdateCollider(float width) {
    eng::LineRenderer* line = _lineRenderer.get();
    if (!line || line->PositionCount() < 2) {
        return;
    }
    // Both ends are converted before the rotation at the end of this method changes the local
    // frame.
    const eng::Vector3 a = transform().InverseTransformPoint(line->GetPosition(0));
    const eng::Vector3 b = transform().InverseTransformPoint(line->GetPosition(1));
    const eng::Vector3 d = b - a;
    if (eng::BoxCollider2D* box = _collider.get()) {
        box->offset = {0, 0};
        // Local ends (0, 0) and (3, 4) give a box 5 long and an angle of about 53.13 degrees.
        box->size = {std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), width};
    }
    const float angle = static_cast<float>(std::atan2(static_cast<double>(d.y), static_cast<double>(d.x)) * 180.0 /
                                           3.14159265358979323846);
    transform().SetRotation(eng::Quaternion::Euler({0, 0, angle}));
    // Kept so that `UpdateCarriageDirection` can use the exact angle instead of reading it back
    // from the rotation.
    lineAngle_ = angle;
}

// ---- the carriage ----

void SlgPathController::EnsureCarriage() {
    // One carriage is made per march object and kept for the marches that follow.
    if (_carriage || !_baseCarriage) {
        return;
    }
    eng::Transform* parent = nullptr;
    // The map root is the parent because this object turns with its line and would turn a child
    // carriage along. Without a map root the parent is null.
    if (LoadSlgMapMgr* maps = LoadSlgMapMgr::Instance()) {
        if (eng::SceneObject* root = maps->MapRoot()) {
            parent = &root->transform();
        }
    }
    _carriage = eng::Ref<eng::SceneObject>(eng::Instantiate(*_baseCarriage, parent));
}

void SlgPathController::StopCarriage() {
    if (eng::SceneObject* carriage = _carriage.get()) {
        eng::DOKill(&carriage->transform());
    }
}

void SlgPathController::UpdateCarriage(const std::vector<eng::Vector3>& positions, const PathInfo& pathInfo) {
    if (positions.empty()) {
        return;
    }
    // The unshortened ends are kept here, since `LateUpdate` draws both lines from them.
    _startPos = positions.front();
    _endPos = positions.back();
    EnsureCarriage();
    eng::SceneObject* carriage = _carriage.get();
    if (!carriage) {
        eng::Logger::Write(eng::LogType::Warning, "SlgPathController: no carriage template");
        return;
    }
    eng::Transform& t = carriage->transform();
    // An update continues from where the carriage stands, so it does not jump; a new march starts
    // at the point its pass ratio gives.
    eng::Vector3 from =
        _isUpdating ? t.position() : SlgMapTileMgr::CalculateStartPosition(_startPos, _endPos, pathInfo.PassRatio);
    eng::Vector3 to = _endPos;
    // An attacking carriage stops short of its target, and its start is computed anew on the
    // shortened stretch, even for an update.
    if (CheckIsAttackPath()) {
        const eng::Vector3 back = _startPos - _endPos;
        // A line without length has no direction to step back along, so the target stays at the
        // end.
        if (back.SqrMagnitude() > 0) {
            // From (0, 0) to (10, 0) with a distance of 2, the step back is (-1, 0) * 2 and the
            // carriage stops at (8, 0).
            to = _endPos + back.Normalized() * _carriageDisEndPos;
        }
        from = SlgMapTileMgr::CalculateStartPosition(_startPos, to, pathInfo.PassRatio);
    }
    t.SetPosition(from);
    UpdateCarriageDirection();

    // The tween of the previous record has to go first, or two tweens would pull the same
    // transform.
    StopCarriage();
    carriage->SetActive(true);
    // A march already over still gets a short move, so its arrival runs through the same
    // completion callback.
    const float seconds = pathInfo.Lifetime > 0 ? pathInfo.Lifetime + kArrivalMargin : kArrivedMoveSeconds;
    // The tween sits on the carriage and may outlast this component, so the callback checks the
    // token before it touches `this`.
    std::weak_ptr<eng::LifeToken> life = Life();
    eng::DOMove(t, to, seconds).SetEase(_moveEase).OnComplete([this, life, to] {
        if (auto alive = life.lock(); alive && alive->IsAlive()) {
            OnCarriageArrived(to);
        }
    });
}

void SlgPathController::OnCarriageArrived(eng::Vector3 to) {
    if (eng::SceneObject* carriage = _carriage.get()) {
        carriage->transform().SetPosition(to);
    }
    // Asked again on arrival, not remembered from the departure: a protect state that changed on
    // the way changes the outcome.
    if (CheckIsAttackPath()) {
        StartBattleShow();
    } else {
        OnTimeDown();
    }
}

// Shows the direction picture nearest to the line's angle and makes up the difference by turning
// the carriage. With twelve pictures, 100 degrees gives 100 / 30 = 3.33, so picture 3 (90 degrees)
// turned by 10.
void SlgPathController::UpdateCarriageDirection() {
    eng::SceneObject* carriage = _carriage.get();
    if (!carriage) {
        return;
    }
    const double angle = NormalizedDegrees(lineAngle_ ? *lineAngle_ : transform().EulerAngles().z);
    const std::vector<std::shared_ptr<eng::Sprite>>* pictures = nullptr;
    double step = 0;
    if (_pathInfo.Style == PathType::Recon) {
        // The picture index is computed from a fixed step, so the set is used only when it has
        // exactly the matching count.
        if (_directionSprites2.size() == 8) {
            pictures = &_directionSprites2;
            step = 45;
        }
    } else if (_directionSprites1.size() == 12) {
        pictures = &_directionSprites1;
        step = 30;
    }
    // Without a full set the carriage keeps its present picture and rotation.
    if (!pictures) {
        return;
    }
    const auto count = static_cast<long>(pictures->size());
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const long index = static_cast<long>(std::nearbyint(angle / step)) % count;
    // The modulo wraps the last half step to picture 0: 350 / 30 rounds to 12, which becomes 0.
    // The rest is then 350 degrees, the same turn as -10.
    const double table = static_cast<double>(index) * step;
    if (auto* renderer = carriage->GetComponent<eng::SpriteRenderer>(); renderer && index < count) {
        renderer->sprite = (*pictures)[static_cast<size_t>(index)];
    }
    carriage->transform().SetRotation(eng::Quaternion::Euler({0, 0, static_cast<float>(angle - table)}));
    if (!_launchpoint) {
        if (eng::Transform* child = carriage->transform().Find(kLaunchpointName)) {
            _launchpoint = eng::Ref<eng::SceneObject>(&child->GameObject());
        }
    }
    if (eng::SceneObject* launch = _launchpoint.get()) {
        // The launch point gets the picture's angle as its local turn; with the carriage's rest
        // this adds up to the line's angle, 90 + 10 = 100 in the example above.
        launch->transform().SetLocalRotation(eng::Quaternion::Euler({0, 0, static_cast<float>(table)}));
    }
}

// ---- arrival ----

bool SlgPathController::CheckIsAttackPath() const {
    if (_pathInfo.IsGoHome) {
        return false;
    }
    if (SlgCityInfoManager* cities = SlgCityInfoManager::Instance()) {
        // A city at the end cell that passes the protect test rules out an attack, whatever the
        // style.
        if (cities->GetCityInfo(_pathInfo.EndGrid).CheckProtectState(1)) {
            return false;
        }
    }
    switch (_pathInfo.Style) {
        case PathType::Loot:
        case PathType::CityBattle:
        case PathType::Monster:
        case PathType::RoyalCity:
        case PathType::MyMonster:
            return true;
        case PathType::Collect:
            // Gathering counts as an attack only when the record names a target player other than
            // the player; a point without one is simply reached.
            return _pathInfo.TargetPlayerInfo && _pathInfo.TargetPlayerInfo->playerId != Self().userId;
        default:
            return false;
    }
}

void SlgPathController::StartBattleShow() {
    const SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (const auto target = map ? map->GetSlgPlayerInfo(_pathInfo.TargetId) : nullptr) {
        SlgCityInfoManager* cities = SlgCityInfoManager::Instance();
        const int64_t holder = cities ? cities->GetCityInfo(_pathInfo.EndGrid).playerId : 0;
        // With a known target player, the show is skipped if the city at the end cell is not held
        // by that player or the player is an ally. An unknown target goes on to the show.
        if (holder != target->playerId || IsAlly(*target, Self())) {
            OnTimeDown();
            return;
        }
    }
    eng::SceneObject* carriage = _carriage.get();
    auto* combat = carriage ? carriage->GetComponent<SlgBattleShipCombat>() : nullptr;
    if (!combat) {
        // Nothing to show: the march ends as if its show were over, so nothing stays held.
        OnTimeDown();
        return;
    }
    // Copied because `_pathInfo` may hold another march by the time the show ends.
    const int64_t pathId = _pathInfo.Id;
    const std::vector<eng::Vector3Int> ends{_pathInfo.Start, _pathInfo.End};
    if (visualHooks.UpdateBattlePos) {
        visualHooks.UpdateBattlePos(true, pathId, &ends);
    }
    std::weak_ptr<eng::LifeToken> life = Life();
    // The shots aim at the line's raised end, not at the point where the carriage stopped short of
    // it.
    const eng::Vector3 target = linePositions.empty() ? _endPos : linePositions.back();
    combat->StartCombat(target, [this, life, pathId] {
        auto alive = life.lock();
        if (!alive || !alive->IsAlive()) {
            return;
        }
        // Runs even if the object now serves another march, so the true sent above for this id
        // gets its matching false.
        if (visualHooks.UpdateBattlePos) {
            visualHooks.UpdateBattlePos(false, pathId, nullptr);
        }
        // An object reused for another march meanwhile keeps that march.
        if (_pathInfo.Id == pathId) {
            OnTimeDown();
        }
    });
}

void SlgPathController::OnTimeDown() {
    if (eng::SceneObject* carriage = _carriage.get()) {
        carriage->SetActive(false);
    }
    // Both hooks get the same id, even if the first one leads to a new record in this object.
    const int64_t id = _pathInfo.Id;
    if (visualHooks.ReturnToPool) {
        visualHooks.ReturnToPool(id);
    }
    if (visualHooks.ReturnToUIHeadPool) {
        visualHooks.ReturnToUIHeadPool(id);
    }
    _isCountingDown = false;
    if (SlgMapTileMgr* map = SlgMapTileMgr::Instance()) {
        map->MsgReqSlgLoadZoneMap(0);
        map->MsgReqSlgState();
    }
}

void SlgPathController::CheckShowWinOrFail() {
    // The result is shown to the player whose own march comes home from a battle, and only for a
    // new record, not for an update.
    if (_pathInfo.TargetId != Self().userId || !_pathInfo.IsGoHome || _pathInfo.battleState == 0 || _isUpdating) {
        return;
    }
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (!map) {
        return;
    }
    // The list belongs to the map manager and is held by reference, so an id entered by one march
    // object stops the others from showing it again.
    std::vector<int64_t>& shown = map->MShowWinOrLoseList();
    if (std::find(shown.begin(), shown.end(), _pathInfo.Id) != shown.end()) {
        return;
    }
    if (eng::SceneObject* mark = visualHooks.GreatWinOrLoseUI ? visualHooks.GreatWinOrLoseUI() : nullptr) {
        mark->transform().SetAsLastSibling();
        mark->SetActive(true);
        if (!linePositions.empty()) {
            // On the way home the line's front is where the battle took place.
            mark->transform().SetPosition(linePositions.front());
        }
        if (visualHooks.SetWinOrLoseInfo) {
            visualHooks.SetWinOrLoseInfo(*mark, _pathInfo.battleState);
        }
    }
    // Entered even when no mark was available, so that march is not tried again.
    shown.push_back(_pathInfo.Id);
}

// ---- each frame, recall and tap ----

// Inline: the line update asks for it each frame.
inline eng::Transform& SlgPathController::CarriageTransform(eng::SceneObject& carriage) {
    eng::Transform* kept = carriageTransform_.get();
    // The kept transform is valid for one carriage only. The plain pointer is compared, not
    // followed, so an old value in it does no harm.
    if (!kept || carriageOfTransform_ != &carriage) {
        kept = &carriage.transform();
        carriageTransform_ = eng::Ref<eng::Transform>(kept);
        carriageOfTransform_ = &carriage;
    }
    return *kept;
}

// After the tweens of the frame, so the lines meet the carriage where it is drawn.
void SlgPathController::LateUpdate() {
    if (!_isCountingDown) {
        return;
    }
    eng::SceneObject* carriage = _carriage.get();
    eng::LineRenderer* passed = _passedLineRenderer.get();
    // The main line also waits for this: without the passed line neither is redrawn.
    if (!passed || !carriage) {
        return;
    }
    eng::LineRenderer* line = _lineRenderer.get();
    eng::Transform& carriageTransform = CarriageTransform(*carriage);
    // The carriage, its transform, the two lines and the passed line's material are each a miss
    // of their own, independent of one another: asked for together, they come at once.
    __builtin_prefetch(carriage);
    __builtin_prefetch(&carriageTransform);
    __builtin_prefetch(reinterpret_cast<const char*>(&carriageTransform) + 64);
    __builtin_prefetch(&passed->positions());
    if (line) {
        __builtin_prefetch(&line->positions());
    }
    if (const eng::Material* m = _passedMaterialInstance.get()) {
        // These prefetches are hints and change no result; they can be moved or dropped without
        // touching the logic.
        __builtin_prefetch(&m->color);
    }
    const eng::Vector3 here = carriageTransform.position();
    if (line) {
        line->SetPositionCount(2);
        line->SetPosition(0, here);
        // Runs to the full end, so an attacking carriage that stops two units short still has that
        // piece of line before it.
        line->SetPosition(1, _endPos);
    }
    passed->SetPositionCount(2);
    passed->SetPosition(0, _startPos);
    passed->SetPosition(1, here);
    // Worked out each frame, because unions, occupied points and garrisons can change while the
    // march is under way.
    eng::Color c = LineColor(_pathInfo);
    c.a = kPassedAlpha;
    passed->startColor = c;
    passed->endColor = c;
    if (_passedMaterialInstance) {
        _passedMaterialInstance->color = c;
    }
}

void SlgPathController::OnRecallSuccess(int64_t pathID) {
    // The event reaches each enabled march object, so the id picks out the one recalled.
    if (pathID != _pathInfo.Id) {
        return;
    }
    if (eng::SceneObject* carriage = _carriage.get()) {
        // The passed line is drawn from `_startPos`, so after a recall it begins at the carriage's
        // present place until a new record arrives.
        _startPos = carriage->transform().position();
    }
}

void SlgPathController::OnLineTap() {
    if (SlgMapTileMgr::IsPointerOverWidget()) {
        return;
    }
    StartRoutine(HandleLineTap());
}

eng::Routine SlgPathController::HandleLineTap() {
    co_await eng::WaitSeconds{kTapDelay};
    // Tested after the wait, so a tap that turns into a drag of the map opens nothing.
    if (CameraController::IsPanning()) {
        co_return;
    }
    IsPathSelected = true;
    // Started as its own routine, so the flag stays set while the dialog opens and falls at the
    // end of the frame.
    StartRoutine(ClearPathSelected());
    auto context = std::make_shared<UIContex>(std::any(_pathInfo));
    // The record is copied into the arguments, so a later `UpdatePath` does not change what the
    // dialog holds. Readers depend on the order: record, lifetime, carriage.
    context->args = {std::any(_pathInfo), std::any(_currentLifetime), std::any(_carriage)};
    if (CUIManager* dialogs = CUIManager::Current()) {
        dialogs->OpenUI(kPathDialog, std::move(context));
    }
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(true));
}

eng::Routine SlgPathController::ClearPathSelected() {
    co_await eng::EndOfFrame{};
    IsPathSelected = false;
}

}  // namespace wendle
