// Fire on badly damaged buildings.
#include "ecs/presentation/BuildingFireCreateSystem.h"

#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Performance.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"

namespace wendle {
namespace {

// Works in two passes each frame: the first picks unmarked buildings below half health, records a
// fire for each and marks them; the second walks all fires and removes those whose building no
// longer qualifies. The BuildingFireCreated mark keeps a building out of the first query, and
// nothing here takes it off, so a fire put out by a repair is not lit again. Both passes measure
// health with Fraction, and kWall is the itemId that the first one leaves out.
constexpr int32_t kWall = 17;

// Hit points over the runtime maximum; a building without a maximum counts as whole.
float Fraction(const eng::ecs::EntityManager& em, eng::ecs::Entity building) {
    // HP is read without a test, so callers must know that the building has it.
    const int32_t value = em.GetComponent<HP>(building).value;
    const int32_t max = em.HasComponent<HPMaxVariable>(building) ? em.GetComponent<HPMaxVariable>(building).runtime : 0;
    // The casts keep the division from truncating: 40 of 100 gives 0.4, not 0.
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 1.0f;
}

}  // namespace

void BuildingFireCreateSystem::OnCreate() {
    SetAlwaysUpdate(true);
    buildings_ = &GetQuery(
        eng::ecs::QueryDesc{}.With<UnitBuildingType, HP, ConfigID, VisibleState>().Without<BuildingFireCreated>());
    fires_ = &GetQuery(eng::ecs::QueryDesc{}.With<BuildingFireSprite>());
    std::vector<eng::ecs::TypeId> types(Archetype::DefSpriteTypes().begin(), Archetype::DefSpriteTypes().end());
    types.push_back(eng::ecs::TypeOf<SyncParentNode>());
    types.push_back(eng::ecs::TypeOf<BuildingFireSprite>());
    types.insert(types.end(), Archetype::DefSpriteControlsTypes().begin(), Archetype::DefSpriteControlsTypes().end());
    fire_ = Archetype::Build(types);
}

void BuildingFireCreateSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    create_.clear();
    destroy_.clear();
    for (eng::ecs::Entity e : buildings_->ToEntityArray()) {
        if (em.GetComponent<ConfigID>(e).itemId != kWall && em.GetComponent<HP>(e).value > 0 &&
            Fraction(em, e) < 0.5f) {
            create_.push_back(e);
        }
    }
    if (!create_.empty()) {
        const int32_t group = PListSpriteConst::Key("bullet/sheet724");
        const int32_t plist = PListSpriteConst::GetEffectPlist(group);
        eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("BuildingFireCreateSystem");
        EntitySetter setter(buffer);
        // Without a sheet that holds the fire's frames no fire is made: a sprite of no sheet would
        // ask for the picture of the empty name. The buildings are marked all the same, so they are
        // not looked at again every frame.
        for (eng::ecs::Entity building : create_) {
            if (plist == 0) {
                break;
            }
            const eng::ecs::Entity fire = setter.CreateEntity(fire_);
            if (!UnitFactory::SetDefSpriteBaseComponent(setter, fire, {0, 0}, plist, group, CSortingLayer::Layer1, 0,
                                                        EffectDestroyStyle::Manual, EffectPlayStyle::Loop, 0, 0, 0.5f,
                                                        0.5f, 10, 1, 1, 1, 0)) {
                // The creation is already recorded, so the unfinished fire is taken back by a
                // recorded destroy. Its building is still marked below.
                setter.Destroy(fire);
                continue;
            }
            SyncParentNode sync;
            sync.parent = building;
            sync.offset = {0, 0.5f};
            // With Center, AttachSyncSystem keeps the fire at the building's lifted centre plus
            // 0.5 in y.
            sync.type = SyncParentNode::SyncType::Center;
            setter.SetComponentData(fire, sync);
            setter.SetComponentData(fire, BuildingFireSprite{building});
        }
        // Must come before the fire pass below, so that fires made in this frame are already part
        // of its query.
        buffer.Playback(em);
        for (eng::ecs::Entity building : create_) {
            em.AddComponent<BuildingFireCreated>(building);
        }
    }
    for (eng::ecs::Entity fire : fires_->ToEntityArray()) {
        const eng::ecs::Entity building = em.GetComponent<BuildingFireSprite>(fire).building;
        // Existence is tested first because the reads after it need a living entity. Both limits
        // are strict, so at exactly half, such as 50 of 100, a building neither catches fire nor
        // loses the fire it has.
        if (!em.Exists(building) || !em.HasComponent<HP>(building) || em.GetComponent<HP>(building).value == 0 ||
            Fraction(em, building) > 0.5f) {
            destroy_.push_back(fire);
        }
    }
    for (eng::ecs::Entity fire : destroy_) {
        em.DestroyEntity(fire);
    }
    create_.clear();
    destroy_.clear();
}

}  // namespace wendle
