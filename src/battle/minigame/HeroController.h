// The mini game's hero: moves between the map's bounds, fires volleys upward and takes the bullet upgrades.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/minigame/BulletData.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventOwner.h"

namespace wendle {

class GameObjectPool;
class MiniBullet;
class TemplateObject;

/// `HeroController`: the component on each hero template. `_mgrType` says which map's manager gates it
/// (0 none: never moves or fires; 1 `MiniGameMgr`; 2 `MiniBattleChooseMgr`; any other value runs ungated).
class HeroController final : public eng::Component, public CEventOwner {
public:
    /// Folder of the bullet templates, with the template's name after it.
    static constexpr const char* kBulletFolder = "Assets/ArtResources/Prefabs/miniGame/";

    int32_t id = 0;                                          ///< hero number 1, 2 or 3
    float speed = 2.5f;                                      ///< units per second
    eng::Vector3 targetPosition;                             ///< where the hero is moving to
    bool isMoving = false;                                   ///< a move is under way
    std::string miniBulletName;                              ///< the bullet template's name
    eng::Ref<MiniBullet> miniBullet;                         ///< the loaded bullet template; none until loaded
    std::shared_ptr<GameObjectPool> _pool;                   ///< the bullets made from the template
    std::vector<eng::Ref<eng::SceneObject>> bulletRootList;  ///< muzzle copies of `UpdateHeroesPositions`
    float fireTimeDis = 0.5f;                                ///< seconds between volleys
    float fireTime = 0;                                      ///< seconds since the last volley
    int32_t baseBulletNum = 1;                               ///< bullets per volley
    int32_t maxBulletNum = 5;                                ///< the most bullets per volley upgrades reach
    eng::Ref<eng::SceneObject> bromBulletRoot;               ///< the muzzle (sic)
    float spacing = 0.2f;                                    ///< world x distance between neighbouring bullets
    eng::Ref<eng::SceneObject> upEffect;                     ///< the upgrade effect, shown for 1.5 s; optional
    std::optional<BulletData> bulletData;                    ///< the hero's bullet upgrades, or none
    int32_t _mgrType = 0;                                    ///< which manager gates the hero

    ~HeroController() override;

    /// Heads for the gating manager's left bound for about one frame; ignored while moving.
    void MoveLeft();
    /// The same toward the right bound.
    void MoveRight();
    /// Stops the current hero of each manager.
    void StopMove();
    /// Fires one bullet from `pos`; the first shot starts the bullet template's only load.
    void FireBullet(eng::Vector3 pos);
    /// Changes the bullets per volley by `e.addNum`, held to 1..`maxBulletNum`.
    void OnChangeEnemyAddCount(const EnemyAddCount& e);
    /// Takes a buff's interval and damage into a new bullet record; ignored before the template loads.
    void OnChangeEnemyAddBuff(const EnemyAddBuff& e);
    /// Hides the upgrade effect.
    void SetUpEffectFalse();
    /// Makes a muzzle copy per bullet at the volley positions (nothing in the game calls it).
    void UpdateHeroesPositions();
    /// Removes a muzzle copy and destroys it (nothing in the game calls it either).
    void RemoveBromBulletRoot(eng::SceneObject* trs);

    /// Whether the bullet template has arrived.
    [[nodiscard]] bool BulletTemplateLoaded() const { return loadedBullet_ != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Update() override;
    /// Whether the gating manager lets the hero act this frame.
    [[nodiscard]] bool Gated() const;
    /// The x offset of bullet `i` of a volley of `count`, centred on the muzzle.
    [[nodiscard]] float VolleyOffset(int32_t i, int32_t count) const;
    [[nodiscard]] eng::Vector3 MuzzlePosition() const;
    void ShowUpEffect();
    /// `Intialize` (sic): loads the bullet template and makes its pool.
    eng::Routine Intialize();

    std::shared_ptr<TemplateObject> loadedBullet_;  ///< keeps the loaded template alive
    bool bulletLoading_ = false;                    ///< the template's load has started
};

}  // namespace wendle
