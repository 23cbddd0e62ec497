// Making queued effects.
#include "ecs/presentation/NormalEffectCreateSystem.h"

#include <exception>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "config/ConfigHelper.h"
#include "config/tables/JCArtEffect.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/presentation/ParticleEffectSystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ecs/Recorder.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

// Effect ids already reported as unusable.
struct BadEffects {
    // Ids are only ever added, by LogBad, so an effect requested every frame does not fill the
    // log.
    std::set<int32_t> logged;
};

void LogBad(int32_t id, const std::string& why) {
    // insert(...).second is true only for a new id. A later failure of the same id for another
    // reason is therefore not logged either.
    if (eng::Global<BadEffects>().logged.insert(id).second) {
        eng::Logger::Write(eng::LogType::Error, "effect " + std::to_string(id) + ": " + why + "; nothing is made");
    }
}

std::shared_ptr<const JCArtEffectData> Row(int32_t id) {
    try {
        // An exception from the lookup becomes a null row, so one bad id costs only its own
        // request. If it left OnUpdate, the recorded buffer would not be played back and neither
        // list would be cleared.
        return ConfigHelper::GetResCfg(id);
    } catch (const std::exception& e) {
        LogBad(id, e.what());
        return nullptr;
    }
}

}  // namespace

NormalEffectCreateSystem* NormalEffectCreateSystem::Instance() { return WorldSystem<NormalEffectCreateSystem>(); }

void NormalEffectCreateSystem::OnCreate() {
    SetAlwaysUpdate(true);  // the queue is not entities
}

void NormalEffectCreateSystem::OnExitBattle() {
    // The two lists are emptied together because tweenID is a position in CreateTweenList; a
    // request that outlived its tweens would point at another one.
    CreateEffectList.clear();
    CreateTweenList.clear();
}

void NormalEffectCreateSystem::OnUpdate() {
    if (CreateEffectList.empty()) {
        // Tweens queued without a request are dropped too, so the next frame's numbering starts
        // from an empty list.
        CreateTweenList.clear();
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    const EntityArchetype archetype = Archetype::GetArchetype(Archetype::E_Archetype::NormalEffect);
    // Entities and components are recorded while the loop runs and applied in one go by the
    // Playback after it.
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("NormalEffectCreateSystem");
    EntitySetter setter(buffer);
    for (const NormalEffectCreateInfo& r : CreateEffectList) {
        const std::shared_ptr<const JCArtEffectData> row = Row(r.effectId);
        if (!row) {
            continue;
        }
        const int32_t pathKey = GetStringMapKey(row->path);
        // A row that is not a frame sequence goes to the particle queue. Only the life and
        // position of the request travel on; logicEntity stays null, so the placed effect ends by
        // its own timer. Without a particle system the request is dropped.
        if (!row->IsSequenceFrame()) {
            if (ParticleEffectSystem* particles = ParticleEffectSystem::Instance()) {
                ParticleEffectCreateInfo q;
                q.isBottom = row->bottom == 1;
                q.life = r.life;
                q.pathStrkey = pathKey;
                q.position = r.position;
                q.scale = {row->scaleX, row->scaleY};  // (0, 0) keeps the template's own scale
                particles->CreateEffectList.push_back(q);
            }
            continue;
        }
        const int32_t plist = PListSpriteConst::GetEffectPlist(pathKey);
        // Key 0 means that no sheet was found. The check stands before CreateEntity, so there is
        // nothing to undo here.
        if (plist == 0) {
            LogBad(r.effectId, "no effect sheet holds \"" + row->path + "\"");
            continue;
        }
        const eng::ecs::Entity e = setter.CreateEntity(archetype);
        if (!UnitFactory::SetDefSpriteBaseComponent(
                setter, e, r.position, plist, pathKey, r.layer, 0, r.destroyStyle, r.playStyle, r.life, r.frameIndex,
                row->pivotX, row->pivotY, static_cast<float>(row->Fps()), row->ScaleX(), row->ScaleY(), 1, 0)) {
            // The entity has already been recorded, so a refused set-up must destroy it, or
            // playback would leave an incomplete sprite behind.
            setter.Destroy(e);
            continue;
        }
        if (r.scene == NormalEffectCreateInfo::PlayScene::Battle) {
            setter.AddComponent<BattleEntityTag>(e);
        }
        // Cleared with the battle, but the battle's own count leaves it out: it exists only where
        // the effect's sheet does, and never in a battle run without presentation.
        setter.AddComponent<PresentationEffectTag>(e);
        // With two queued tweens, tweenID 1 takes element 0 and 2 takes element 1, while 0, a
        // negative id or 3 leaves the sprite without a tween. The span points into CreateTweenList
        // itself, which stays unchanged until after playback.
        if (r.tweenID > 0 && static_cast<size_t>(r.tweenID) <= CreateTweenList.size()) {
            UnitFactory::SetSpriteTween(
                setter, e, std::span<const SpriteTweenReq>(&CreateTweenList[static_cast<size_t>(r.tweenID - 1)], 1));
        }
    }
    buffer.Playback(em);
    CreateEffectList.clear();
    CreateTweenList.clear();
}

}  // namespace wendle
