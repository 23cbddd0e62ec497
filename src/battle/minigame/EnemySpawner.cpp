// A timed spawner of the lane-shooter map: enemies from a pooled template, a few at a time, within a spawn window.
#include "battle/minigame/EnemySpawner.h"

#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "battle/minigame/Enemy.h"
#include "battle/minigame/MiniGameMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/common/GameObjectPool.h"
#include "ui/common/resources/ResourceManager.h"

namespace wendle {
namespace {

constexpr double kSpawnGapSeconds = 0.05;

}  // namespace

EnemySpawner::~EnemySpawner() = default;

void EnemySpawner::OnEnable() { curTime = 0; }

void EnemySpawner::OnDisable() {
    CancelInvoke();
    if (_pool) {
        _pool->DisposePool();
    }
    enemyList.clear();
    StopAllRoutines();
}

void EnemySpawner::StartSpawnEnemy() {
    // A start while a schedule runs (a resume within the spawn window) would otherwise add a second schedule
    // beside the first and double the spawns.
    CancelInvoke(&EnemySpawner::SpawnEnemy);
    if (_pool) {
        InvokeRepeatingEnemy();
        return;
    }
    // The load under way starts the schedule when it lands; a second load would replace its pool.
    if (loading_) {
        return;
    }
    if (const std::shared_ptr<CCoroutineEngine>& routines = Global::coroutine()) {
        loading_ = true;
        routines->Execute(OnSInitialized());
    }
}

eng::Routine EnemySpawner::OnSInitialized() {
    const eng::Ref<EnemySpawner> self(this);
    ResLoadHandle load = ResourceManager::LoadAsync<TemplateObject>(std::string(kEnemyFolder) + emenyName);
    while (!load.IsDone()) {
        co_await eng::NextFrame{};
        if (!self) {
            co_return;
        }
    }
    loading_ = false;
    std::shared_ptr<TemplateObject> loaded = load.ObjectAs<TemplateObject>();
    if (!loaded || !loaded->root()) {
        eng::Logger::Write(eng::LogType::Error, "mini game: the enemy template '" + emenyName +
                                                    "' did not load, the spawner spawns nothing");
        co_return;
    }
    loaded_ = std::move(loaded);
    _pool = std::make_shared<GameObjectPool>(loaded_->root());
    // Enemies live under the spawner, so they go with it.
    _pool->UnActiveTransParent = &transform();
    InvokeRepeatingEnemy();
}

void EnemySpawner::InvokeRepeatingEnemy() { InvokeRepeating(&EnemySpawner::SpawnEnemy, dalalyTime, spawnInterval); }

void EnemySpawner::SpawnEnemy() {
    if (GameObject().ActiveInHierarchy()) {
        StartRoutine(SpawnEnemyIE());
    }
}

eng::Routine EnemySpawner::SpawnEnemyIE() {
    for (int32_t i = 0; i < spawnNum; ++i) {
        if (!_pool) {
            co_return;
        }
        eng::SceneObject* made = _pool->Peek();
        if (!made) {
            co_return;
        }
        const float x1 = targetPosition1 ? targetPosition1->transform().position().x : transform().position().x;
        const float x2 = targetPosition2 ? targetPosition2->transform().position().x : transform().position().x;
        const float x = eng::RandomSource::Current().Range(x1, x2);
        made->transform().SetPosition({x, transform().position().y, 0});
        const eng::Ref<eng::SceneObject> spawned(made);
        co_await eng::WaitSeconds{kSpawnGapSeconds};
        if (!spawned) {
            continue;
        }
        if (Enemy* enemy = spawned->GetComponent<Enemy>()) {
            enemy->SetEnemyPool(_pool);
            enemyList.emplace_back(enemy);
        }
    }
}

void EnemySpawner::Update() {
    if (!MiniGameMgr::HasInstance() || !MiniGameMgr::Instance()->IsPlay) {
        return;
    }
    curTime += static_cast<float>(eng::Time::deltaTime());
    if (curTime >= spawnMaxTime) {
        curTime = 0;
        CancelInvoke(&EnemySpawner::SpawnEnemy);
    }
}

}  // namespace wendle
