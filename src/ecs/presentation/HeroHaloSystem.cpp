// Hero halos.
#include "ecs/presentation/HeroHaloSystem.h"

#include <string>

#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/tables/JCHero.gen.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Performance.gen.h"
#include "ecs/presentation/OverlaySprite.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"

namespace wendle {
namespace {

// The quality of hero row `configId`; 0 when there is no such row or no hero table.
int32_t QualityOf(int32_t configId) {
    // The lookup can report a missing row in two ways, by a null result or by `ConfigKeyNotFound`.
    // Both become quality 0, so one hero without a row does not stop the pass for the others;
    // other exceptions still get through.
    try {
        const auto row = ConfigHelper::GetHeroData(configId);
        return row ? row->quality : 0;
    } catch (const ConfigKeyNotFound&) {
        return 0;
    }
}

}  // namespace

int32_t HeroHaloSystem::HaloOf(int32_t quality) {
    // The range check guards the index below: quality 3 reads entry 0 and quality 1 entry 2, while
    // 0 or 4 would fall outside those three entries.
    if (quality < 1 || quality > 3) {
        return 0;
    }
    // The keys are kept highest quality first.
    return PListSpriteConst::Const().hero_qualitys[static_cast<size_t>(3 - quality)];
}

void HeroHaloSystem::OnCreate() {
    // There is no `VisibleState` here, so a hidden hero gets its halo too. `HeroHaloCreated` keeps
    // a hero from being handled twice.
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<UnitHeroType>().Without<HeroHaloCreated>());
    halo_ = Archetype::GetArchetype(Archetype::E_Archetype::SimpleDefAttachSprite);
}

void HeroHaloSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    heroes_ = query_->ToEntityArray();
    if (heroes_.empty()) {
        return;
    }
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    eng::ecs::Recorder buffer = eng::ecs::Recorder::Make("HeroHaloSystem");
    EntitySetter setter(buffer);
    for (eng::ecs::Entity hero : heroes_) {
        const ConfigID* config = em.TryGetComponent<ConfigID>(hero);
        // A hero without `ConfigID` is looked up as row 0 and goes through the same quality check
        // as the rest.
        const int32_t configId = config ? config->configId : 0;
        const int32_t quality = QualityOf(configId);
        const int32_t sprite = HaloOf(quality);
        // 0 is the "no halo" answer of `HaloOf`, so it must be caught before a sprite is made from
        // it.
        if (sprite == 0) {
            eng::Logger::Write(eng::LogType::Warning, "hero " + std::to_string(configId) + ": quality " +
                                                          std::to_string(quality) + " has no halo");
            continue;
        }
        OverlayLook look;
        look.plist = keys.plist_unit_bottom;
        look.sprite = sprite;
        look.layer = CSortingLayer::Bottom;
        look.type = SyncParentNode::SyncType::Position;
        const eng::ecs::Entity halo = setter.CreateEntity(halo_);
        // The halo is still only recorded at this point; recording its destruction keeps a failed
        // one from staying after playback.
        if (!FillOverlaySprite(setter, halo, hero, look)) {
            setter.Destroy(halo);
        }
    }
    buffer.Playback(em);
    // Heroes without a halo are tagged too, which is what keeps the warning above to one line per
    // hero instead of one per frame.
    for (eng::ecs::Entity hero : heroes_) {
        em.AddComponent<HeroHaloCreated>(hero);
    }
    heroes_.clear();
}

}  // namespace wendle
