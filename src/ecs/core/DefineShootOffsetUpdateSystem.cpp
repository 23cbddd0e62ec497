// The facing rule and the self-defined muzzle offsets.
#include "ecs/core/DefineShootOffsetUpdateSystem.h"

#include <cmath>

#include "config/battle/UnitECSData.h"
#include "config/ConfigHelper.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

// Halves go to the even neighbour whatever the floating-point environment says.
int32_t RoundHalfToEven(float q) {
    const float low = std::floor(q);
    const float frac = q - low;
    auto i = static_cast<int32_t>(low);
    // An exact half moves up only from an odd floor: 0.5 stays 0, 1.5 becomes 2.
    if (frac > 0.5f || (frac == 0.5f && (i % 2) != 0)) {
        ++i;
    }
    return i;
}

}  // namespace

// With 8 facings, angle -90 gives 4500 hundredths, 45 * 8 / 360 = 1, so facing 1; angle 0 gives
// -4500, wrapped to 31500, so facing 7.
int32_t DefineShootOffsetUpdateSystem::FacingIndex(int32_t angle, int32_t towardsCount) {
    // Hundredths of a degree in [0, 36000); the remainder keeps the dividend's sign.
    const float hundredths = static_cast<float>(-45 - angle) * 100.0f;
    int64_t c = static_cast<int64_t>(std::trunc(hundredths)) % 36000;
    if (c < 0) {
        c += 36000;
    }
    const float h = static_cast<float>(c) * 0.01f * static_cast<float>(towardsCount);
    const float q = h / 360.0f;
    const int32_t i = RoundHalfToEven(q);
    // Just below a full turn the rounding reaches the count itself: angle -44 with 8 facings gives
    // 7.98, rounded to 8, which is facing 0 again.
    return i >= towardsCount ? 0 : i;
}

void DefineShootOffsetUpdateSystem::OnCreate() {
    // The change filter works on whole blocks, so entities that did not turn come through too;
    // OnUpdate sorts them out by their last angle.
    __shootOffsetUpdateQuery = &GetQuery(eng::ecs::QueryDesc()
                                             .With<BattleEntityTag, Rotate, ShootOffset, ShootOffsetDefine>()
                                             .Without<ForbidAction, AttackBombermanStyle>()
                                             .Changed<Rotate>());
    visit_.reserve(16);
}

void DefineShootOffsetUpdateSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    // The entities are listed first, so the component writes happen after the walk over the blocks
    // has ended.
    visit_.clear();
    __shootOffsetUpdateQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const eng::ecs::Entity e : view.Entities()) {
            visit_.push_back(e);
        }
    });
    const auto& pool = ConfigHelper::UnitStatePool();
    for (const eng::ecs::Entity e : visit_) {
        const int32_t a = em.GetComponent<Rotate>(e).angle;
        if (a == em.GetComponent<ShootOffset>(e).lastShootAngle) {
            continue;
        }
        const ShootOffsetDefine& define = em.GetComponent<ShootOffsetDefine>(e);
        const auto found = pool.find(define.unitType);
        if (found == pool.end()) {
            // The last angle stays unset here, so the entity is tried again when its block next
            // passes the filter.
            continue;
        }
        const int32_t n = define.towardsCount;
        if (n < 1) {
            // Without facings there is nothing to look up; storing the angle ends the work for
            // this heading and leaves the offset as it was.
            em.WriteComponent<ShootOffset>(e).lastShootAngle = a;
            continue;
        }
        const auto& offsets = found->second.shootOffsetMap;
        if (offsets.empty()) {
            continue;
        }
        const int32_t i = FacingIndex(a, n);
        if (static_cast<size_t>(i) >= offsets.size()) {
            continue;  // tried again after the next turn
        }
        const eng::Vector2 fixed = define.offset;
        // Write access is taken only once a listed offset is certain, and angle and offset change
        // together.
        ShootOffset& shoot = em.WriteComponent<ShootOffset>(e);
        shoot.lastShootAngle = a;
        shoot.offset = fixed + offsets[static_cast<size_t>(i)];
    }
}

}  // namespace wendle
