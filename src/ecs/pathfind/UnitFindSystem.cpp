// Finding units by a tapped point and by kind.
#include "ecs/pathfind/UnitFindSystem.h"

#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/render/ChunkMainThreadRunner.h"
#include "ecs/UnitState.gen.h"

namespace wendle {
namespace {

// The query asks for army or hero units; a block of neither kind is passed over.
bool IsUnitBlock(const eng::ecs::BlockView& b) { return b.Has<UnitArmyType>() || b.Has<UnitHeroType>(); }

}  // namespace

UnitFindSystem* UnitFindSystem::Instance() { return WorldSystem<UnitFindSystem>(); }

void UnitFindSystem::OnCreate() {
    __dynamicUnitQuery = &GetQuery(eng::ecs::QueryDesc().With<PerformerType, Position, ConfigID, Size>());
    IUnitFinder::Install(this);
}

void UnitFindSystem::OnDestroy() {
    if (IUnitFinder::Current() == this) {
        IUnitFinder::Install(nullptr);
    }
}

eng::ecs::Entity UnitFindSystem::FindUnitByPos(eng::Vector2 position) {
    // The blocks in order, up to the first that reports a hit.
    struct Finder {
        eng::Vector2 position;
        eng::ecs::Entity found;
        bool OnRun(eng::ecs::BlockView& b, int32_t) {
            if (!IsUnitBlock(b)) {
                return false;
            }
            const auto positions = b.Read<Position>();
            const auto sizes = b.Read<Size>();
            const auto entities = b.Entities();
            for (uint32_t i = 0; i < b.Count(); ++i) {
                const eng::Vector2 p = positions[i].position;
                const eng::Vector2 s = sizes[i].value;
                const float left = p.x - s.x / 2 - kTapMargin;
                const float bottom = p.y - s.y / 2 - kTapMargin;
                const float width = s.x + 2 * kTapMargin;
                const float height = s.y + 2 * kTapMargin;
                if (position.x >= left && position.x < left + width && position.y >= bottom &&
                    position.y < bottom + height) {
                    found = entities[i];
                    return true;
                }
            }
            return false;
        }
    } finder{position, {}};
    ChunkMainThreadRunner::RunFindChunk(finder, *__dynamicUnitQuery);
    return finder.found;
}

void UnitFindSystem::FindUnitsByType(eng::ecs::Entity source, std::vector<eng::ecs::Entity>& list) {
    const ConfigID* id = Entities().TryGetComponent<ConfigID>(source);
    if (!id) {
        return;  // a source that is gone or has no kind has no units of its kind
    }
    FindUnitsByType(id->itemId, list);
}

void UnitFindSystem::FindUnitsByType(int32_t type, std::vector<eng::ecs::Entity>& list) {
    __dynamicUnitQuery->ForEachBlock([&](eng::ecs::BlockView& b) {
        if (!IsUnitBlock(b)) {
            return;
        }
        const auto ids = b.Read<ConfigID>();
        const auto entities = b.Entities();
        for (uint32_t i = 0; i < b.Count(); ++i) {
            if (ids[i].itemId == type) {
                list.push_back(entities[i]);
            }
        }
    });
}

}  // namespace wendle
