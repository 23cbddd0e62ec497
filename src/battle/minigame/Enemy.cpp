// What the mini game's hero shoots at or runs into: an enemy, a gate or a pickup, with its hit points and death.
#include "battle/minigame/Enemy.h"

#include <string>

#include "battle/minigame/AdMiniBuff.h"
#include "battle/minigame/EnemyAddBulletCount.h"
#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameMgr.h"
#include "battle/minigame/MiniGameSound.h"
#include "engine/core/Engine.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/GameObjectPool.h"

namespace wendle {
namespace {

// Stopping first lets a hit that lands while the effect is still playing start it over.
void Restart(eng::ParticleSystem& effect) {
    effect.Stop();
    effect.Play();
}

}  // namespace

Enemy::~Enemy() = default;

// `EnemyAddBulletCount` overrides this with an empty body, so for gates neither value is set here.
void Enemy::Awake() {
    currentHealth = maxHealth;
    adMiniBuff = GetComponent<AdMiniBuff>();
}

// A disabled enemy stands still when enabled again until `ResetEnemy` sets the flag.
void Enemy::OnDisable() { isMove = false; }

void Enemy::Update() {
    if (MiniGameMgr::HasInstance() && MiniGameMgr::Instance()->IsPlay && isMove) {
        Walk();
    }
}

void Enemy::Walk() {
    eng::Transform& t = rb ? rb->transform() : transform();
    const float step = speed * static_cast<float>(eng::Time::deltaTime());
    // The step is turned by the object's rotation, so a rotated enemy walks along its own down
    // axis. Speed 2 over a 0.5 second frame moves it 1 unit.
    t.SetPosition(t.position() + t.rotation() * eng::Vector3(0, -step, 0));
}

void Enemy::TakeDamage(int32_t dmg) {
    currentHealth -= dmg;
    if (hpImg) {
        // The casts keep the fraction: 25 of 100 gives 0.25, where integer division would give 0.
        // A `maxHealth` of 0 empties the bar instead of dividing by zero.
        hpImg->SetFillAmount(maxHealth != 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 0);
    }
    if (hpText) {
        hpText->SetText(std::to_string(currentHealth));
    }
    if (hitEffect) {
        hitEffect->GameObject().SetActive(true);
        Restart(*hitEffect);
    }
    if (currentHealth > 0) {
        return;
    }
    MiniGameSound::Play(EVoiceType::UnitDead, "hero_dead", 0.2f);
    // With a buff component the buff is the reward and `heroID` is ignored.
    if (heroID != 0 && !adMiniBuff) {
        MiniGameMgr::Instance()->SpawnHero(heroID);
    }
    if (AdMiniBuff* buff = adMiniBuff.get()) {
        buff->ChangeMiniBuff();
    }
    isMove = false;
    StartDying();
}

// An inactive object starts no routine, so `Die` is not reached through here either.
void Enemy::StartDying() {
    if (GameObject().ActiveInHierarchy()) {
        StartRoutine(DieIE());
    }
}

// Whatever is switched off here must be switched back on in `ResetEnemy`, or a pooled enemy
// returns without it.
eng::Routine Enemy::DieIE() {
    isMove = false;
    if (spriteRenderer) {
        spriteRenderer->SetEnabled(false);
    }
    if (dieEffect) {
        dieEffect->GameObject().SetActive(true);
    }
    if (boxCollider2D) {
        boxCollider2D->SetEnabled(false);
    }
    if (CanvasHp) {
        CanvasHp->SetActive(false);
    }
    if (di) {
        di->SetActive(false);
    }
    // Without a death effect the wait is 0 seconds.
    const double seconds = dieEffect ? static_cast<double>(dieEffect->main.duration) : 0.0;
    if (dieEffect) {
        Restart(*dieEffect);
    }
    co_await eng::WaitSeconds{seconds};
    Die();
}

void Enemy::Die() {
    // The pool comes first, so a pooled enemy goes back to it even when it carries a buff.
    if (_pool) {
        _pool->RCycle(&GameObject());
    } else if (adMiniBuff) {
        GameObject().SetActive(false);
    } else {
        eng::Destroy(&GameObject());
    }
}

void Enemy::SetEnemyPool(std::shared_ptr<GameObjectPool> pool) {
    _pool = std::move(pool);
    ResetEnemy();
}

void Enemy::ResetEnemy() {
    GameObject().SetActive(true);
    currentHealth = maxHealth;
    if (rb) {
        rb->gravityScale = 0;
    }
    // Set after the activation above, since `OnDisable` cleared it when the object was hidden.
    isMove = true;
    if (spriteRenderer) {
        spriteRenderer->SetEnabled(true);
    }
    if (boxCollider2D) {
        boxCollider2D->SetEnabled(true);
    }
    if (CanvasHp) {
        CanvasHp->SetActive(true);
    }
    if (di) {
        di->SetActive(true);
    }
    if (hitEffect) {
        hitEffect->GameObject().SetActive(false);
    }
    if (dieEffect) {
        dieEffect->GameObject().SetActive(false);
    }
    if (hpImg) {
        hpImg->SetFillAmount(1);
    }
    if (hpText) {
        hpText->SetText(std::to_string(maxHealth));
    }
}

void Enemy::OnTriggerEnter2D(eng::BoxCollider2D& other) {
    if (!other.GameObject().GetComponent<HeroController>()) {
        return;
    }
    // Looked up again because gates skip the lookup in `Awake`.
    adMiniBuff = GetComponent<AdMiniBuff>();
    if (damage != 0) {
        StartDying();
    } else {
        if (auto* gate = dynamic_cast<EnemyAddBulletCount*>(this)) {
            // A hero gate hands over its hero and returns, so neither its buff nor the damage
            // event below fires.
            if (heroID != 0) {
                MiniBattleChooseMgr::Instance()->SpawnHero(heroID);
                Die();
                return;
            }
            if (AdMiniBuff* buff = adMiniBuff.get()) {
                // The gate's count replaces the buff's own: `curNum` 3 makes `ChangeMiniBuff` fire
                // `EnemyAddCount(3)`, while 0 makes it fire `EnemyAddBuff`.
                buff->addCount = gate->curNum;
                buff->ChangeMiniBuff();
            }
        }
        Die();
    }
    // Contact itself takes no health, so this tells whether the enemy was already shot down; one
    // at 0 or less costs the player nothing.
    if (currentHealth > 0) {
        CEventManager::FireEvent(EventSender(this), AttackDamage(damage));
    }
}

}  // namespace wendle
