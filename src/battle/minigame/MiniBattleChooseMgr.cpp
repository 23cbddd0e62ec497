// The choose map's manager: the map, its scrolling part, its placed enemies and its hero.
#include "battle/minigame/MiniBattleChooseMgr.h"

#include "battle/minigame/Enemy.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace wendle {

// Enters, resets and leaves the choose map, whose enemies are listed once and then reused.
// `EnterMap` calls this step after showing the map, because only active enemies are collected. A
// later entry finds the list filled and has `RestMap` show and reset the same enemies.
void MiniBattleChooseMgr::EnterChooseStep() {
    if (!mapRigidbody2d) {
        mapRigidbody2d = eng::SceneObject::Find("mapRigidbody2d");
    }
    if (!EnemyList.empty()) {
        RestMap();
        return;
    }
    for (Enemy* enemy : eng::FindObjectsOfType<Enemy>()) {
        if (enemy->IsActiveAndEnabled()) {
            EnemyList.emplace_back(enemy);
        }
    }
}

void MiniBattleChooseMgr::ClearAll() {
    if (mapRigidbody2d) {
        mapRigidbody2d->transform().SetLocalPosition({kMapStartX, 0, 0});
    }
    DropHero();
    for (const eng::Ref<Enemy>& enemy : EnemyList) {
        if (enemy) {
            // Hidden and not destroyed, since `RestMap` brings the same objects back on the next
            // entry.
            enemy->GameObject().SetActive(false);
        }
    }
    bulletData.reset();
}

void MiniBattleChooseMgr::RestMap() {
    for (const eng::Ref<Enemy>& enemy : EnemyList) {
        if (enemy) {
            enemy->GameObject().SetActive(true);
            enemy->ResetEnemy();
        }
    }
}

}  // namespace wendle
