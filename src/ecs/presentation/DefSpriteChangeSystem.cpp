// Looking up a single sprite's current frame in its sheet.
#include "ecs/presentation/DefSpriteChangeSystem.h"

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "ecs/render/PListParser.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

// Frame indexes outside their group, logged once per (sheet, group, index).
struct BadFrames {
    std::set<std::tuple<int32_t, int32_t, int32_t>> logged;
};

// Looks up the frame of `play` and writes it to `sprite`; a missing one leaves both as they are.
void LookUp(DefSpritePlay& play, DefSprite& sprite, const DefSpriteReq& req) {
    // A missing sheet, group or frame leaves the sprite as it is (logged once).
    const ItemFrames* group = PListParser::Find(req.plistId, req.spriteKey);
    if (!group) {
        return;
    }
    if (play.index < 0 || play.index >= group->total) {
        if (eng::Global<BadFrames>().logged.emplace(req.plistId, req.spriteKey, play.index).second) {
            eng::Logger::Write(eng::LogType::Warning, "single sprite: frame " + std::to_string(play.index) +
                                                          " is outside its group of " + std::to_string(group->total));
        }
        return;
    }
    const SpriteItem& frame = (*group)[static_cast<size_t>(play.index)];
    const float atlasHeight = static_cast<float>(PListParser::PListDict().at(req.plistId).atlasSize.h);
    play.update = false;
    SpriteBaseData data;
    data.spriteRect = eng::Rect(static_cast<float>(frame.frame.x),
                                atlasHeight - static_cast<float>(frame.frame.y) - static_cast<float>(frame.frame.h),
                                static_cast<float>(frame.frame.w), static_cast<float>(frame.frame.h));
    data.size = sprite.stretch == 0 ? eng::Vector2{static_cast<float>(frame.frame.w), static_cast<float>(frame.frame.h)}
                                    : eng::Vector2{sprite.stretch * 100.0f, static_cast<float>(frame.frame.h)};
    data.pivot = frame.SpritePivot(req.pivot, play.flipX);
    data.scale = {1, 1};
    data.flipX = play.flipX;
    data.flipY = false;
    sprite.spriteData = data;
}

}  // namespace

void DefSpriteChangeSystem::OnCreate() {
    query_ =
        &GetQuery(eng::ecs::QueryDesc{}.With<DefSpritePlay, DefSprite, SpriteCreated, DefSpriteReq, VisibleState>());
}

void DefSpriteChangeSystem::OnUpdate() {
    // Only blocks with a sprite to look up are written, so the frame-data copy that follows
    // skips every other block.
    query_->ForEachBlock([](eng::ecs::BlockView& block) {
        const auto plays = block.Read<DefSpritePlay>();
        bool due = false;
        for (const DefSpritePlay& play : plays) {
            due = due || play.update;
        }
        if (!due) {
            return;
        }
        const auto reqs = block.Read<DefSpriteReq>();
        const auto writablePlays = block.Write<DefSpritePlay>();
        const auto sprites = block.Write<DefSprite>();
        for (uint32_t row = 0; row < block.Count(); ++row) {
            if (writablePlays[row].update) {
                LookUp(writablePlays[row], sprites[row], reqs[row]);
            }
        }
    });
}

}  // namespace wendle
