// A creep on the map: picture, lock marker, and the highlight and tap area by its size.
#include "worldmap/view/SlgEnemyController.h"

#include <string>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTypeTable.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

void SlgEnemyController::RegisterLayoutType(eng::UiTypeTable& table) {
    table.Register<SlgEnemyController>("SlgEnemyController", FamilyFields());
}

void SlgEnemyController::Awake() {
    SlgMapObjectController::Awake();
    suoIcon = FindChild("suoIcon");
    boxCollider = GetComponent<eng::BoxCollider2D>();
}

void SlgEnemyController::Initialize(std::shared_ptr<SlgEnemyInfo> info) {
    if (!info) {
        return;  // the creep store had nothing for the cell; the manager shows no object then
    }
    _info = std::move(info);
    GameObject().SetName("enemy" + std::to_string(_info->ID));
    const JCSlgMapEnemyData* row = _info->jCSlgMapEnemyData;
    if (row) {
        SetPicture(row->extraData ? row->extraData->icon : std::string(), SlgMapTileMgr::ENEMYPATH);
    }
    if (eng::SceneObject* lock = suoIcon.get()) {
        lock->SetActive(!SlgMapTileMgr::Instance()->isUnlockArea(_info->Pos));
    }
    if (!row) {
        return;  // without its row the creep's size is unknown: the template's layout stays
    }
    const auto s = static_cast<float>(row->size);
    if (eng::SceneObject* h = selectHighlight.get()) {
        h->transform().SetLocalScale({s / 3, s / 3, s / 3});
        h->transform().SetLocalPosition({1, s * 0.5F, 0});
    }
    if (eng::BoxCollider2D* box = boxCollider.get()) {
        box->offset = {1, s * 0.5F};
        box->size = {s * 1.5F, s};
    }
}

}  // namespace wendle
