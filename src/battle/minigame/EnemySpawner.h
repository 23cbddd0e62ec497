// A timed spawner of the lane-shooter map: enemies from a pooled template, a few at a time, within a spawn window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace wendle {

class Enemy;
class GameObjectPool;
class TemplateObject;

/// `EnemySpawner`: spawns `spawnNum` enemies every `spawnInterval` seconds after `dalalyTime`, for the first
/// `spawnMaxTime` seconds of play after it was started. Disabling it ends everything and destroys its enemies.
class EnemySpawner final : public eng::Component {
public:
    /// Folder of the enemy templates, with the template's name after it.
    static constexpr const char* kEnemyFolder = "Assets/ArtResources/Prefabs/miniGame/";

    float spawnInterval = 2;                     ///< seconds between spawns
    int32_t spawnNum = 1;                        ///< enemies per spawn
    float spawnMaxTime = 10;                     ///< length of the spawn window in seconds of play
    eng::Ref<eng::SceneObject> targetPosition1;  ///< one end of the x range of spawn positions
    eng::Ref<eng::SceneObject> targetPosition2;  ///< the other end
    std::vector<eng::Ref<Enemy>> enemyList;      ///< the enemies it has placed
    std::shared_ptr<GameObjectPool> _pool;       ///< the enemies made from the template
    std::string emenyName;                       ///< the enemy template's name (sic)
    float dalalyTime = 0;                        ///< delay of the first spawn in seconds (sic)
    float curTime = 0;                           ///< seconds of play in the current window

    ~EnemySpawner() override;

    /// Starts the repeating spawn, loading the template first when there is no pool yet.
    void StartSpawnEnemy();
    /// Adds a repeating schedule of `SpawnEnemy`.
    void InvokeRepeatingEnemy();
    /// Starts one spawn routine.
    void SpawnEnemy();
    /// `SpawnEnemyIE`: places `spawnNum` enemies 0.05 s apart, each at its own random x.
    eng::Routine SpawnEnemyIE();
    /// `OnSInitialized` (sic): loads the enemy template, makes the pool and starts the schedule.
    eng::Routine OnSInitialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    std::shared_ptr<TemplateObject> loaded_;  ///< keeps the loaded template alive
    bool loading_ = false;                    ///< the template's load is under way
};

}  // namespace wendle
