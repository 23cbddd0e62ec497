// The map-side entity factory.
#include "ecs/factory/UnitFactory.h"

#include <memory>

#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/legacy/Item.gen.h"
#include "ecs/common/CommonUtils.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/OnThrow.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"
#include "util/game/StringMap.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using eng::ecs::Entity;

// Builds view entities directly in the default entity world, and fills single-sprite entities and
// tween chains through a setter. A view entity goes from config id to kind, from kind to
// archetype, and is then filled step by step from the item's config record; the steps that need
// the record are skipped when there is none. The identity filled first steers later steps: its air
// flag picks the sorting layer and its group decides on a defence order. For a sprite, the frame
// count, life and play style are settled before the first component is written, because the later
// writes are derived from them.
eng::Vector2 ToWorld(eng::Vector2 iso) { return {iso.x - iso.y, (iso.x + iso.y) / 2.0f}; }

// The archetype of an item kind; raises for the air force, which only battles have.
Archetype::E_Archetype KindOf(int32_t configId, ItemType type) {
    // Buildings and heroes are decided by item type alone; the army type is asked only for what is
    // left, where everything but air force and infantry counts as a chariot.
    switch (type) {
        case ItemType::Building:
            return Archetype::E_Archetype::Building;
        case ItemType::Hero:
            return Archetype::E_Archetype::Hero;
        default:
            break;
    }
    switch (ConfigExtends::ToArmyType(configId)) {
        case ArmyType::AirForce:
            throw UnitFactoryError("非战斗模式不会有空军");
        case ArmyType::Infantry:
            return Archetype::E_Archetype::Army_Infantry;
        default:
            return Archetype::E_Archetype::Army_Chariot;
    }
}

}  // namespace

// The kind is worked out before the world is looked up, so an air-force id raises even when no
// world exists, and at that point there is no entity to undo.
UnitViewEntity UnitFactory::CreateUnitViewEntity(int32_t configId, std::string_view defaultState, int32_t layer,
                                                 int64_t instanceId) {
    const ItemType type = ConfigExtends::ToItemType(configId);
    const int32_t itemId = ConfigExtends::ToItemId(configId);
    const Archetype::E_Archetype kind = KindOf(configId, type);
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (!em) {
        eng::Logger::Write(eng::LogType::Warning, "UnitFactory.CreateUnitViewEntity: no entity world yet");
        return UnitViewEntity{};
    }
    const std::shared_ptr<Item> item = ConfigHelper::GetItem(itemId);
    if (!item) {
        // There is no return here: the entity is still made, as a land item without animation
        // arguments, and every later use of the record is guarded.
        eng::Logger::Write(eng::LogType::Error,
                           "UnitFactory.CreateUnitViewEntity: item " + std::to_string(itemId) + " has no record");
    }
    const std::vector<eng::ecs::TypeId> types = *Archetype::GetArchetype(kind);
    const Entity e = em->CreateEntityOf(types);
    // Declared after the entity it captures by reference, so it is destroyed before that entity
    // handle goes out of scope.
    const OnThrow undo([&] { EntitySetter(*em).DestroyUnseen(e); });  // a row read below that throws takes it with it

    ConfigID id;
    id.itemId = itemId;
    id.configId = configId;
    id.type = type;
    id.instanceId = instanceId;
    if (kind == Archetype::E_Archetype::Army_Infantry) {
        id.group = ItemGroup::ArmyInfantry;
    } else if (kind == Archetype::E_Archetype::Army_Chariot) {
        id.group = ItemGroup::ArmyChariot;
    }
    id.landAir = ItemLandAir::Land;
    if (item) {
        id.air = item->air > 0;
        id.landAir = id.air ? ItemLandAir::Air : ItemLandAir::Land;
        id.special = ConfigHelper::GetItemSpecial(itemId, item->air, item->heal);
        id.toLandAir = ConfigHelper::GetItemToLandAir(item->canTargetLand, item->canTargetAir);
    }
    em->SetComponent(e, id);

    Scale scale;
    scale.scale = {1, 1};
    em->SetComponent(e, scale);
    em->SetComponent(e, UserDefAlpha{});  // opaque
    em->SetComponent(e, UserDefColor{});  // white
    DepthSort depth;
    // An item whose record has air above 0 goes to layer 3 whatever layer the caller passed.
    depth.sortingLayer = id.air ? 3 : layer;
    em->SetComponent(e, depth);
    if (item) {
        em->SetComponent(e, ConfigHelper::GetAnimationArgs(itemId));
    }
    StateChangeEvent change;
    // The state is requested through an event rather than set here; for units and heroes the same
    // name also picks the texture below.
    change.newStateKey = GetStringMapKey(defaultState);
    em->AddComponent(e, change);
    AnimationFpsTimer timer;
    timer.enable = true;
    em->SetComponent(e, timer);
    AnimationFpsVariable fps;
    fps.original = fps.runtime = ConfigHelper::GeItemFpsTime(itemId);
    em->SetComponent(e, fps);
    Level level;
    level.value = 1;
    em->SetComponent(e, level);

    Position position;  // at the origin
    if (kind == Archetype::E_Archetype::Building) {
        Size size;
        if (item) {
            // Config sizes are hundredths: 250 becomes 2.5. This must come before the rectangle,
            // which takes the scaled width.
            size.sizeX = static_cast<float>(item->sizeX) * 0.01f;
            size.sizeY = static_cast<float>(item->sizeY) * 0.01f;
        }
        size.rectIso = CommonUtils::GetBuildingIsoRect(itemId, position.positionIso, size.sizeX);
        em->SetComponent(e, size);
        // Every building draws from the one shared building atlas.
        TexturePath texture;
        texture.isTransparent = true;
        texture.pathKey = GetStringMapKey("images/building.png");
        em->SetComponent(e, texture);
        position.centerIso = size.rectIso.center();
        // Only the centres move; the position itself stays at the origin. An iso centre of (3, 1)
        // becomes world (3 - 1, (3 + 1) / 2) = (2, 2).
        position.center = ToWorld(position.centerIso);
    } else if (item) {
        // Units and heroes draw from the picture of their initial state (else of their first), as in battle.
        std::shared_ptr<STATE_DATA> state = item->getState(defaultState);
        // An unknown state name falls back to the first entry of the state list. If the list is
        // empty too, the texture component is still set, with its path key left at the default.
        if (!state && !item->m_data.stateList.empty()) {
            state = item->m_data.stateList.begin()->second;
        }
        TexturePath texture;
        if (state) {
            texture.pathKey = GetStringMapKey(state->strImagePath);
        }
        em->SetComponent(e, texture);
    }
    // Written after the branch because a building fills in its centres there.
    em->SetComponent(e, position);

    // The mine and item 3 show one frame of their state; every other item plays its frames.
    if (itemId == 3 || itemId == 24) {
        SequenceFramesFixed fixed;
        fixed.frameIndex = itemId == 3 ? 1 : 0;
        em->AddComponent(e, fixed);
        em->RemoveComponent<SequenceFramesAutoPlay>(e);  // the archetype plays frames; these hold one
    } else {
        em->AddComponent<SequenceFramesAutoPlay>(e);
    }
    if (itemId == 300) {
        em->AddComponent<DefAnimation>(e);  // the miner
    }
    // These groups were assigned above from the army kinds.
    if (id.group == ItemGroup::ArmyInfantry || id.group == ItemGroup::ArmyChariot) {
        em->AddComponent(e, DefenseOrder{});  // Await
    }
    return UnitViewEntity(e);
}

bool UnitFactory::SetDefSpriteBaseComponent(EntitySetter& setter, Entity entity, eng::Vector2 position, int32_t plistId,
                                            int32_t spriteId, CSortingLayer layer, float sortOffsetY,
                                            EffectDestroyStyle destroyType, EffectPlayStyle playType, float life,
                                            int32_t frameIndex, float pivotX, float pivotY, float playFps, float scaleX,
                                            float scaleY, float alpha, int32_t angle) {
    int32_t frames = 0;
    try {
        frames = PListSpriteConst::GetTotalFramesInCommon(plistId, spriteId);
    } catch (const SpriteFramesNotFound& missing) {
        // One missing sprite fails this sprite alone: it counts as no frames, which the checks below refuse
        // where frames matter.
        DebugLogger::LogError(missing.what());
    }
    // The rate matters in two cases: OnPlayEnd divides by it to get the life, and Loop inverts it
    // to get the frame interval.
    const bool playing = destroyType == EffectDestroyStyle::OnPlayEnd || playType == EffectPlayStyle::Loop;
    // The negated comparison also refuses NaN, which a plain test for 0 or less would let through.
    if (playing && !(playFps > 0.0f)) {
        // A rate of 0 would make an endless life and an endless frame interval.
        eng::Logger::Write(eng::LogType::Error, "SetDefSpriteBaseComponent: frame rate " + std::to_string(playFps) +
                                                    " is not above 0; the sprite is not made");
        return false;
    }
    if (destroyType == EffectDestroyStyle::OnPlayEnd) {
        // Replaces the caller's life: 12 frames at 24 per second live 0.5 seconds. A missing
        // sprite has 0 frames, so its life is 0 and it is refused just below.
        life = static_cast<float>(frames) / playFps;
        if (!(life > 0.0f)) {
            DebugLogger::LogError("OnPlayEnd Life<=0");
            return false;
        }
    } else if (destroyType == EffectDestroyStyle::OnLifeEnd && !(life > 0.0f)) {
        DebugLogger::LogError("OnLifeEnd Life<=0");
        return false;
    }
    // Comes after the rate check, so a one-frame Loop with rate 0 is still refused, and before the
    // request is filled, so the request and the play component agree on the style.
    if (playType == EffectPlayStyle::Loop && frames < 2) {
        playType = EffectPlayStyle::Fixed;  // one frame has nothing to loop over
    }

    Position p;
    p.position = position;
    setter.AddComponentData(entity, p);
    Rotate rotate;
    rotate.angle = angle;
    setter.AddComponentData(entity, rotate);
    Scale scale;
    scale.scale = {scaleX, scaleY};
    setter.AddComponentData(entity, scale);
    UserDefAlpha a;
    a.alpha = alpha;
    setter.AddComponentData(entity, a);
    setter.AddComponentData(entity, UserDefColor{});
    DepthSort depth;
    depth.sortingLayer = static_cast<int32_t>(layer);
    depth.offsetSortingY = sortOffsetY;
    setter.AddComponentData(entity, depth);
    DefSpriteReq req;
    req.plistId = plistId;
    req.spriteKey = spriteId;
    req.pivot = {pivotX, pivotY};
    req.destroyType = destroyType;
    req.playType = playType;
    setter.AddComponentData(entity, req);
    // Manual sprites get neither timeline nor destroy mark, so the life argument has no effect on
    // them.
    if (destroyType != EffectDestroyStyle::Manual) {
        LifeTimeline timeline;
        timeline.enable = true;
        timeline.alive = true;
        timeline.life = life;
        setter.AddComponentData(entity, timeline);
        DestroyByTimeline destroy;
        destroy.enable = true;
        setter.AddComponentData(entity, destroy);
    }
    DefSpritePlay play;
    // Zero-based last frame: 8 frames give 7. A missing sprite that was not refused gives -1.
    play.maxIndex = frames - 1;
    play.update = true;
    if (playType == EffectPlayStyle::Fixed) {
        play.index = frameIndex;
    } else {
        // With OnPlayEnd the life equals exactly one pass through the frames, so the play must not
        // start over.
        play.loop = destroyType != EffectDestroyStyle::OnPlayEnd;
        AnimationFpsTimer timer;
        timer.enable = true;
        timer.playEnable = true;
        setter.AddComponentData(entity, timer);
        AnimationFpsVariable fps;
        // Seconds per frame, the inverse of the rate: 20 frames per second give 0.05.
        fps.original = fps.runtime = 1.0f / playFps;
        setter.AddComponentData(entity, fps);
    }
    setter.AddComponentData(entity, play);
    TexturePath texture;
    texture.isTransparent = true;
    // An unknown sheet does not fail the sprite: the texture component is added without a path key
    // from a sheet.
    if (const PListSpriteConst::Sheet* sheet = PListSpriteConst::FindSheet(plistId)) {
        texture.pathKey = PListSpriteConst::Key(sheet->atlas);
        texture.renderQueue = sheet->renderQueue;
    }
    setter.AddComponentData(entity, texture);
    return true;
}

// A missing world or a dead entity is passed over silently. The setter form makes no such check
// itself, so its callers must pass an entity the setter can write to.
void UnitFactory::SetSpriteTween(Entity entity, std::span<const SpriteTweenReq> requests) {
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (!em || !em->Exists(entity)) {
        return;
    }
    EntitySetter setter(*em);
    SetSpriteTween(setter, entity, requests);
}

void UnitFactory::SetSpriteTween(EntitySetter& setter, Entity entity, std::span<const SpriteTweenReq> requests) {
    setter.SetBuffer(entity, requests);
    // A fresh status goes with the replaced buffer, so no progress of an earlier chain carries
    // over to the new requests.
    SpriteTweenStatus status;
    // An empty list gives a disabled status with total 0, which is how a chain is stopped.
    status.enable = !requests.empty();
    status.total = static_cast<int32_t>(requests.size());
    status.symbol = 1;
    status.initStatus.color = eng::Color::Clear();  // the start look is all zero until captured
    setter.AddComponentData(entity, status);
}

}  // namespace wendle
