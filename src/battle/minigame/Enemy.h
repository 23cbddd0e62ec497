// What the mini game's hero shoots at or runs into: an enemy, a gate or a pickup, with its hit points and death.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace wendle {

class AdMiniBuff;
class GameObjectPool;

/// `Enemy`: takes bullet damage, dies with an effect and costs the player `damage` hit points when it reaches
/// the hero; `damage` 0 marks a gate or pickup. On the lane-shooter map it walks down while the mini battle
/// plays; placed enemies of the choose map ride on the scrolling map part.
class Enemy : public eng::Component, public eng::ITriggerHandler2D {
public:
    int32_t heroID = 0;                            ///< hero handed over when shot down or touched; 0 none
    int32_t maxHealth = 100;                       ///< hit points at a reset
    int32_t currentHealth = 0;                     ///< hit points
    std::shared_ptr<GameObjectPool> _pool;         ///< the spawner pool it came from, or none
    float speed = 0;                               ///< walking speed, units per second
    eng::Ref<eng::Rigidbody2D> rb;                 ///< its flat body; the walk moves the body's object
    int32_t damage = 0;                            ///< hit points the player loses on contact; 0 a gate or pickup
    eng::Ref<eng::ParticleSystem> hitEffect;       ///< played on every hit
    eng::Ref<eng::ParticleSystem> dieEffect;       ///< played on death; its duration is the death's length
    eng::Ref<eng::SpriteRenderer> spriteRenderer;  ///< its sprite
    eng::Ref<eng::BoxCollider2D> boxCollider2D;    ///< its box collider
    eng::Ref<eng::SceneObject> di;                 ///< shown only while it is alive
    eng::Ref<eng::SceneObject> CanvasHp;           ///< its hit-point display
    eng::Ref<eng::Image> hpImg;                    ///< filled by the health fraction
    eng::Ref<eng::Text> hpText;                    ///< shows the hit points; optional
    bool isMove = false;                           ///< the enemy walks
    eng::Ref<AdMiniBuff> adMiniBuff;               ///< its buff component, or none

    ~Enemy() override;

    /// Loses `damage` hit points, shows the hit and, at 0 or less, dies (handing over a hero or a buff).
    void TakeDamage(int32_t damage);
    /// `DieIE`: the death routine: no sprite, collider or display, the death effect, then `Die`.
    eng::Routine DieIE();
    /// Back to the pool, hidden (with a buff component) or destroyed.
    void Die();
    /// Keeps the spawner's pool and resets.
    void SetEnemyPool(std::shared_ptr<GameObjectPool> pool);
    /// Shown, full hit points, walking, every part of it back.
    void ResetEnemy();

    void OnTriggerEnter2D(eng::BoxCollider2D& other) override;

protected:
    void Awake() override;
    void OnDisable() override;
    /// One frame's walk down the lane along its own axes.
    void Walk();
    /// Starts the death routine when the object is active in the scene.
    void StartDying();

private:
    void Update() override;
};

}  // namespace wendle
