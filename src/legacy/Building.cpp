// Building: the state name by health and level, the properties of the level, the collision rectangle and power.
#include "legacy/Building.h"

#include <cmath>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Item.gen.h"
#include "engine/math/FloatMath.h"
#include "legacy/ModeManager.h"

namespace wendle::legacy {
namespace {

// A display state pattern with "{0}" replaced by the level.
std::string WithLevel(std::string_view pattern, int32_t level) {
    std::string name(pattern);
    const size_t at = name.find("{0}");
    if (at != std::string::npos) {
        // Only the first placeholder is replaced, and 3 is its length; a pattern without one comes
        // back unchanged.
        name.replace(at, 3, std::to_string(level));
    }
    return name;
}

// Whether the row has a presentation state of that name; no row has none.
bool HasState(const Item* row, const std::string& name) { return row && row->getState(name) != nullptr; }

// ceil(v) as a 32-bit result, saturated.
int32_t CeilToInt(double v) { return eng::TruncToInt(std::ceil(v)); }

}  // namespace

std::string Building::GetState() const { return GetStateInMode(ModeManager::CurrentMode()); }

std::string Building::GetStateInMode(GAME_MODE mode) const {
    const Item* row = ItemConfig.get();
    // Halved as a double so that odd maxima are not rounded: with a maximum of 5, 2 hit points are
    // below half and 3 are not.
    const double half = static_cast<double>(HPMax) * 0.5;
    const bool belowHalf = static_cast<double>(HP) < half;
    std::string candidate;
    // In the two excluded modes a building at 0 hit points falls through to the damaged branch
    // instead.
    if (HP < 1 && mode != GAME_MODE::MODE_BUILD && mode != GAME_MODE::MODE_UNION_CITY) {
        candidate = WithLevel(Constants::DISPLAY_STATE_DESTROYED_LEVEL, Level);
        if (!HasState(row, candidate)) {
            candidate = std::string(Constants::DISPLAY_STATE_DESTROYED);
        }
    } else if (belowHalf) {
        candidate = WithLevel(Constants::DISPLAY_STATE_DAMAGED_LEVEL, Level);
        if (!HasState(row, candidate)) {
            candidate = std::string(Constants::DISPLAY_STATE_DAMAGED);
        }
    }
    // Checking belowHalf again matters when the maximum is 0: 0 hit points choose a destroyed name
    // above, but 0 is not below 0, so the normal states are used.
    if (!candidate.empty() && HasState(row, candidate) && belowHalf) {
        return candidate;
    }
    // The level's own state, "static", then the states of the levels below; the last name
    // tried stands when the row has none of them.
    std::string name = WithLevel(Constants::DISPLAY_STATE_NORMAL_LEVEL, Level);
    if (!HasState(row, name)) {
        name = std::string(Constants::DISPLAY_STATE_NORMAL);
    }
    // For level 3 the order is level 3, static, level 2, level 1. Without a row nothing matches,
    // so the level 1 name is returned; at level 1 or below the loop does not run and static
    // stands.
    for (int32_t level = Level - 1; !HasState(row, name) && level >= 1; --level) {
        name = WithLevel(Constants::DISPLAY_STATE_NORMAL_LEVEL, level);
    }
    return name;
}

void Building::SetProps() {
    // The entity's step comes first because the destruction test below reads the hit points it
    // sets.
    Entity::SetProps();
    IsConstructed = CountDownBuild() == 0;
    // Widened to 64 bits so that adding two large countdowns cannot overflow.
    IsUpgrading = int64_t{CountDownBuild()} + CountdownUpgrade() > 0;
    if (HP == 0) {
        IsDestroyed = true;
    }
    // Comes after the hit point test so that a repair overrides it. Nothing else here clears the
    // flag; hit points above 0 leave it as it was.
    if (IsRepairing) {
        IsDestroyed = false;
    }
    m_nDroneMaxUsage = Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_LOOT) ? 2 : 10;
    SetCollideRect();
}

void Building::Tick(float time) {
    Entity::Tick(time);
    Update(0);
}

void Building::Update(int32_t identity) { Entity::Update(identity); }

int32_t Building::PowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const {
    (void)inProducing;
    (void)inUpgrading;
    (void)levelUp;
    return 0;
}

int32_t Building::ProducerPowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const {
    // Either the argument or a running countdown selects the upgrade rate, and levelUp is then
    // ignored. At level 3 the full figure is 3 * 25 + 50 = 125, and half of it, 62.5, rounds up to
    // 63.
    if (inUpgrading || CountdownUpgrade() >= 1) {
        const double f = inProducing ? 1.0 : 0.5;
        return CeilToInt(f * (static_cast<double>(Level) * 25 + 50));
    }
    if (!inProducing) {
        return 0;
    }
    // Level 3 gives 100, or 125 with a level-up.
    return eng::TruncToInt((static_cast<double>(Level) + (levelUp ? 2 : 1)) * 25);
}

void Building::SetCollideRect() {
    // On this and the next early return CollideRect keeps its previous value.
    if (!ItemConfig) {
        return;
    }
    const std::shared_ptr<STATE_DATA> s = GetStateConfig();
    if (!s) {
        return;
    }
    if (Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_DEFENCE_PLATFORM)) {
        // A fixed 120 by 150 rectangle centred on the position; the state's own collision numbers
        // are not used.
        CollideRect = eng::Rect(X - 60, Y - 75, 120, 150);
        return;
    }
    const float x = X + static_cast<float>(s->nCollideX);
    // The height is subtracted because y is the edge the rectangle extends from. With Y 100,
    // offset 10, height 40 and row size 20, y is 100 - 10 - 40 - 10 = 40, and the far edge lies at
    // 80.
    const float y = Y - static_cast<float>(s->nCollideY) - static_cast<float>(s->nCollideHeight) -
                    static_cast<float>(ItemConfig->m_data.nSizeY) * 0.5f;
    CollideRect = eng::Rect(x, y, static_cast<float>(s->nCollideWidth), static_cast<float>(s->nCollideHeight));
}

bool Building::IsMine() const {
    // The mode is checked as well as the type, so the same tower is not reported as own in any
    // other mode.
    return ModeManager::CurrentMode() == GAME_MODE::MODE_ARENA_ATTACK &&
           Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_HERO_ARENA_TOWER_MINE);
}

}  // namespace wendle::legacy
