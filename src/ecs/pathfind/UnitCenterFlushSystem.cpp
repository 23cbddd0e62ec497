// Iso positions and centres of units that moved.
#include "ecs/pathfind/UnitCenterFlushSystem.h"

#include <cmath>

#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"

namespace wendle {

void UnitCenterFlushSystem::OnCreate() {
    units_ = &GetQuery(eng::ecs::QueryDesc().With<ConfigID, Size>().Changed<Position>());
}

void UnitCenterFlushSystem::OnUpdate() {
    // In double precision, as the bobbing has always been computed.
    const auto fluctuate = static_cast<float>(0.1 * std::sin(1.5 * ElapsedTime()));
    units_->ForEachBlock([fluctuate](eng::ecs::BlockView& b) {
        const auto ids = b.Read<ConfigID>();
        const auto sizes = b.Read<Size>();
        auto positions = b.Write<Position>();
        for (uint32_t i = 0; i < b.Count(); ++i) {
            Position& p = positions[i];
            p.positionIso = {p.position.y + p.position.x / 2, p.position.y - p.position.x / 2};
            if (ids[i].type == ItemType::Building) {
                p.centerIso = {p.positionIso.x - sizes[i].sizeX / 2, p.positionIso.y - sizes[i].sizeY / 2};
                p.center = {p.centerIso.x - p.centerIso.y, (p.centerIso.x + p.centerIso.y) / 2};
            } else {
                p.center = p.position + p.offset;
                p.centerIso = {p.center.y + p.center.x / 2, p.center.y - p.center.x / 2};
            }
            if (ids[i].special == ItemSpecial::AirForce) {
                p.fluctuate = fluctuate;
            }
        }
    });
}

}  // namespace wendle
