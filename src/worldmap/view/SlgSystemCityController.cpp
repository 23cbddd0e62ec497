// A system or king city on the map: picture from its config row (loaded once per picture), smoke
// effect, and the highlight and tap area by its size.
#include "worldmap/view/SlgSystemCityController.h"

#include <memory>
#include <string>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/resources/ResObject.h"
#include "util/io/UtilityFile.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

void SlgSystemCityController::RegisterLayoutType(eng::UiTypeTable& table) {
    using T = SlgSystemCityController;
    std::vector<eng::UiField> fields = FamilyFields();
    fields.push_back(ObjectListField("yanList", [](eng::Component& c) -> ObjectList* {
        auto* t = dynamic_cast<T*>(&c);
        return t ? &t->yanList : nullptr;
    }));
    table.Register<T>("SlgSystemCityController", std::move(fields));
}

void SlgSystemCityController::Awake() {
    SlgMapObjectController::Awake();
    suoIcon = FindChild("suoIcon");
}

void SlgSystemCityController::Initialize(const SystemCityInfo& info) {
    _info = info;
    GameObject().SetName(_info.cityName);
    const JCSlgSystemCityData* row = _info._systemCityData;
    if (!row) {
        return;  // without its row the city has no picture, smoke or size to show
    }
    const std::string name = row->extraData ? row->extraData->icon : std::string();
    // The picture is kept by its name, not by the row's level: two cities of one level may
    // show different pictures, and a reused object must not keep the other city's.
    if (name != icon) {
        icon = name;
        lv = row->lv;
        if (name.empty() || !Utility::SafeJoin(SlgMapTileMgr::RESOURCEPATH, name)) {
            if (!name.empty()) {
                eng::Logger::Write(eng::LogType::Warning,
                                   "system city " + _info.cityName + ": picture name refused, it leaves its folder");
            }
            loadingPath_.clear();
            if (eng::SpriteRenderer* sprite = citySprite.get()) {
                sprite->sprite = nullptr;
            }
        } else if (const auto& routines = Global::coroutine()) {
            loadingPath_ = std::string(SlgMapTileMgr::RESOURCEPATH) + name;
            (void)routines->Execute(LoadPicture(loadingPath_));
        }
    }
    const std::string smoke = kSmokePrefix;
    for (size_t i = 0; i < yanList.size(); ++i) {
        eng::SceneObject* entry = yanList[i].get();
        if (entry) {
            entry->SetActive(false);
        }
        if (name == smoke + std::to_string(i + 1)) {
            if (entry) {
                entry->SetActive(true);
            }
            break;
        }
    }
    const auto s = static_cast<float>(row->size);
    if (eng::SceneObject* h = selectHighlight.get()) {
        h->transform().SetLocalScale({s / 3, s / 3, s / 3});
        h->transform().SetLocalPosition({2, s * 0.5F, 0});
    }
    if (auto* box = GetComponent<eng::BoxCollider2D>()) {
        box->offset = {1, s * 0.5F};
        box->size = {s * 1.5F, s};
    }
}

eng::Routine SlgSystemCityController::LoadPicture(std::string path) {
    const eng::Ref<SlgSystemCityController> self(this);
    const std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    ResLoadHandle handle = loader ? loader->AsyncLoad(path, true) : ResLoadHandle::Nothing();
    {
        eng::Until loaded{[handle] { return !handle.IsValid() || handle.IsDone(); }};
        co_await std::move(loaded);
    }
    SlgSystemCityController* me = self.get();
    if (!me || me->loadingPath_ != path) {
        co_return;  // the object went, or another picture was asked for meanwhile
    }
    eng::SpritePtr picture;
    if (const auto sprite = handle.ObjectAs<Sprite>()) {
        picture = sprite->record();
    } else if (const auto texture = handle.ObjectAs<Texture>()) {
        // The packages hold pictures as textures: the sprite covers all of it, pivot at the centre.
        picture = eng::Sprite::Create(me->icon, texture->record(), {}, {0.5F, 0.5F});
    }
    if (eng::SpriteRenderer* renderer = me->citySprite.get()) {
        renderer->sprite = picture;
    }
}

}  // namespace wendle
