// What each tutorial action does: all of its work in the first step of its routine, then one frame's wait, unless
// the action says it waits longer (the cloud curtain, the arrival of units, a fixed time).
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/LauncherPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/ConfigExtends.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRecordReader.h"
#include "engine/ui/RectTransformUtility.h"
#include "guide/tutorial/GuideActions.gen.h"
#include "guide/tutorial/GuideUnitCache.h"
#include "guide/ui/UIGuideMain.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"

namespace wendle {
namespace {

constexpr int32_t kCommonAcc = 3;         // `EBuildingFunType.Common_Acc`, the speed-up button
constexpr int32_t kNavMoving = 4;         // `NavAgentStatus.State.Moving`
constexpr int32_t kOrderAwait = 0;        // `DefenseOrder.Order.Await`
constexpr int32_t kMessageNormal = 1000;  // `EMessageTipsStyle.NORMAL`

/// The side `GuideUnitCache` records for the id (the defending side when it has none).
bool SideOf(int64_t id) { return GuideUnitCache::GetAttacker(id); }

/// The unit is alive on the side the cache records for it.
bool AliveOnItsSide(BattleWorldPort& battle, int64_t id) { return battle.IsAlive(id, SideOf(id)); }

/// `start` + `i`, or none where the sum leaves the id range (no such unit can be named).
std::optional<int64_t> IdAt(int64_t start, int32_t i) {
    int64_t id = 0;
    if (__builtin_add_overflow(start, static_cast<int64_t>(i), &id)) {
        return std::nullopt;
    }
    return id;
}

/// `v` truncated toward zero; a value beyond the integer range saturates and NaN gives 0, since the stored lesson
/// is outside input and an out-of-range conversion would be undefined.
int64_t TruncateToward0(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    constexpr auto kMax = static_cast<float>(std::numeric_limits<int64_t>::max());
    if (v >= kMax) {
        return std::numeric_limits<int64_t>::max();
    }
    if (v <= -kMax) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(v);
}

/// The value narrowed to a signed 16-bit one and widened back, as the building and turret records keep the type.
int32_t Narrow16(int32_t v) { return static_cast<int16_t>(v); }

/// Unit creation of `GUnitAdd` and `GUnitCheckAdd`: `Count` units from `StartUnitId`, each at a random offset of up
/// to `RandomRange` on both axes from the general random source. An unknown config id raises out of the item-type
/// rules, which ends the action there.
template <class A>
void AddUnits(const A& a) {
    const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
    eng::RandomSource& random = eng::RandomSource::Current();
    for (int32_t i = 0; i < a.Count; ++i) {  // Count read afresh before each pass
        const std::optional<int64_t> id = IdAt(a.StartUnitId, i);
        if (!id) {
            return;
        }
        const float dx = random.Range(-a.RandomRange, a.RandomRange);
        const float dy = random.Range(-a.RandomRange, a.RandomRange);
        BattleUnitOrder unit;
        unit.instanceId = *id;
        unit.configId = a.TypeId;
        unit.isAttacker = !a.IsEnemy;
        unit.x = a.PosX + dx;
        unit.y = a.PosY + dy;
        unit.level = a.Level;
        unit.order = kOrderAwait;
        const std::optional<BattleEntityKey> entity = battle->CreateBattleUnit(unit);
        GuideUnitCache::SetAttacker(*id, !a.IsEnemy);
        if (!a.IsEnemy) {
            continue;
        }
        if (entity) {
            battle->SetGuardPlace(*entity, false, unit.x, unit.y, 0, 0);
        }
        if (ConfigExtends::ToItemType(a.TypeId) == ItemType::Army && entity) {
            battle->SetDefenseOrder(*entity, a.order);
        }
    }
}

/// Hero creation of `GHeroAdd` and `GHeroCheckAdd`: one unit at exactly its position; a hero gets no order.
template <class A>
void AddHero(const A& a) {
    const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
    BattleUnitOrder unit;
    unit.instanceId = a.HeroId;
    unit.configId = a.TypeId;
    unit.isAttacker = !a.IsEnemy;
    unit.x = a.PosX;
    unit.y = a.PosY;
    unit.level = a.Level;
    unit.order = kOrderAwait;
    const std::optional<BattleEntityKey> entity = battle->CreateBattleUnit(unit);
    GuideUnitCache::SetAttacker(a.HeroId, !a.IsEnemy);
    if (a.IsEnemy && entity) {
        battle->SetGuardPlace(*entity, false, unit.x, unit.y, 0, 0);
    }
}

/// Building creation: a server building record of the parameters, handed to the map; a missing record adds nothing.
void AddBuilding(const std::shared_ptr<BuildingAddData>& data) {
    if (!data) {
        return;
    }
    auto record = std::make_shared<CJsonBuilding>();
    record->type = Narrow16(data->TypeId);
    record->id = data->BuildingId;
    record->level = data->Level;
    record->x = TruncateToward0(data->PosX);
    record->y = TruncateToward0(data->PosY);
    MapDefinePort::Current()->AddGuideMapBuild(record);
}

/// Whether the check variants add: the checked unit is not alive on its recorded side.
bool CheckedUnitMissing(int64_t checkUnitId) { return !AliveOnItsSide(*BattleWorldPort::Current(), checkUnitId); }

/// Orders each listed unit that is alive to move to `pos`.
void MoveAlive(const std::vector<int64_t>& ids, const GuideVector2& pos) {
    const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
    for (const int64_t id : ids) {
        if (AliveOnItsSide(*battle, id)) {
            battle->MoveTo(id, pos.x, pos.y, SideOf(id));
        }
    }
}

/// Runs the cloud curtain to its end.
eng::Routine RunCurtain(bool close) {
    auto done = std::make_shared<bool>(false);
    auto finish = [done] { *done = true; };
    if (close) {
        DialogsPort::Current()->CloudsCLose(finish);
    } else {
        DialogsPort::Current()->CloudsOpen(finish);
    }
    while (!*done) {
        co_await eng::NextFrame{};
    }
}

/// Sets `element`'s local position to where the building shows on the screen, measured in its parent's rectangle:
/// the building's view position through the map's camera to a pixel, then that pixel into the parent. Nothing
/// happens without the building on the map, the element, either camera, or a parent rectangle that takes the point.
void PinOverBuilding(int64_t buildingId, eng::SceneObject* element) {
    const std::shared_ptr<MapDefinePort> map = MapDefinePort::Current();
    const std::optional<eng::Vector3> view = map->GetMapBuildViewPosition(buildingId);
    eng::Camera* sceneCamera = map->SceneCamera();
    if (!view || !element || !sceneCamera || !LauncherPort::Current()->UISystemCamera()) {
        return;
    }
    const auto* parent = dynamic_cast<const eng::RectTransform*>(element->transform().parent());
    if (!parent) {
        return;
    }
    const eng::Vector3 screen = sceneCamera->WorldToScreenPoint({view->x, view->y, 0});
    const std::optional<eng::Vector2> local =
        eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y});
    if (local) {
        element->transform().SetLocalPosition({local->x, local->y, 0});
    }
}

}  // namespace

eng::Routine GShowAccFun::Action() {
    if (UIGuideMain* main = UIGuideMain::Instance()) {
        if (eng::SceneObject* panel = main->GoBuildingFun()) {
            panel->SetActive(true);
        }
        if (const std::optional<std::string> title = BuildingGatePort::Current()->OnceBuildingSelfNameLv(TypeId)) {
            main->ShowFunBtn(kCommonAcc, *title, "");
        }
    }
    co_await eng::NextFrame{};
}

eng::Routine SetScreenPos::Action() {
    // The move always glides, whatever `SmoothMove` says.
    MapDefinePort::Current()->MoveCameraTo(PosX, PosY, true);
    co_await eng::NextFrame{};
}

eng::Routine SetScreenCtrl::Action() {
    try {
        MapDefinePort::Current()->SetEnableMovePosition(CanMove);
        MapDefinePort::Current()->SetEnableChangeViewSize(CanScale);
    } catch (const std::exception&) {
        // Without a map or its handler there is no camera to allow or forbid anything.
    }
    co_await eng::NextFrame{};
}

eng::Routine GUnitAdd::Action() {
    AddUnits(*this);
    co_await eng::NextFrame{};
}

eng::Routine GUnitCheckAdd::Action() {
    if (CheckedUnitMissing(CheckUnitId)) {
        AddUnits(*this);
    }
    co_await eng::NextFrame{};
}

eng::Routine GSetUnitGod::Action() {
    const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
    for (const int64_t id : UnitIds) {
        if (IsGod) {
            battle->SetUnitNotAsGoal(id, SideOf(id));
        } else {
            battle->CancelUnitNotAsGoal(id, SideOf(id));
        }
    }
    co_await eng::NextFrame{};
}

eng::Routine GHeroAdd::Action() {
    AddHero(*this);
    co_await eng::NextFrame{};
}

eng::Routine GHeroCheckAdd::Action() {
    if (CheckedUnitMissing(CheckUnitId)) {
        AddHero(*this);
    }
    co_await eng::NextFrame{};
}

eng::Routine GBuildingAdd::Action() {
    AddBuilding(data);
    co_await eng::NextFrame{};
}

eng::Routine GBuildingCheckAdd::Action() {
    if (CheckedUnitMissing(CheckUnitId)) {
        AddBuilding(data);
    }
    co_await eng::NextFrame{};
}

eng::Routine GBuildingAddMore::Action() {
    for (const std::shared_ptr<BuildingAddData>& one : data) {
        AddBuilding(one);
    }
    co_await eng::NextFrame{};
}

eng::Routine GBuildingSetSel::Action() {
    MapDefinePort::Current()->SelectMapBuild(BuildingId, IsSelect);
    co_await eng::NextFrame{};
}

eng::Routine GBuildingShowTime::Action() {
    MapDefinePort::Current()->ShowTimeBar(BuildingId, RemainTime);
    co_await eng::NextFrame{};
}

eng::Routine GBuildingSetTime::Action() {
    MapDefinePort::Current()->SetTimeBar(BuildingId, RemainTime);
    co_await eng::NextFrame{};
}

eng::Routine GBuildingGiveBack::Action() {
    BuildingGatePort::Current()->GuideGiveBackBuildingData(TypeId);
    co_await eng::NextFrame{};
}

eng::Routine GTurretSet::Action() {
    for (const std::shared_ptr<TurretAddData>& one : data) {
        if (!one) {
            continue;
        }
        auto turret = std::make_shared<CJsonTurrets>();
        turret->id = one->ServerId;
        turret->building_id = one->BuildingId;
        turret->previous_type = Narrow16(one->TypeID);
        turret->previous_level = static_cast<int16_t>(one->Level);
        MapDefinePort::Current()->AddTurretUnitByGuide(turret);
    }
    co_await eng::NextFrame{};
}

void GUpdateUIPosByBuilding::RestoreLayoutRefs(const eng::LayoutValue& v, eng::LayoutRecordReader& reader) {
    if (const eng::LayoutValue* obj = v.Find("UIObj")) {
        UIObj = reader.Object(*obj);
    }
}

eng::Routine GUpdateUIPosByBuilding::Action() {
    try {
        PinOverBuilding(BuildingId, UIObj.get());
    } catch (const std::exception&) {
        // A map or interface that is not there to pin to leaves the element where it is.
    }
    co_await eng::NextFrame{};
}

eng::Routine GCloudShow::Action() { return RunCurtain(IsShow); }

eng::Routine GShowMessage::Action() {
    DialogsPort::Current()->ShowMessage(TagUseLoc ? Localization::GetText(Message) : Message, kMessageNormal);
    co_await eng::NextFrame{};
}

eng::Routine GChangePhase::Action() {
    BattleMgrPort::Current()->SimulatePhaseChange(phase);
    co_await eng::NextFrame{};
}

eng::Routine GBattlePause::Action() {
    BattleWorldPort::Current()->PauseGame(!IsPause);
    co_await eng::NextFrame{};
}

eng::Routine GBattleAuto::Action() {
    BattleWorldPort::Current()->SetAutoMode(IsAutoBattle);
    co_await eng::NextFrame{};
}

eng::Routine GDestroyBattleObj::Action() {
    const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
    for (const int64_t id : ObjIds) {
        battle->SetHp(id, 0, SideOf(id));
        battle->DestroyUnit(id, SideOf(id));
    }
    co_await eng::NextFrame{};
}

eng::Routine GDestroyBattleObjByCount::Action() {
    const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
    for (int32_t i = 0; i < ObjCount; ++i) {
        const std::optional<int64_t> id = IdAt(ObjStartId, i);
        if (!id) {
            break;
        }
        battle->SetHp(*id, 0, SideOf(*id));
        battle->DestroyUnit(*id, SideOf(*id));
    }
    co_await eng::NextFrame{};
}

eng::Routine GDestroyAllObj::Action() {
    BattleWorldPort::Current()->ClearAll();
    co_await eng::NextFrame{};
}

eng::Routine GSetAttackGoal::Action() {
    const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
    if (AliveOnItsSide(*battle, AttackerId) && AliveOnItsSide(*battle, TargetId)) {
        // The helper looks both ids up on the attacking side.
        battle->SetGoal(AttackerId, TargetId, true);
    }
    co_await eng::NextFrame{};
}

eng::Routine GSelectUnit::Action() {
    const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
    for (const int64_t id : UnitIds) {
        if (AliveOnItsSide(*battle, id)) {
            battle->SelectUnit(id, SideOf(id));
        }
    }
    co_await eng::NextFrame{};
}

eng::Routine GUnitMoveTo::Action() {
    MoveAlive(UnitIds, WPos);
    co_await eng::NextFrame{};
    if (!IsNeedArrived) {
        co_await eng::NextFrame{};
        co_return;
    }
    for (;;) {
        // Only `Moving` counts as still on the way: a dead, vanished or otherwise reporting unit has arrived.
        const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
        bool moving = false;
        for (const int64_t id : UnitIds) {
            if (AliveOnItsSide(*battle, id) && battle->GetMoveState(id, SideOf(id)) == kNavMoving) {
                moving = true;
                break;
            }
        }
        co_await eng::NextFrame{};
        if (!moving) {
            co_return;
        }
    }
}

eng::Routine GUnitMoveToWaitTime::Action() {
    MoveAlive(UnitIds, WPos);
    if (WaitTime > 0) {
        co_await eng::WaitSeconds{WaitTime};
    }
    co_await eng::NextFrame{};
}

eng::Routine GSetUnitHp::Action() {
    const std::shared_ptr<BattleWorldPort> battle = BattleWorldPort::Current();
    for (const int64_t id : UnitIds) {
        battle->SetHp(id, HP, SideOf(id));
    }
    co_await eng::NextFrame{};
}

}  // namespace wendle
