// MilitaryUnit: reading its record, its properties and export, the routes it is given, facing the centre and
// the names of the unit types.
#include "legacy/MilitaryUnit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Item.gen.h"
#include "engine/math/FloatMath.h"
#include "legacy/ABTest.h"
#include "legacy/Building.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/UnitTypeSets.h"

namespace wendle::legacy {

namespace {

using unit_types::InRanges;
using unit_types::OneOf;

/// `value` x `factor`, truncated and kept within the 32-bit range.
int32_t Scaled(int32_t value, double factor) {
    // Worked out in double, so the product can't overflow before the clamp; converting an
    // out-of-range double to int32_t would be undefined. Truncation goes towards zero: 7 x 0.2 =
    // 1.4 gives 1.
    const double v = std::trunc(static_cast<double>(value) * factor);
    return static_cast<int32_t>(std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

/// `ID_NAME_MAPPING`: the unit types with a name of their own. The types 350..353, 381..389,
/// 6000..6030 and 6901..6903 are named by their number, as every type without an entry is.
constexpr std::array<std::pair<int32_t, std::string_view>, 52> kIdNameMapping = {{
    {250, "reinforcement"},
    {302, "rifleman"},
    {303, "marine"},
    {304, "rpg"},
    {305, "flame"},
    {306, "sniper"},
    {307, "bomber"},
    {308, "tech"},
    {309, "medic"},
    {310, "drone"},
    {311, "buggy"},
    {312, "humvee"},
    {313, "mav"},
    {314, "tank1"},
    {315, "tank2"},
    {316, "tank3"},
    {321, "megatank"},
    {322, "wingdrone"},
    {323, "chopperdrone"},
    {324, "chopper1"},
    {326, "plane1"},
    {327, "plane2"},
    {328, "mech"},
    {330, "rifleman_super"},
    {331, "marine_super"},
    {332, "rpg_super"},
    {333, "flame_super"},
    {334, "sniper_super"},
    {335, "bomber_super"},
    {338, "mech_super"},
    {339, "drone_super"},
    {340, "buggy_super"},
    {341, "humvee_super"},
    {342, "mav_super"},
    {343, "tank1_super"},
    {344, "tank2_super"},
    {345, "tank3_super"},
    {346, "megatank_super"},
    {347, "wingdrone_super"},
    {348, "chopperdrone_super"},
    {349, "chopper1_super"},
    {370, "plane1_super"},
    {371, "plane2_super"},
    {372, "zombie_melee_slow"},
    {373, "zombie_melee_fast"},
    {374, "zombie_flame"},
    {375, "zombie_bomber_slow"},
    {376, "zombie_bomber_fast"},
    {377, "zombie_tank_slow"},
    {378, "zombie_tank_fast"},
    {379, "zombie_wingdrone"},
    {380, "zombie_chopper1"},
}};

}  // namespace

// Sets the side and first behaviour, then derives nFrameHeight from the tallest frame of the
// "static" state. Without a row or that state the height starts from 0.
void MilitaryUnit::PreInitialize(const Data* data, bool isAttacker) {
    Unit::PreInitialize(data);
    IsAttacker = isAttacker;
    if (isAttacker) {
        bMine = true;
        ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
    } else {
        ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_STANDBY);
    }
    int32_t height = 0;
    if (const std::shared_ptr<STATE_DATA> state = ItemConfig ? ItemConfig->getState("static") : nullptr) {
        for (const FRAME_DATA& frame : state->frameList) {
            height = std::max(height, frame.nHeight);
        }
    }
    if (ItemConfig && ItemConfig->air >= 1) {
        // A flying unit's sprite stands above its shadow.
        height = eng::TruncToInt(static_cast<double>(height) + (150 - static_cast<double>(height) * 0.5));
    }
    // Applied after the flying adjustment, and the order changes the result: a flying unit of
    // these types with height 100 goes to 200, then 150, whereas scaling first would end at 187.
    if (InRanges(Type, {{310, 321}, {328, 328}, {338, 346}})) {
        height = eng::TruncToInt(static_cast<double>(height) * 0.75);
    }
    nFrameHeight = height;
}

// Settles the level first, then reads the level-dependent values from the row, applies the
// IsNurfEnemy factors and finally copies the view range. Without a row the values read here start
// from 0.
void MilitaryUnit::SetProps() {
    int32_t level = 0;
    // A stance of 100 or more carries the level: 103 means level 3. Below that a hero keeps its
    // own Level and other units fall through to level 1, as does a stance of exactly 100.
    if (nStance > 99) {
        level = nStance - 100;
    } else if (dynamic_cast<const Hero*>(this) != nullptr) {
        level = Level;
    }
    if (level == 0) {
        level = 1;
    }
    // Stored before the base call, so Unit::SetProps runs with the chosen level.
    Level = level;
    Unit::SetProps();
    const Item* row = ItemConfig.get();
    // Levels count from 1 but the row's values are indexed from 0, hence level - 1; the fallback
    // above keeps the index from being -1.
    nViewRange = row ? row->Get("viewRange", level - 1) : 0;
    m_Damage = row ? row->Get("damage", level - 1) : 0;
    if (const EntityManager* manager = Game::EntityMgr(); manager != nullptr && manager->IsNurfEnemy) {
        if (IsAttacker) {
            // The floor of 1 matters for small values: damage 4 scales to 0.8, which truncates to
            // 0. It also lifts a damage of 0 to 1.
            m_Damage = std::max(1, Scaled(m_Damage, 0.2));
            nViewRange = Scaled(nViewRange, 0.6);
        } else if (OneOf(Type, {314, 377, 378, 386, 387})) {
            // These types get a fixed view range in place of a scaled one, so their row's
            // viewRange has no effect here.
            nViewRange = 400;
            MaxSpeed = Scaled(MaxSpeed, 1.8);
            m_Damage = Scaled(m_Damage, 2);
        } else {
            m_Damage = Scaled(m_Damage, 2);
            nViewRange = Scaled(nViewRange, 0.9);
        }
    }
    // Copied after the factors above, so the run range follows the adjusted view range: 500 in the
    // row becomes 300 for an attacker under IsNurfEnemy.
    nRunRange = nViewRange;
    FireRate = row ? row->fireRate : 0;
    ClipSize = row ? row->clipSize : 0;
    ReloadTime = row ? row->reloadTime : 0;
    ProjectileId = row ? row->projectileId : 0;
}

void MilitaryUnit::ExportData(ENTITY_DATA& data) const {
    Unit::ExportData(data);
    // Runs after the base export, so the destination replaces any position written there.
    if (HasTargetPoint) {
        data.x = eng::TruncToInt(TargetPoint.x);
        data.y = eng::TruncToInt(TargetPoint.y);
    }
    // A negative stance means there is none to export, and data.s stays as it was.
    if (m_nStance >= 0) {
        data.s = m_nStance;
    }
    if (Container) {
        data.c = static_cast<int32_t>(Container->Id);
    }
}

std::string MilitaryUnit::FindNameById(int32_t unitType) {
    for (const auto& [id, name] : kIdNameMapping) {
        if (id == unitType) {
            return std::string(name);
        }
    }
    // An unlisted type is its own name: 350 gives "350", while 302 gives "rifleman".
    return std::to_string(unitType);
}

bool MilitaryUnit::SetWaypoints(const std::vector<eng::Vector2>& waypoints, Entity* target, bool retargeting) {
    // Retargeting ignores the given waypoints and target: the unit leaves its path, looks for a
    // target afresh and reports success whatever the search finds.
    if (retargeting) {
        IsPathing = false;
        FindTarget(true);
        return true;
    }
    // Saved before the base call receives the new route; an empty route is recorded as NULL_POINT.
    OldWaypointsFront = Waypoints.empty() ? Constants::NULL_POINT : Waypoints.front();
    if (!Unit::SetWaypoints(waypoints, target, false)) {
        return false;
    }
    const auto isWall = [](const Entity* e) {
        // dynamic_cast gives null for a null pointer, so the lambda accepts a missing target and
        // reads Type only from a real building.
        return dynamic_cast<const Building*>(e) != nullptr &&
               e->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL);
    };
    m_pNextTarget.reset();
    // When the unit now targets a wall but was sent at something else, the intended target is
    // remembered for later. The explicit null test is needed because a null target also passes as
    // "not a wall". The reference is weak, so it doesn't keep the target alive.
    if (!isWall(target) && isWall(TargetBuilding.get()) && target != nullptr) {
        m_pNextTarget = target->weak_from_this();
    }
    if (TargetBuilding || TargetUnit) {
        ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
    }
    return true;
}

void MilitaryUnit::Path2Center() {
    Angle = CommonUtil::Angle({0, 0}, Position);
    // Both angles are made equal, leaving no turn outstanding.
    TargetAngle = Angle;
    if (Game::ab().IsAIEnabled) {
        // Properties are refreshed first, so the search starts with current ranges and damage.
        SetProps();
        FindTarget(true);
    }
}

void MilitaryUnit::SetDepthCheckXY() {
    m_nDepthCheckX = eng::TruncToInt(X);
    m_nDepthCheckY = eng::TruncToInt(Y);
}

// Drops both target references together with the flags describing them, and hands control back to
// the AI through bUseAI. The route and m_pNextTarget are left alone.
void MilitaryUnit::ClearTarget() {
    HasTarget = false;
    bAtTarget = false;
    bUseAI = true;
    TargetBuilding.reset();
    TargetUnit.reset();
    bTargetLock = false;
    // Assigned directly, so ChangeBehavior does not run here as it does elsewhere in this class.
    eBehavior = UNIT_BEHAVIOR::BEHAVIOR_STANDBY;
}

void MilitaryUnit::ResetTick() {
    Unit::ResetTick();
    // Firing state starts over after the base reset, so a reload under way does not carry on.
    nFired = 0;
    nReloadCD = 0;
    nFiringImageCD = 0;
}

}  // namespace wendle::legacy
