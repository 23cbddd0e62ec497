// Applying requested state changes of units and buildings.
#include "ecs/presentation/UnitStateChangeSystem.h"

#include <exception>
#include <set>
#include <string>
#include <vector>

#include "config/battle/BattleArgs.gen.h"
#include "config/battle/UnitECSData.h"
#include "config/ConfigConst.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/legacy/Item.gen.h"
#include "ecs/common/CommonUtils.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

// Carries out the state changes that `StateChangeEvent` asks for. `OnUpdate` looks up the new
// state's sprite count and first frame, and drops the change with a log line if one is lacking.
// Otherwise it writes size, facing layout, state and footprint, and releases the old layers.
// `ArmyOf` and `ShadowOf` then decide which sprites `Attach` creates. Sprites are attached at
// once, while removals wait in a recorder that is played back after the last entity.
constexpr int32_t kDefencePlatform = 10;
constexpr int32_t kArenaTowerMine = 46;
constexpr int32_t kArenaTowerEnemy = 47;

// State changes whose item lacks the sprite data, logged once per (item, state).
struct MissingStates {
    std::set<std::pair<int32_t, int32_t>> logged;
};

void LogMissing(int32_t itemId, int32_t state, const char* what) {
    // `emplace` reports true only for a pair not yet in the set, so an item that asks for the same
    // missing state again does not fill the log.
    if (eng::Global<MissingStates>().logged.emplace(itemId, state).second) {
        eng::Logger::Write(eng::LogType::Error, "item " + std::to_string(itemId) + ": state " +
                                                    GetStringMapValue(state) + " " + what +
                                                    "; the state change is dropped");
    }
}

// The defence platform's turret states with 32 facings in 17 columns.
bool IsWideTurretState(int32_t s) {
    // The names are turned into keys once, on the first call.
    static const std::set<int32_t> keys{GetStringMapKey("level_state_350"), GetStringMapKey("level_state_350_h"),
                                        GetStringMapKey("level_state_352"), GetStringMapKey("level_state_352_h")};
    return keys.count(s) != 0;
}

// Answers None for whatever is not an army item. The exception is caught here so that one item
// without a branch costs its own shadow and attachment and does not end the update for the
// entities after it.
ArmyType ArmyOf(const ConfigID& config) {
    if (config.type != ItemType::Army) {
        return ArmyType::None;
    }
    try {
        return ConfigExtends::ToArmyType(config.configId);
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, std::string("state change: no army branch: ") + e.what());
        return ArmyType::None;
    }
}

// An attached single sprite on `parent`, made at once.
void Attach(eng::ecs::EntityManager& em, eng::ecs::Entity parent, int32_t plist, int32_t group, CSortingLayer layer,
            EffectPlayStyle play, float scale, eng::Vector2 offset, SyncParentNode::SyncType type) {
    const eng::ecs::Entity sprite =
        em.CreateEntityOf(*Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefAttachSprite));
    EntitySetter setter(em);
    // A parent without `Position` gives the origin as the starting place.
    const eng::Vector2 at =
        em.HasComponent<Position>(parent) ? em.GetComponent<Position>(parent).position : eng::Vector2{};
    // On refusal the new entity is destroyed again, and the parent simply goes without this
    // sprite.
    if (!UnitFactory::SetDefSpriteBaseComponent(setter, sprite, at, plist, group, layer, 0, EffectDestroyStyle::Manual,
                                                play, 0, 0, 0.5f, 0.5f, 10, scale, scale, 1, 0)) {
        em.DestroyEntity(sprite);
        return;
    }
    SyncParentNode sync;
    sync.parent = parent;
    sync.offset = offset;
    sync.type = type;
    sync.syncDepthSort = false;
    em.SetComponent(sprite, sync);
}

}  // namespace

std::optional<UnitShadowChoice> UnitStateChangeSystem::ShadowOf(int32_t itemId, ArmyType army, bool showShadow) {
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    eng::Vector2 lxj;
    // This test stands before the `showShadow` one, which is what lets an aircraft with an
    // attachment keep its shadow when shadows are off. The offset written to `lxj` is not used
    // here; only the answer counts.
    if (army == ArmyType::AirForce && ConfigConst::GetAirForceLxjOffset(itemId, lxj)) {
        return UnitShadowChoice{keys.airforce_shadow, 1};
    }
    if (!showShadow) {
        return std::nullopt;
    }
    switch (army) {
        case ArmyType::AirForce:
            return UnitShadowChoice{keys.airforce_shadow, 1};
        case ArmyType::Chariot:
            // A tank uses the same large sprite as other chariots, drawn at 1.3 times the size.
            return UnitShadowChoice{keys.unit_shadow_large, ConfigExtends::IsTankArmy(itemId) ? 1.3f : 1.0f};
        case ArmyType::Infantry:
            return UnitShadowChoice{itemId == 328 || itemId == 338 ? keys.unit_shadow_large : keys.unit_shadow_small,
                                    1};
        default:
            return std::nullopt;
    }
}

void UnitStateChangeSystem::OnCreate() {
    query_ =
        &GetQuery(eng::ecs::QueryDesc{}.With<ConfigID, CurrentState, Size, StateChangeEvent, ItemSprite, DepthSort>());
}

void UnitStateChangeSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    const std::vector<eng::ecs::Entity> entities = query_->ToEntityArray();
    if (entities.empty()) {
        return;
    }
    const auto& pool = ConfigHelper::UnitStatePool();
    const auto& angles = ConfigHelper::AngleOfPerTowardPool();
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("UnitStateChangeSystem");
    for (eng::ecs::Entity e : entities) {
        // Recorded before the lookups, so a change that is dropped below still uses up its event
        // and is not tried again in the next frame. The component stays readable until the
        // playback, which the read of `newStateKey` relies on.
        buffer.RemoveComponent<StateChangeEvent>(e);
        const ConfigID config = em.GetComponent<ConfigID>(e);
        const int32_t s = em.GetComponent<StateChangeEvent>(e).newStateKey;
        const auto table = pool.find(config.itemId);
        if (table == pool.end()) {
            LogMissing(config.itemId, s, "has no sprite table");
            continue;
        }
        const auto count = table->second.stateSpriteCountMap.find(s);
        if (count == table->second.stateSpriteCountMap.end()) {
            LogMissing(config.itemId, s, "is not in the sprite table");
            continue;
        }
        const bool hasArgs = em.HasComponent<AnimationArgs>(e);
        const int32_t towards = hasArgs ? em.GetComponent<AnimationArgs>(e).towardsCount : 0;
        // With fewer than two facings the column stays 0. Otherwise it is the column for angle 0,
        // and the size is taken from frame 0 in that column.
        int32_t c = 0;
        if (towards >= 2) {
            const auto perToward = angles.find(towards);
            c = CalcTowardIndex(0, perToward != angles.end() ? perToward->second : 0, towards).column;
        }
        const auto data = table->second.stateSpriteFrameClipDataMap.find(StateAndSpriteIndexAndFrameIndexKey(s, 0, c));
        if (data == table->second.stateSpriteFrameClipDataMap.end()) {
            LogMissing(config.itemId, s, "has no first frame");
            continue;
        }
        // The lookups that can drop the change are done by now, so a dropped change leaves size,
        // state and layers as they were.
        Size& size = em.WriteComponent<Size>(e);
        // Table sizes are in hundredths: a stored 150 becomes 1.5.
        size.value = {data->second.size.x * 0.01f, data->second.size.y * 0.01f};
        size.pivot = data->second.pivot;
        // An item without a record keeps the `sizeX` and `sizeY` it had.
        if (const auto item = ConfigHelper::GetItem(config.itemId)) {
            size.sizeX = static_cast<float>(item->sizeX) * 0.01f;
            size.sizeY = static_cast<float>(item->sizeY) * 0.01f;
        }
        if (config.itemId == kDefencePlatform && hasArgs) {
            AnimationArgs& args = em.WriteComponent<AnimationArgs>(e);
            const bool wide = IsWideTurretState(s);
            args.towardsCount = wide ? 32 : 16;
            // The columns are half the facings plus one: 32 / 2 + 1 = 17 and 16 / 2 + 1 = 9.
            args.column = wide ? 17 : 9;
        } else if (config.itemId == kArenaTowerMine || config.itemId == kArenaTowerEnemy) {
            // Must follow the item record, whose sizes it replaces, and come before the footprint,
            // which reads `sizeX`.
            size.sizeX = size.sizeY = 0.2f;
        }
        em.SetComponent(e, CurrentState{s, count->second});
        if (config.type == ItemType::Building && em.HasComponent<Position>(e)) {
            const eng::Vector2 p = em.GetComponent<Position>(e).position;
            const float sizeX = em.GetComponent<Size>(e).sizeX;
            // Converts the position to iso axes: (4, 1) becomes (1 + 2, 1 - 2) = (3, -1).
            em.WriteComponent<Size>(e).rectIso =
                CommonUtils::GetBuildingIsoRect(config.itemId, {p.y + p.x / 2, p.y - p.x / 2}, sizeX);
        }
        // The list is emptied now but its sprites are destroyed at playback. Taking
        // `SpriteCreated` away marks the entity as having no sprites, so that its layers are built
        // for the new state.
        auto layers = em.GetList<ItemSprite>(e);
        for (const ItemSprite& layer : layers) {
            if (em.Exists(layer.sprite)) {
                buffer.DestroyEntity(layer.sprite);
            }
        }
        layers.clear();
        if (em.HasComponent<SpriteCreated>(e)) {
            buffer.RemoveComponent<SpriteCreated>(e);
        }
        const ArmyType army = ArmyOf(config);
        eng::Vector2 lxj;
        // The same condition as at the top of `ShadowOf`; the two have to agree for the attachment
        // and its shadow to appear together.
        if (army == ArmyType::AirForce && ConfigConst::GetAirForceLxjOffset(config.itemId, lxj)) {
            Attach(em, e, keys.plist_unit, keys.airforce_lxj, CSortingLayer::Top, EffectPlayStyle::Loop, 1, lxj,
                   SyncParentNode::SyncType::Center);
        }
        if (const auto shadow = ShadowOf(config.itemId, army, GlobalSetting::ShowUnitShadow)) {
            Attach(em, e, keys.plist_unit_bottom, shadow->spriteKey, CSortingLayer::Bottom, EffectPlayStyle::Fixed,
                   shadow->scale, {0, 0}, SyncParentNode::SyncType::Position);
        }
    }
    // Event removals, `SpriteCreated` removals and layer destruction take effect here together,
    // after the loop has finished with the components.
    buffer.Playback(em);
}

}  // namespace wendle
