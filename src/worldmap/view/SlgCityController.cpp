// A player city on the map: picture by the owner's displayed level, relation marker, city-move effect.
#include "worldmap/view/SlgCityController.h"

#include "base/buildings/BuildingMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/grid/WorldMapRecords.h"

namespace wendle {

// Shows one player city from its record. `RegisterLayoutType` adds the effect and the marker list
// to the fields shared with the base class, so a template can fill them. `Initialize` then copies
// the record and sets name, picture and marker from that copy, while `OnEnable` keeps the move
// effect hidden until `PlayEffect` is called.
void SlgCityController::RegisterLayoutType(eng::UiTypeTable& table) {
    using T = SlgCityController;
    std::vector<eng::UiField> fields = FamilyFields();
    fields.push_back(eng::fields::ObjectRef<T>(
        "_qianChengEffect", [](const T& t) { return t._qianChengEffect.get(); },
        [](T& t, eng::SceneObject* o) { t._qianChengEffect = o; }));
    fields.push_back(ObjectListField("cityIconMinList", [](eng::Component& c) -> ObjectList* {
        auto* t = dynamic_cast<T*>(&c);
        return t ? &t->cityIconMinList : nullptr;
    }));
    table.Register<T>("SlgCityController", std::move(fields));
}

void SlgCityController::OnEnable() {
    SlgMapObjectController::OnEnable();
    // Hidden on each enable, so an object shown again does not replay an earlier move.
    if (eng::SceneObject* effect = _qianChengEffect.get()) {
        effect->SetActive(false);
    }
}

void SlgCityController::Initialize(const CityInfo& info) {
    _info = info;
    GameObject().SetName(_info.cityName);
    // Read from the stored copy, not from the argument. Without an owner the picture stays as it
    // was.
    const SlgPlayerInfo* owner = _info.slgPlayerInfo.get();
    if (owner) {
        const int32_t showLv = BuildingMgr::Instance()->BaseCenter2ShowLv(owner->cc_lev);
        SetPicture(cityiconName(*owner, showLv), SlgMapTileMgr::CITYPATH);
    }
    // Cleared first, since an earlier record may have shown another relation.
    for (const auto& marker : cityIconMinList) {
        if (eng::SceneObject* m = marker.get()) {
            m->SetActive(false);
        }
    }
    PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const int64_t ownerId = owner ? owner->playerId : _info.playerId;
    const int64_t unionId = owner ? owner->unionId : 0;
    // Index 2 is the fallback for other players. Ownership is tested first, because the player's
    // own city also matches their union. Union 0 means none; without that test two players without
    // a union would count as allies.
    size_t shown = 2;
    if (ownerId == me.PlayerId()) {
        shown = 0;
    } else if (unionId != 0 && unionId == me.UnionId()) {
        shown = 1;
    }
    if (shown < cityIconMinList.size()) {
        if (eng::SceneObject* m = cityIconMinList[shown].get()) {
            m->SetActive(true);
        }
    }
}

void SlgCityController::PlayEffect() {
    if (eng::SceneObject* effect = _qianChengEffect.get()) {
        // Switched off first, because activating an object that is already active would not
        // restart it.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

}  // namespace wendle
