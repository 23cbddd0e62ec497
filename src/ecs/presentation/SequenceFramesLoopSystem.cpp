// Advancing the frames of unit and building sprite layers on their clock's ticks.
#include "ecs/presentation/SequenceFramesLoopSystem.h"

#include <cmath>
#include <vector>

#include "config/battle/BattleArgs.gen.h"
#include "config/battle/UnitECSData.h"
#include "config/ConfigHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

// Rounds to the nearest integer, a half to the even neighbour, whatever the floating-point mode.
int32_t RoundHalfToEven(float f) {
    // 2.5 has floor 2 and rest 0.5, and 2 is even, so it stays 2; 3.5 has the odd floor 3 and
    // becomes 4. Using floor keeps the rest within 0 to 1 for negative input too: -0.5 has floor
    // -1 and gives 0.
    const float lower = std::floor(f);
    const float rest = f - lower;
    auto k = static_cast<int32_t>(lower);
    if (rest > 0.5f || (rest == 0.5f && (k % 2) != 0)) {
        ++k;
    }
    return k;
}

}  // namespace

TowardIndex SequenceFramesLoopSystem::CalcTowardIndex(int32_t angle, float angleOfPerToward, int32_t towardsCount) {
    // The % operator keeps the sign of the angle, hence the added 360: -90 becomes 270, and so
    // does -450.
    const int32_t a = ((angle % 360) + 360) % 360;
    // A step of 0 or less gives index 0 instead of a division by zero. With steps of 45 degrees,
    // 100 / 45 is about 2.2 and gives 2.
    int32_t k = angleOfPerToward > 0 ? RoundHalfToEven(static_cast<float>(a) / angleOfPerToward) : 0;
    const auto& pool = ConfigHelper::TowardsPool();
    const auto list = pool.find(towardsCount);
    if (list == pool.end() || list->second.Length() == 0) {
        return {};  // no facing list: column 0 as drawn
    }
    // This also closes the circle: with eight facings of 45 degrees, 350 / 45 is about 7.8 and
    // rounds to 8, one past the list, which is facing 0 again.
    if (k < 0 || static_cast<size_t>(k) >= list->second.Length()) {
        k = 0;
    }
    // The sign of an entry carries the mirroring: 3 is column 3 as drawn, -3 is column 3 mirrored.
    // Column 0 has no negative, so 99 stands for column 0 mirrored.
    const int32_t e = list->second[static_cast<size_t>(k)];
    if (e == 99) {
        return {0, true};
    }
    return e < 0 ? TowardIndex{-e, true} : TowardIndex{e, false};
}

eng::Vector2 SequenceFramesLoopSystem::SpritePivot(eng::Vector2 pivot, eng::Vector2 sourceSize, eng::Rect rect,
                                                   bool flipX) {
    // rect.y counts down from the top while the pivot counts up, hence 1 - pivot.y. For a 100 by
    // 100 source, pivot (0.5, 0.5) and rect x 20, y 10, width 40, height 60, px is (50 - 20) / 40
    // = 0.75 and py is (60 - (50 - 10)) / 60, about 0.33; mirrored, px is 0.25. A pivot outside
    // the trimmed rect gives values outside 0 to 1. Width and height must not be 0.
    float px = (pivot.x * sourceSize.x - rect.x) / rect.width;
    const float py = (rect.height - ((1 - pivot.y) * sourceSize.y - rect.y)) / rect.height;
    if (flipX) {
        px = 1 - px;
    }
    return {px, py};
}

void SequenceFramesLoopSystem::OnCreate() {
    // Rotate is not asked for, since OnUpdate takes angle 0 without it. An entity with
    // ForbidAction drops out and keeps its last frame.
    query_ = &GetQuery(eng::ecs::QueryDesc{}
                           .With<SequenceFramesAutoPlay, AnimationArgs, CurrentState, ConfigID, VisibleState>()
                           .With<AnimationFpsTimer, AnimationID, ItemSprite>()
                           .Without<ForbidAction>());
}

void SequenceFramesLoopSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    const auto& pool = ConfigHelper::UnitStatePool();
    const std::vector<eng::ecs::Entity> entities = query_->ToEntityArray();
    for (eng::ecs::Entity e : entities) {
        // Layers advance only in updates where the entity's timer has playEnable set; this is what
        // sets their speed.
        if (!em.GetComponent<AnimationFpsTimer>(e).playEnable) {
            continue;
        }
        const int32_t s = em.GetComponent<CurrentState>(e).stateKey;
        const auto table = pool.find(em.GetComponent<ConfigID>(e).itemId);
        if (table == pool.end() || em.ReadList<ItemSprite>(e).empty()) {
            continue;
        }
        auto layers = em.GetList<ItemSprite>(e);
        const AnimationArgs& args = em.GetComponent<AnimationArgs>(e);
        const AnimationID& id = em.GetComponent<AnimationID>(e);
        const int32_t angle = em.HasComponent<Rotate>(e) ? em.GetComponent<Rotate>(e).angle : 0;
        // First frame number of a one-row action, with frames counted row by row: start row 2 in a
        // sheet of 5 columns gives 10, and facing column 3 then shows frame 13.
        const int32_t base = id.actionFrameRows == 1 ? id.actionFrameStart * args.column : 0;
        for (size_t i = 0; i < layers.size(); ++i) {
            ItemSprite& layer = layers[i];
            int32_t k = 0;
            bool mirrored = false;
            switch (layer.type) {
                case ItemSprite::DisplayType::SpriteToward:
                case ItemSprite::DisplayType::MovieToward: {
                    const TowardIndex toward = CalcTowardIndex(angle, layer.angleOfPerToward, args.towardsCount);
                    mirrored = toward.mirrored;
                    if (id.actionFrameRows < 2) {
                        k = base + toward.column;
                    } else {
                        // A row left over from another action is brought into the current one.
                        // With start 4 and end 8, a stored row 1 is raised to 4, and the rows then
                        // run 4, 5, 6, 7 and back to 4.
                        int32_t r = layer.frameRowIndex < id.actionFrameEnd ? layer.frameRowIndex : id.actionFrameEnd;
                        r = r > id.actionFrameStart ? r : id.actionFrameStart;
                        k = r * args.column + toward.column;
                        // Holds the row for the next tick, not the one on show. It moves on even
                        // if the lookup below finds nothing, so a gap in the sheet does not stop
                        // the cycle.
                        layer.frameRowIndex = r + 1 < id.actionFrameEnd ? r + 1 : id.actionFrameStart;
                    }
                    break;
                }
                case ItemSprite::DisplayType::Movie:
                    // With four frames, 3 is followed by 0; a count of 0 or 1 always gives frame
                    // 0.
                    k = layer.frameIndex + 1 >= layer.frameCount ? 0 : layer.frameIndex + 1;
                    break;
                default:
                    continue;  // a still layer keeps its frame
            }
            const auto data = table->second.stateSpriteFrameClipDataMap.find(
                StateAndSpriteIndexAndFrameIndexKey(s, static_cast<int32_t>(i), k));
            if (data == table->second.stateSpriteFrameClipDataMap.end()) {
                continue;  // a frame the sheet lacks leaves the layer as it is
            }
            // Written only after the lookup succeeds, so the frame number and the picture stay in
            // step.
            layer.frameIndex = k;
            layer.spriteData = data->second;
            // Pivot and mirroring are replaced after the copy because they depend on the present
            // facing. The pivot is worked out from the stored record, not from the layer, so
            // repeated ticks do not add up.
            layer.spriteData.pivot =
                SpritePivot(data->second.pivot, data->second.srcSize, data->second.srcSpriteRect, mirrored);
            layer.spriteData.flipX = mirrored;
        }
    }
}

}  // namespace wendle
