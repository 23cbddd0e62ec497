// The defence modes' shared rules: wave placements, the delayed finish and own-unit selection.
#include "battle/modes/DefenseModeRules.h"

#include <exception>
#include <string>

#include "battle/systems/BattleFindSystem.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/ConfigExtends.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/presentation/CursorSystem.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "foundation/schedule/Scheduler.h"
#include "net/messages/BattleMessages.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle::defense {
namespace {

using eng::ecs::Entity;
using UCP = UnitCommandProcessor;

// In seconds of real time. The comparison is strict, so a second click exactly 0.5 s after the
// first no longer counts as a double click.
constexpr float kDoubleClickTime = 0.5f;

bool IsHero(int unitType) {
    try {
        return ConfigExtends::ToItemType(unitType) == ItemType::Hero;
    } catch (const std::exception&) {
        return false;  // an id of no kind is sent as a unit; the server refuses it
    }
}

// Holds the battle's token weakly, so a pending finish does not keep the token alive. The token is
// tested after the wait because the battle may end during that frame.
eng::Routine FinishRoutine(std::weak_ptr<int> battle) {
    co_await eng::NextFrame{};
    if (battle.expired()) {
        co_return;  // that battle is over; whatever runs now is another one
    }
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->ReqBeFinish(false);
    }
}

}  // namespace

// Builds one wave's entry: all units share the anchor for the direction of `angle`, and each adds
// its own random offset, so equal calls can give different positions. A `count` of zero or less
// yields an entry with the wave index and no units.
std::shared_ptr<MsgReqBattleMultiInput_Data> PlaceUnits(int waveIndex, int unitType, int count, int angle,
                                                        int firstHeroIndex) {
    auto entry = std::make_shared<MsgReqBattleMultiInput_Data>();
    entry->wave = waveIndex;
    const int dir = BattleLogicHelper::Get8Dir(angle);
    const BattleMapPort* map = BattleMapPort::Current();
    const eng::Rect grid = map ? map->GridRectIso() : eng::Rect();
    const eng::Vector2 anchor = BattleLogicHelper::GetDefensePlaceFixedPosition(dir, grid);
    const bool hero = IsHero(unitType);
    const BattleSessionPort* session = BattleSessionPort::Current();
    entry->units.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        const eng::Vector2 iso = anchor + BattleLogicHelper::GetDefensePlaceRandomPosition(dir);
        auto unit = std::make_shared<MsgReqBattleInput>();
        // Turns the iso point into map axes in hundredths, and the cast drops the rest toward
        // zero. For example, iso (10, 4) gives X = 6 * 100 = 600 and Y = 14 / 2 * 100 = 700.
        unit->X = static_cast<int64_t>((iso.x - iso.y) * 100.0f);
        unit->Y = static_cast<int64_t>((iso.x + iso.y) / 2.0f * 100.0f);
        if (hero) {
            unit->unitType = 0;
            // Heroes go out by instance id with unit type 0. With `firstHeroIndex` 2 and `count`
            // 3, indexes 2, 3 and 4 are looked up, so a caller placing the same hero type in
            // several waves must advance the index itself.
            unit->heroId = session ? session->GetInstanceId(true, unitType, firstHeroIndex + i) : 0;
        } else {
            unit->unitType = unitType;
            unit->heroId = 0;
        }
        entry->units.push_back(std::move(unit));
    }
    return entry;
}

void FinishNextFrame(const std::shared_ptr<int>& battle) {
    eng::RoutineHandle handle;  // not kept: the token, not the handle, decides whether it acts
    Scheduler::Instance()->StartCoroutine(FinishRoutine(battle), handle);
}

// A click on a unit that is not the sole selection makes it so. Clicking the sole selected unit
// again widens the selection to its type within the double-click time, and deselects it later:
// clicks at 10.0 and 10.3 widen, clicks at 10.0 and 10.8 deselect.
void Selection::ClickDefender(Entity unit) {
    const float now = static_cast<float>(eng::Time::RealtimeSinceStartup());
    if (!units.empty()) {
        if (!(units.size() == 1 && units.front() == unit)) {
            UCP::UnSelect(units);
            units.assign(1, unit);
            UCP::Select(unit);
        } else if (now - lastClickTime < kDoubleClickTime) {
            if (BattleFindSystem* find = BattleFindSystem::Instance()) {
                units = find->FindUnitsByType(unit, false);
                UCP::Select(units);
            }
        } else {
            UCP::UnSelect(unit);
            units.clear();
        }
    } else {
        units.push_back(unit);
        UCP::Select(unit);
    }
    // Stamped on every path, so the interval runs from the latest click on any defender, including
    // one that deselected.
    lastClickTime = now;
}

void Selection::ClickAttacker(Entity enemy) const {
    if (units.empty()) {
        return;
    }
    UCP::SetAttckerCommandAtkTo(units, enemy);
    if (CursorSystem* cursors = CursorSystem::Instance()) {
        cursors->OnCursorAttack(enemy);
    }
}

// False means nothing was selected and no order was given, so the caller can use the tap
// otherwise.
bool Selection::MoveTo(eng::Vector2 point) const {
    if (units.empty()) {
        return false;
    }
    UCP::SetAttckerCommandMoveTo(units, point);
    if (CursorSystem* cursors = CursorSystem::Instance()) {
        cursors->OnCursorMove(point);
    }
    return true;
}

// The old selection is dropped first, so a box that catches nothing leaves nothing selected.
void Selection::Rect(const CEvent::RectSelect& e) {
    if (!units.empty()) {
        UCP::UnSelect(units);
        units.clear();
    }
    BattleFindSystem* find = BattleFindSystem::Instance();
    if (!find) {
        return;
    }
    units = find->FindDefenderUnitsInRectArea(eng::Rect::MinMax(e.leftDown, e.rightUp));
    UCP::Select(units);
}

void Selection::AllIn(bool all) {
    if (!all) {
        UCP::UnSelect(units);
        units.clear();
        BattleWorld::SetUnitAllIn(false);
        return;
    }
    units.clear();
    BattleFindSystem* find = BattleFindSystem::Instance();
    if (!find) {
        return;
    }
    units = find->FindAllDefenderUnits();
    // The all-in flag is raised only when at least one defender was found; otherwise it keeps its
    // earlier value.
    if (!units.empty()) {
        BattleWorld::SetUnitAllIn(true);
        UCP::Select(units);
    }
}

}  // namespace wendle::defense
