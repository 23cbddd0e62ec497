// The layout types of the mini game's components, so the map, hero, bullet and enemy templates set their fields.
#include "battle/minigame/MiniGameTypes.h"

#include "battle/minigame/AdMiniBuff.h"
#include "battle/minigame/Enemy.h"
#include "battle/minigame/EnemyAddBulletCount.h"
#include "battle/minigame/EnemySpawner.h"
#include "battle/minigame/HeroController.h"
#include "battle/minigame/HeroRootMove.h"
#include "battle/minigame/MiniBullet.h"
#include "battle/minigame/MoveLoop.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle {
// Tells the layout type table which fields of the mini game's components a template can set. Each
// entry ties a layout name to a member given as a template argument, so a renamed member fails to
// compile, while the text name is not checked and has to agree with the templates. Component
// references also name the component's type; object references need only the field's name.
// `MiniMapMgr.cpp` hands this function to the table.
void MiniGameTypes::Register(eng::UiTypeTable& table) {
    using eng::fields::MemberComponentRef;
    using eng::fields::MemberObjectRef;
    using H = HeroController;
    // Running state such as `isMoving`, `fireTime` and `bulletData` is not offered to layouts.
    // `_mgrType` matters most here: a hero left at the default 0 neither moves nor fires.
    table.Register<H>(
        "HeroController",
        {Int<&H::id>("id"), Float<&H::speed>("speed"), Str<&H::miniBulletName>("miniBulletName"),
         Float<&H::fireTimeDis>("fireTimeDis"), Int<&H::baseBulletNum>("baseBulletNum"),
         Int<&H::maxBulletNum>("maxBulletNum"), MemberObjectRef<&H::bromBulletRoot>("bromBulletRoot"),
         Float<&H::spacing>("spacing"), MemberObjectRef<&H::upEffect>("upEffect"), Int<&H::_mgrType>("_mgrType")});
    using B = MiniBullet;
    // `speed` and `damage` serve twice: a bullet fired without an upgrade record flies with its
    // own values, and `HeroController` reads the template's when it builds a record. The pool and
    // the start time are given at firing.
    table.Register<B>("MiniBullet",
                      {Float<&B::speed>("speed"), Float<&B::lifeTime>("lifeTime"),
                       MemberComponentRef<eng::Rigidbody2D, &B::rb>("rb", "Rigidbody2D"), Int<&B::damage>("damage")});
    // There are no fields to set; the entry makes the component's name known to layouts.
    table.Register<HeroRootMove>("HeroRootMove");
    using E = Enemy;
    table.Register<E>(
        "Enemy", {Int<&E::heroID>("heroID"), Int<&E::maxHealth>("maxHealth"), Int<&E::currentHealth>("currentHealth"),
                  Float<&E::speed>("speed"), MemberComponentRef<eng::Rigidbody2D, &E::rb>("rb", "Rigidbody2D"),
                  Int<&E::damage>("damage"),
                  MemberComponentRef<eng::ParticleSystem, &E::hitEffect>("hitEffect", "ParticleSystem"),
                  MemberComponentRef<eng::ParticleSystem, &E::dieEffect>("dieEffect", "ParticleSystem"),
                  MemberComponentRef<eng::SpriteRenderer, &E::spriteRenderer>("spriteRenderer", "SpriteRenderer"),
                  MemberComponentRef<eng::BoxCollider2D, &E::boxCollider2D>("boxCollider2D", "BoxCollider2D"),
                  MemberObjectRef<&E::di>("di"), MemberObjectRef<&E::CanvasHp>("CanvasHp"),
                  MemberComponentRef<eng::Image, &E::hpImg>("hpImg", "Image"),
                  MemberComponentRef<eng::Text, &E::hpText>("hpText", "Text")});
    using G = EnemyAddBulletCount;
    // Lists just the two fields of its own and names its base by the registered text, which has to
    // match the "Enemy" entry above.
    table
        .Register<G>("EnemyAddBulletCount",
                     {Int<&G::num>("num"), MemberComponentRef<eng::Text, &G::textAddNum>("textAddNum", "Text")})
        .bases = {"Enemy"};
    using A = AdMiniBuff;
    table.Register<A>(
        "AdMiniBuff",
        {Int<&A::addCount>("addCount"), Int<&A::addDamage>("addDamage"), Float<&A::addBullectSpeed>("addBullectSpeed"),
         Float<&A::addFireBullectSpeed>("addFireBullectSpeed"), Bool<&A::isBossDown>("isBossDown")});
    using S = EnemySpawner;
    // The names `emenyName` and `dalalyTime` are layout names too, so correcting the spelling here
    // alone would part them from templates that use them. `curTime`, `enemyList` and the pool
    // belong to a running spawner and are not offered.
    table.Register<S>("EnemySpawner",
                      {Float<&S::spawnInterval>("spawnInterval"), Int<&S::spawnNum>("spawnNum"),
                       Float<&S::spawnMaxTime>("spawnMaxTime"), MemberObjectRef<&S::targetPosition1>("targetPosition1"),
                       MemberObjectRef<&S::targetPosition2>("targetPosition2"), Str<&S::emenyName>("emenyName"),
                       Float<&S::dalalyTime>("dalalyTime")});
    using L = MoveLoop;
    table.Register<L>("MoveLoop", {Bool<&L::movingToTarget1>("movingToTarget1"), Float<&L::duration>("duration")});
}

}  // namespace wendle
